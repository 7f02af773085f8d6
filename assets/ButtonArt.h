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

// A small picture drawn on a key's face, in the label's colours.
enum class KeyIcon { None, Left, Right, Up, Down };

// Any key of the panels: the same bevelled wooden key as the standard buttons at another size, with a
// label, an icon, or an icon before its label.
struct KeySpec {
    int width = PANEL_BUTTON_WIDTH;
    int height = PANEL_BUTTON_HEIGHT;
    std::string label;
    int labelPixels = 11; // the bold label's size
    KeyIcon icon = KeyIcon::None;
    bool iconLast = false; // the icon after the label rather than before it
};

// A key that shows only an icon.
inline KeySpec iconKey(int width, int height, KeyIcon icon) {
    KeySpec key;
    key.width = width;
    key.height = height;
    key.icon = icon;
    return key;
}

// The first `cels` cels of a key (normal, pressed, disabled, hover), against masterPalette().
std::vector<Image8> drawKeyCels(const KeySpec& key, int cels);
// The same as an archive picture.
ArtPicture keyPicture(int number, const std::string& name, const KeySpec& key, int cels);

} // namespace assets
