/*
 * Finds the palette entry closest to a colour by trying each entry from 1 up, and keeps the answer
 * for the colour's cell.
 */
#include "assets/PaletteMatcher.h"

#include <climits>

namespace assets {

PaletteMatcher::PaletteMatcher(const Palette256& shown) : shown_(shown), cache_(64 * 64 * 64, -1) {}

uint8_t PaletteMatcher::nearest(int r, int g, int b) {
    auto cell = [](int c) { return c < 0 ? 0 : c > 255 ? 63 : c >> 2; };
    int key = (cell(r) << 12) | (cell(g) << 6) | cell(b);
    // The search uses the cell's centre, so the answer does not depend on which colour came first:
    // 200 to 203 all search as 202.
    if (cache_[key] < 0)
        cache_[key] = search((cell(r) << 2) + 2, (cell(g) << 2) + 2, (cell(b) << 2) + 2);
    return uint8_t(cache_[key]);
}

uint8_t PaletteMatcher::search(int r, int g, int b) const {
    // Weighted distance: the eye is most sensitive to green, least to blue.
    int best = 1;
    long bestDistance = LONG_MAX;
    for (int i = 1; i < 256; ++i) {
        long dr = shown_[i].r - r, dg = shown_[i].g - g, db = shown_[i].b - b;
        long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return uint8_t(best);
}

} // namespace assets
