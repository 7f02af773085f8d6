// A "PAL " palette from the fuzzer's bytes, corrected and cubed; the same bytes as a "Gamma" setting.
#include "engine/Palette.h"

#include <string>

namespace {

// The cube costs a nearest-colour search for each of its 4096 cells, some hundred times what reading
// the entries costs, and its loops do not depend on the bytes: one input in CUBE_SHARE, spread by a
// hash of its bytes, is corrected and cubed, the others blended by the nearest colour alone.
constexpr uint32_t CUBE_SHARE = 1024;

uint32_t hashOf(const uint8_t* data, size_t size) {
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return hash;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size < 5 ? size : 5);
    gammaValue = gammaFromSetting(text.c_str());
    Palette palette(0, nullptr);
    if (palette.readEntries(data, int(size))) {
        if (hashOf(data, size) % CUBE_SHARE == 0)
            palette.buildColourCube();
        (void)blendColour(palette.entries, size % 256, 255 - size % 256, int(size % 256), palette.cubeBits,
                          palette.colourCube);
    }
    gammaValue = 1.1;
    return 0;
}
