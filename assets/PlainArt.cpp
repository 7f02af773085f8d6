// Stand-in pictures until the drawn art lands: flat colours of the right sizes.
#include "assets/Art.h"

namespace assets {

const Palette256& masterPalette() {
    // Built on the first call; later calls return a reference to the same palette.
    static const Palette256 palette = [] {
        Palette256 p{};
        for (int i = 0; i < 256; ++i)
            p[i] = Rgb{uint8_t(i), uint8_t(i), uint8_t(i)};
        // Entries 10 and 11 replace two steps of the grey ramp, because the table textures below
        // are filled with them.
        p[10] = Rgb{20, 110, 40};
        p[11] = Rgb{130, 20, 30};
        return p;
    }();
    return palette;
}

std::vector<ArtPicture> drawPokerPictures() {
    std::vector<ArtPicture> pictures;
    const char* names[] = {"Green Felt", "Red Felt", "Kitchen Table", "Warehouse"};
    // The fill alternates between entries 10 and 11, so Kitchen Table is green and Warehouse red,
    // like the two felts.
    for (int i = 0; i < 4; ++i)
        pictures.push_back({3100 + i, names[i], PictureKind::Texture, true, Image8(640, 480, uint8_t(10 + (i & 1)))});
    pictures.push_back({8060, "Start-up", PictureKind::Bitmap, true, Image8(640, 480, 255)});
    pictures.push_back({1, "Cursor", PictureKind::Bitmap, false, Image8(16, 16, 255)});
    pictures.push_back({2, "Text cursor", PictureKind::Bitmap, false, Image8(2, 14, 255)});
    return pictures;
}

} // namespace assets
