// A "BTMP" picture from the fuzzer's bytes, decoded and then copied about.
#include "engine/DibBitmap.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size >= 24) {
        // Huge pictures are refused only by memory. A compressed picture of any size comes from a few
        // bytes, and clearing its pixels costs more than decoding it: keep to the play area's count of
        // pixels (640 x 480), as wide or as tall as the reader takes.
        const int width = data[18] | data[19] << 8, height = data[22] | data[23] << 8;
        if (long(width) * height > 640L * 480L)
            return 0;
    }
    DibBitmap picture(RESOURCE_NONE, 0, nullptr);
    if (!picture.decodeBmp(data, int(size)))
        return 0;
    DibBitmap target(37, 23);
    picture.blitTo(&target, platform::Rect{-3, -4, picture.width() - 3, picture.height() - 4},
                   platform::Rect{0, 0, picture.width(), picture.height()}, 1);
    target.blitTo(&picture, platform::Rect{5, 5, 42, 28}, platform::Rect{0, 0, 37, 23}, 0);
    if (picture.width() > 0 && picture.height() > 0)
        (void)picture.getPixel(picture.width() - 1, picture.height() - 1);
    return 0;
}
