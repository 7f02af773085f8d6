#pragma once

#include "assets/Image8.h"

#include <string>
#include <vector>

namespace assets {

// How a drawn picture goes into the archive.
enum class PictureKind {
    Bitmap,  // a "BTMP" resource
    Texture, // a "TEX " resource (run-length packed, index 0 transparent)
};

struct ArtPicture {
    int number = 0;
    std::string name; // for the contact sheet
    PictureKind kind = PictureKind::Bitmap;
    bool withPalette = false; // also write a "PAL " resource of the same number
    Image8 image;
};

// The one master palette every picture is mapped to.
const Palette256& masterPalette();

// Every picture of poker.prf, drawn afresh (deterministic: the same code gives the same bytes).
std::vector<ArtPicture> drawPokerPictures();

} // namespace assets
