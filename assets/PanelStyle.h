#pragma once

#include "assets/Canvas.h"
#include "assets/FontArt.h"
#include "engine/TextLabel.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assets {

class PaletteMatcher;

// The measures every panel keeps.
namespace panel {

constexpr int DRAG_BAND = 25;    // rows 0-24 drag the panel: the title goes there, no control
constexpr int FRAME = 4;         // the wooden frame round the panel
constexpr int INTERIOR_TOP = 27; // first row below the band's brass rule
constexpr int BUTTON_MARGIN = 9; // the standard buttons stand this far above the bottom edge

// The fonts printed words use, the same as the labels beside them.
constexpr int CAPTION_FONT = 2;
constexpr int NAME_FONT = 6;
constexpr int KEY_FONT = 6;     // words on the keys, as the action labels printed over them
constexpr int GREYED_FONT = 13; // the same on a disabled key
constexpr int TITLE_FONT = 7;
constexpr int ROW_FONT = 10;

// Alignment flags of the printed words, as the labels' flags.
constexpr int LEFT = ALIGN_LEFT | ALIGN_VCENTER;
constexpr int RIGHT = ALIGN_RIGHT | ALIGN_VCENTER;
constexpr int CENTRED = ALIGN_HCENTER | ALIGN_VCENTER;
constexpr int LEFT_TOP = ALIGN_LEFT | ALIGN_TOP;

// The dark edge that the sprites' anti-aliased edges blend toward.
const Colour EDGE{30, 24, 22};

// Where the standard OK, Cancel and Help buttons stand in a panel of that width, by the style of
// their row (1 OK, 2 Help, 3 OK and Cancel, 4 OK and Help, 5 all three): left edges, -1 for a
// button the style leaves out. All of them are `buttonWidth` wide.
struct StandardButtons {
    int ok = -1, cancel = -1, help = -1;
};
StandardButtons standardButtons(int style, int panelWidth, int buttonWidth);

} // namespace panel

// The palette entries a panel is made of.
struct PanelColours {
    uint8_t frameTop, frameBottom;   // the frame's gradient, lit from above
    uint8_t frameLight, frameDark;   // its bevelled outer edge
    uint8_t band, bandShadow, rule;  // the title band and the rule that closes it
    uint8_t interior, interiorLight; // the calm inside and its light top and left edge
    uint8_t fieldShadow, fieldFace;  // a recessed field: its shaded top-left edge and its face
};

// Every panel's colours: walnut, slate and brass.
PanelColours slatePanelColours();

// Draws the parts that make one panel look like the others: the wooden frame, the dark title band
// with its rule, the calm interior, recessed fields behind the labels, engraved group boxes, and
// words printed with our bitmap fonts exactly where and as a label would print them. Colours come
// straight from the palette, so flat areas map to single entries; the frame, band, interior and
// fields take the painter's colour set.
class PanelPainter {
public:
    PanelPainter(PaletteMatcher& matcher, const std::vector<FontResource>& fonts,
                 const PanelColours& colours = slatePanelColours());
    // The same painter with other colours.
    PanelPainter withColours(const PanelColours& colours) const;

    PaletteMatcher& matcher() const { return matcher_; }
    Colour entry(uint8_t index) const;
    Colour slate(int shade) const; // the panel ramp, 0 darkest .. 11 lightest
    Colour wood(int shade) const;
    Colour brass(int shade) const;

    // The whole canvas as a framed panel.
    void framedPanel(const Canvas& canvas) const;
    // A recessed field: darker, shadowed at the top and left, lit at the bottom and right.
    void field(const Canvas& canvas, int x, int y, int width, int height) const;
    // An engraved frame round a group of controls, its top line broken where a legend will be printed
    // (none when the legend's width is 0).
    void groupBox(const Canvas& canvas, int x, int y, int width, int height, int legendX = 0,
                  int legendWidth = 0) const;
    // A flat rectangle of a palette colour.
    void fill(const Canvas& canvas, int x, int y, int width, int height, const Colour& colour) const;

    // The canvas mapped to the palette without diffusion (panels are flat: nothing to band).
    Image8 finish(const Canvas& canvas) const;
    // A whole panel background: the frame, the picture's own shapes over it, mapped, then its words.
    Image8 panelPicture(int width, int height, const std::function<void(const Canvas&)>& shapes,
                        const std::function<void(Image8&)>& words) const;

    // Words printed in one of our fonts into a label box of the picture, as a label with those
    // alignment flags would print them (text in Windows-1252).
    void print(Image8& image, int font, int x, int y, int width, int height, int alignment,
               const std::string& text) const;
    // The width a line takes in a font.
    int textWidth(int font, const std::string& text) const;
    // The panel's title in the band, where the title labels of other panels stand.
    void title(Image8& image, const std::string& text) const;

private:
    PaletteMatcher& matcher_;
    const std::vector<FontResource>& fonts_;
    PanelColours colours_;
};

} // namespace assets
