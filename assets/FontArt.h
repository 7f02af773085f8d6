#pragma once

#include <cstddef> // before Art.h: Image8.h uses size_t without including it

#include "assets/Art.h"

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

// One bitmap font: the "FONT" resource (little-endian, as the archive stores it) and its glyph
// sheet, a "TEX " picture whose index 0 pixels are transparent.
struct FontResource {
    int number = 0;
    std::string name;
    std::vector<uint8_t> bytes;
    ArtPicture sheet;
};

// The number of a font's glyph sheet picture.
constexpr int fontSheetNumber(int font) {
    return 8000 + font;
}

// Every font of poker.prf, drawn afresh against masterPalette() (or another palette); empty when the DejaVu
// fonts are missing (the reason goes to standard error).
std::vector<FontResource> drawPokerFonts();
std::vector<FontResource> drawPokerFonts(const Palette256& palette);

} // namespace assets
