#pragma once

#include "assets/Art.h"
#include "assets/Canvas.h"
#include "assets/FontArt.h"
#include "engine/TextLabel.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assets {

class PaletteMatcher;

// The measures of the play panels, the same as every other panel's.
namespace playpanel {

constexpr int DRAG_BAND = 25;    // rows 0-24 drag the panel: the title goes there, no control
constexpr int FRAME = 4;         // the wooden frame round the panel
constexpr int INTERIOR_TOP = 27; // first row below the band's brass rule
constexpr int BUTTON_MARGIN = 9; // the standard buttons stand this far above the bottom edge

constexpr int CAPTION_FONT = 2; // words printed beside controls, as the panels' own labels
constexpr int KEY_FONT = 6;     // words on the keys, as the action labels printed over them
constexpr int GREYED_FONT = 13; // the same on a disabled key
constexpr int TITLE_FONT = 7;

// Alignment flags of the printed words, as the labels' flags.
constexpr int LEFT = ALIGN_LEFT | ALIGN_VCENTER;
constexpr int RIGHT = ALIGN_RIGHT | ALIGN_VCENTER;
constexpr int CENTRED = ALIGN_HCENTER | ALIGN_VCENTER;
constexpr int LEFT_TOP = ALIGN_LEFT | ALIGN_TOP;

// The dark edge that the sprites' anti-aliased edges blend toward.
const Colour EDGE{30, 24, 22};

} // namespace playpanel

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

// Draws what makes a play panel look like every other panel: the wooden frame, the dark title band
// with its brass rule, the calm interior and recessed fields, and words in our bitmap fonts printed
// exactly as a label would print them. Colours come straight from the palette, so flat areas map to
// single entries.
class PlayPanelPainter {
public:
    PlayPanelPainter(PaletteMatcher& matcher, const std::vector<FontResource>& fonts,
                     const PanelColours& colours = slatePanelColours());
    // The same painter with other colours.
    PlayPanelPainter withColours(const PanelColours& colours) const;

    PaletteMatcher& matcher() const { return matcher_; }
    Colour entry(uint8_t index) const;
    Colour slate(int shade) const; // the panel ramp, 0 darkest
    Colour wood(int shade) const;
    Colour brass(int shade) const;

    // The whole canvas as a framed panel.
    void framedPanel(const Canvas& canvas) const;
    // A recessed field: darker, shadowed at the top and left, lit at the bottom and right.
    void field(const Canvas& canvas, int x, int y, int width, int height) const;
    void fill(const Canvas& canvas, int x, int y, int width, int height, const Colour& colour) const;

    // A panel background: the frame, the picture's own shapes, mapped without diffusion (panels are
    // flat), then its words.
    Image8 panelPicture(int width, int height, const std::function<void(const Canvas&)>& shapes,
                        const std::function<void(Image8&)>& words) const;

    // Words in one of our fonts printed into a label box of the picture (Windows-1252 text).
    void print(Image8& image, int font, int x, int y, int width, int height, int alignment,
               const std::string& text) const;
    int textWidth(int font, const std::string& text) const;
    // The panel's title in the band, where the other panels' titles stand.
    void title(Image8& image, const std::string& text) const;

private:
    PaletteMatcher& matcher_;
    const std::vector<FontResource>& fonts_;
    PanelColours colours_;
};

// What a key's face is made of.
enum class KeyFinish {
    Walnut,   // every ordinary key
    Mahogany, // giving up: Fold
    Baize,    // opening the betting: Open, told apart from Raise by colour alone
};

// A bevelled wooden key of the panels, in the look of the standard OK, Cancel and Help buttons, at
// any size. Its word is printed in the key font where a label laid over the key would print it (the
// whole face less a 2-pixel margin, centred); an empty word leaves the face plain for such a label.
struct PlayKey {
    int width = 0;
    int height = 0;
    std::string word;
    KeyFinish finish = KeyFinish::Walnut;
};

// The cels of a key in the order normal, pressed, disabled (as many as asked for, up to three; the
// keys of the play panels never show a hover cel of their own).
std::vector<Image8> drawPlayKey(const PlayPanelPainter& painter, const PlayKey& key, int cels);
// The same as an archive picture.
ArtPicture playKeyPicture(const PlayPanelPainter& painter, int number, const std::string& name,
                          const PlayKey& key, int cels);

} // namespace assets
