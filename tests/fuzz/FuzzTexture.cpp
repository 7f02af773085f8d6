// A "TEX " texture from the fuzzer's bytes: its tables, then every line of every cel decoded whole
// and from a point inside it, over a palette with a colour cube.
#include "engine/CelBitmap.h"
#include "engine/Palette.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Palette* palette = [] {
        auto* p = new Palette(0, nullptr);
        for (int i = 0; i < 256; ++i)
            for (int c = 0; c < 3; ++c)
                p->entries[i][c] = uint8_t(i * (c + 3));
        p->buildColourCube();
        return p;
    }();
    int16_t loopCount = 0;
    TextureLoop* loops = nullptr;
    if (parsePicture(data, int(size), loopCount, loops) != 0)
        return 0;
    std::vector<uint8_t> row;
    for (int l = 0; l < loopCount; ++l)
        for (int c = 0; c < loops[l].celCount; ++c) {
            const TextureCel& cel = loops[l].cels[c];
            row.assign(size_t(cel.width), 7);
            for (int y = 0; y < cel.height && cel.width > 0; ++y) {
                decodePictureLine(row.data(), cel.lines[y], 0, cel.width, palette->entries, palette->cubeBits,
                                  palette->colourCube);
                const int skip = (y * 7 + c) % cel.width;
                decodePictureLine(row.data() + skip, cel.lines[y], skip, cel.width - skip, palette->entries,
                                  palette->cubeBits, palette->colourCube);
            }
        }
    freePictureTables(loopCount, loops);
    return 0;
}
