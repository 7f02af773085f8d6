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

// What a key's body is made of.
enum class KeyFinish {
    Standard, // the standard buttons' walnut, with their own pressed and hover looks
    Walnut,   // the same walnut, pressed looks worked out from it as for the finishes below
    Mahogany, // giving up: Fold
    Baize,    // opening the betting: Open, told apart from Raise by colour alone
};

// Any key of the panels: the same bevelled wooden key as the standard buttons at another size, with a
// label, an icon, or an icon before its label. A finish other than the standard one has no hover look.
struct KeySpec {
    int width = PANEL_BUTTON_WIDTH;
    int height = PANEL_BUTTON_HEIGHT;
    std::string label;
    int labelPixels = 11; // the bold label's size
    KeyIcon icon = KeyIcon::None;
    bool iconLast = false; // the icon after the label rather than before it
    KeyFinish finish = KeyFinish::Standard;
};

// A key that shows only an icon.
inline KeySpec iconKey(int width, int height, KeyIcon icon) {
    KeySpec key;
    key.width = width;
    key.height = height;
    key.icon = icon;
    return key;
}

// The first `cels` cels of a key (normal, pressed, disabled, hover), against masterPalette(), its
// label in the bold face.
std::vector<Image8> drawKeyCels(const KeySpec& key, int cels);
// The same as an archive picture.
ArtPicture keyPicture(int number, const std::string& name, const KeySpec& key, int cels);

class PanelPainter;
// A key drawn as a panel's own pictures are: mapped by the painter's matcher, its label printed in
// our key font (the greyed one when disabled) where a label laid over the key would print it, the
// whole face less a 2-pixel margin, centred; an empty label leaves the face plain for such a label.
// No icon.
std::vector<Image8> drawKeyCels(const PanelPainter& painter, const KeySpec& key, int cels);
ArtPicture keyPicture(const PanelPainter& painter, int number, const std::string& name, const KeySpec& key,
                      int cels);

} // namespace assets
