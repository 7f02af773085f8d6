// A "PAL " palette from the fuzzer's bytes, corrected and cubed; the same bytes as a "Gamma" setting.
#include "engine/Palette.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size < 5 ? size : 5);
    gammaValue = gammaFromSetting(text.c_str());
    Palette palette(0, nullptr);
    if (palette.readEntries(data, int(size))) {
        palette.buildColourCube();
        (void)blendColour(palette.entries, size % 256, 255 - size % 256, int(size % 256), palette.cubeBits,
                          palette.colourCube);
    }
    gammaValue = 1.1;
    return 0;
}
