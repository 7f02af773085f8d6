#include "assets/PaletteMapper.h"

namespace assets {

uint8_t PaletteMapper::indexOf(Rgb colour) {
    const uint32_t key = uint32_t(colour.r) << 16 | uint32_t(colour.g) << 8 | colour.b;
    if (auto found = cache.find(key); found != cache.end())
        return found->second;

    // Weighted distance ("redmean"): closer to how the eye judges colour than plain RGB distance,
    // which matters on the skin and wood ramps where neighbours differ by a few steps.
    uint8_t best = 1;
    long bestDistance = -1;
    for (int i = 1; i < 256; ++i) {
        const Rgb& p = palette[size_t(i)];
        const long meanRed = (long(p.r) + colour.r) / 2;
        const long dr = long(p.r) - colour.r, dg = long(p.g) - colour.g, db = long(p.b) - colour.b;
        const long distance =
            ((512 + meanRed) * dr * dr >> 8) + 4 * dg * dg + ((767 - meanRed) * db * db >> 8);
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = uint8_t(i);
        }
    }
    cache.emplace(key, best);
    return best;
}

} // namespace assets
