#pragma once

#include "assets/Image8.h"

#include <optional>
#include <string>
#include <vector>

namespace assets {

// How a drawn picture goes into the archive.
enum class PictureKind {
    Bitmap,  // a "BTMP" resource
    Texture, // a "TEX " resource (run-length packed, index 0 transparent)
};

// Where a "CW  " layout record puts the views of a picture that no code places (its rectangle is
// the picture's size).
struct ArtLayout {
    int x = 0;
    int y = 0;
};

struct ArtPicture {
    int number = 0;
    std::string name; // for the contact sheet
    PictureKind kind = PictureKind::Bitmap;
    bool withPalette = false;          // also write a "PAL " resource of the same number
    Image8 image;                      // cel 0
    std::vector<Image8> cels{};        // cels 1, 2, ... of pictures with more than one (all of loop 0)
    std::optional<ArtLayout> layout{}; // also write a "CW  " record of the same number

    int celCount() const { return 1 + int(cels.size()); }
    const Image8& cel(int index) const { return index == 0 ? image : cels[size_t(index - 1)]; }
};

// The one master palette every picture is mapped to.
const Palette256& masterPalette();

// Every picture of poker.prf, drawn afresh (deterministic: the same code gives the same bytes).
std::vector<ArtPicture> drawPokerPictures();

} // namespace assets
