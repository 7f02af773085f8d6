#pragma once

#include <cstddef> // before Image8.h, which uses size_t without including it

#include "assets/Image8.h"

#include <string>
#include <vector>

namespace assets {

// A button picture ("TEX "): one loop of cels in the order normal, pressed, disabled, hover. Index 0 pixels
// are transparent (the rounded corners).
struct ButtonPicture {
    int number = 0;
    std::string name;
    std::vector<Image8> cels;
};

// The standard panel buttons OK (8301), Cancel (8303) and Help (8305), drawn against masterPalette()
// (or another palette).
std::vector<ButtonPicture> drawPanelButtons();
std::vector<ButtonPicture> drawPanelButtons(const Palette256& palette);

struct ArtPicture;
// The same as archive pictures: one loop of the four cels each.
void addPanelButtonPictures(std::vector<ArtPicture>& pictures);

// Their size: the seat-selection panel's fixed button positions fit only 73-pixel buttons.
constexpr int PANEL_BUTTON_WIDTH = 73;
constexpr int PANEL_BUTTON_HEIGHT = 24;

} // namespace assets
