// The shell's panels (choosing, creating and resetting players, the statistics, the controls) and
// the small controls every panel shares, in the look of the table's panels.
#include "assets/ShellPanelArt.h"

#include "assets/ButtonArt.h"
#include "assets/PaletteMatcher.h"
#include "assets/PanelStyle.h"
#include "assets/PortraitArt.h"

#include <cmath>
#include <initializer_list>
#include <string>

namespace assets {

namespace {

using panel::CENTRED;
using panel::EDGE;
using panel::LEFT;
using panel::RIGHT;

const Colour LAMP{255, 214, 90}, LAMP_DIM{214, 160, 40}, LAMP_GLINT{255, 250, 220};

ArtPicture background(int number, const char* name, Image8 image) {
    return {number, name, PictureKind::Texture, false, std::move(image)};
}

// ---- shared controls -----------------------------------------------------------------------------

constexpr int RADIO_SIZE = 15;

// A brass-rimmed socket; marked, a lit amber jewel sits in it. Pressed, the rim darkens and the jewel
// dims, as if pushed in.
Image8 radioCel(const PanelPainter& p, PaletteMatcher& matcher, bool marked, bool pressed) {
    Canvas c(RADIO_SIZE, RADIO_SIZE);
    cairo_t* cr = c.cr();
    const double m = RADIO_SIZE / 2.0;
    cairo_arc(cr, m, m, 7.2, 0, 2 * M_PI);
    c.fillWith(EDGE);
    cairo_arc(cr, m, m, 6.2, 0, 2 * M_PI);
    c.fillWith(p.brass(pressed ? 4 : 7));
    cairo_arc(cr, m - 0.4, m - 0.4, 4.6, 0, 2 * M_PI);
    c.fillWith(p.brass(pressed ? 2 : 9));
    cairo_arc(cr, m, m, 4.4, 0, 2 * M_PI);
    c.fillWith(p.slate(pressed ? 0 : 2));
    if (marked) {
        cairo_arc(cr, m, m, 3.2, 0, 2 * M_PI);
        c.fillWith(pressed ? LAMP_DIM : LAMP);
        cairo_arc(cr, m - 1, m - 1, 1.1, 0, 2 * M_PI);
        c.fillWith(LAMP_GLINT);
    }
    return c.toSprite(matcher, EDGE, 0.0f);
}

ArtPicture radioPicture(const PanelPainter& p, PaletteMatcher& matcher) {
    ArtPicture picture{8313, "Radio marker", PictureKind::Texture, false, radioCel(p, matcher, false, false)};
    picture.cels = {radioCel(p, matcher, false, true), radioCel(p, matcher, true, false),
                    radioCel(p, matcher, true, true)};
    return picture;
}

Image8 checkBoxCel(const PanelPainter& p, PaletteMatcher& matcher, bool on, bool pressed) {
    Canvas c(RADIO_SIZE, RADIO_SIZE);
    cairo_t* cr = c.cr();
    c.roundedRect(0, 0, RADIO_SIZE, RADIO_SIZE, 2.5);
    c.fillWith(EDGE);
    c.roundedRect(1, 1, RADIO_SIZE - 2, RADIO_SIZE - 2, 2);
    c.fillWith(p.brass(pressed ? 4 : 7));
    cairo_rectangle(cr, 3, 3, RADIO_SIZE - 6, RADIO_SIZE - 6);
    c.fillWith(p.slate(pressed ? 0 : 2));
    if (on) {
        cairo_move_to(cr, 4, 7.5);
        cairo_line_to(cr, 6.5, 10.5);
        cairo_line_to(cr, 11.5, 3.5);
        c.setColour(pressed ? LAMP_DIM : LAMP);
        cairo_set_line_width(cr, 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    return c.toSprite(matcher, EDGE, 0.0f);
}

ArtPicture checkBoxPicture(const PanelPainter& p, PaletteMatcher& matcher) {
    ArtPicture picture{8314, "Game-sounds check box", PictureKind::Texture, false,
                       checkBoxCel(p, matcher, false, false)};
    picture.cels = {checkBoxCel(p, matcher, false, true), checkBoxCel(p, matcher, true, false),
                    checkBoxCel(p, matcher, true, true)};
    return picture;
}

// The arrow keys' and the knob's column: 16 wide, as the slider's and the scroll bar's groove.
constexpr int COLUMN_WIDTH = 16;
constexpr int ARROW_HEIGHT = 14; // the knob's range starts right below the up arrow
constexpr int KNOB_HEIGHT = 10;  // and at its lowest the knob ends where the down arrow begins
constexpr int SIDE_ARROW_WIDTH = 18;
constexpr int SIDE_ARROW_HEIGHT = 16;

// A brass slide with grip lines; held, it shines.
Image8 knobCel(const PanelPainter& p, PaletteMatcher& matcher, bool pressed) {
    Canvas c(COLUMN_WIDTH, KNOB_HEIGHT);
    cairo_t* cr = c.cr();
    c.roundedRect(0, 0, COLUMN_WIDTH, KNOB_HEIGHT, 2.5);
    c.fillWith(EDGE);
    c.roundedRect(1, 1, COLUMN_WIDTH - 2, KNOB_HEIGHT - 2, 1.8);
    c.fillWith(p.brass(pressed ? 8 : 6));
    cairo_rectangle(cr, 2, 1, COLUMN_WIDTH - 4, 1);
    c.fillWith(p.brass(9));
    cairo_rectangle(cr, 2, KNOB_HEIGHT - 2, COLUMN_WIDTH - 4, 1);
    c.fillWith(p.brass(3));
    for (int x : {5, 8, 11}) {
        cairo_rectangle(cr, x - 0.5, 3, 1, KNOB_HEIGHT - 6);
        c.fillWith(p.brass(2));
    }
    return c.toSprite(matcher, EDGE, 0.0f);
}

// ---- player selection ----------------------------------------------------------------------------

constexpr int PLAYER_WIDTH = 172;
constexpr int PLAYER_HEIGHT = 239;
// New and Delete stand in the columns of OK and Cancel, one row above them.
constexpr int PLAYER_KEYS_Y = 172;

Image8 selectPlayerPanel(const PanelPainter& p) {
    return p.panelPicture(
        PLAYER_WIDTH, PLAYER_HEIGHT,
        [&](const Canvas& c) {
            const int portraitX[2] = {12, 88};
            for (int sex = 0; sex < 2; ++sex) {
                const int x = portraitX[sex], y = 30;
                // Only four pixels part the two portraits: a single brass line frames each.
                p.fill(c, x - 1, y - 1, PORTRAIT_WIDTH + 2, PORTRAIT_HEIGHT + 2, p.brass(6));
                drawPortrait(c, x, y, Sitter::Player, sex);
            }
            p.field(c, 8, 127, 150, 20); // the name label (10,128)
            p.fill(c, 10, PLAYER_KEYS_Y + 29, PLAYER_WIDTH - 20, 1, p.slate(3));
            p.fill(c, 10, PLAYER_KEYS_Y + 30, PLAYER_WIDTH - 20, 1, p.slate(8));
        },
        [&](Image8& image) {
            p.title(image, "Select Player");
            p.print(image, panel::CAPTION_FONT, 29, 103, 49, 18, LEFT, "Female");
            p.print(image, panel::CAPTION_FONT, 105, 103, 39, 18, LEFT, "Male");
            p.print(image, panel::CAPTION_FONT, 8, 148, 92, 16, RIGHT, "Other players:");
        });
}

Image8 newPlayerPanel(const PanelPainter& p) {
    return p.panelPicture(
        170, 113, [&](const Canvas& c) { p.field(c, 12, 37, 142, 20); },
        [&](Image8& image) {
            p.title(image, "Enter Your Name");
            p.print(image, panel::CAPTION_FONT, 14, 60, 138, 16, CENTRED, "Up to 10 letters");
        });
}

// ---- reset player --------------------------------------------------------------------------------

Image8 resetPlayerPanel(const PanelPainter& p) {
    return p.panelPicture(
        248, 139, [&](const Canvas& c) { p.field(c, 41, 58, 150, 20); },
        [&](Image8& image) {
            p.title(image, "Reset Player");
            p.print(image, panel::CAPTION_FONT, 10, 36, 212, 18, CENTRED, "Whose bank and statistics?");
        });
}

// ---- controls ------------------------------------------------------------------------------------

constexpr int KNOB_TOP = 72, KNOB_BOTTOM = 152;

// One slider's scale round the column of arrows and knob at x: the groove the knob runs in, ticks
// at its ten steps, the caption above and the words at both ends.
void sliderScale(const PanelPainter& p, const Canvas& c, int x) {
    p.field(c, x + 5, KNOB_TOP + 1, 6, KNOB_BOTTOM + KNOB_HEIGHT - KNOB_TOP - 2);
    for (int step = 0; step < 10; ++step) {
        const int y = KNOB_TOP + 9 * step + KNOB_HEIGHT / 2;
        const int length = step == 0 || step == 9 ? 7 : 4;
        p.fill(c, x - 3 - length, y - 1, length, 1, p.slate(10));
        p.fill(c, x - 3 - length, y, length, 1, p.slate(2));
    }
}

Image8 controlsPanel(const PanelPainter& p) {
    struct Slider {
        int x;
        const char* caption;
        const char* top;
        const char* bottom;
    };
    // Card speed runs from 0 at the top (fastest) to 9; attitude from 9 at the top (the opponents
    // react most readily) to 0.
    const Slider sliders[2] = {{71, "Card Speed", "Fast", "Slow"}, {191, "Attitude", "Lively", "Quiet"}};
    return p.panelPicture(
        278, 265,
        [&](const Canvas& c) {
            for (const Slider& s : sliders) {
                p.groupBox(c, s.x - 49, 31, 114, 158);
                sliderScale(p, c, s.x);
            }
        },
        [&](Image8& image) {
            p.title(image, "Controls");
            for (const Slider& s : sliders) {
                p.print(image, panel::CAPTION_FONT, s.x - 47, 36, 110, 18, CENTRED, s.caption);
                p.print(image, panel::CAPTION_FONT, s.x + 21, KNOB_TOP - 2, 40, 14, LEFT, s.top);
                p.print(image, panel::CAPTION_FONT, s.x + 21, KNOB_BOTTOM - 2, 40, 14, LEFT, s.bottom);
            }
            p.print(image, panel::CAPTION_FONT, 29, 200, 93, 19, LEFT, "Game Sounds");
        });
}

// ---- statistics ----------------------------------------------------------------------------------

constexpr int STATS_WIDTH = 492;
constexpr int STATS_HEIGHT = 298;
constexpr int ROWS_TOP = 134, ROW_HEIGHT = 17, ROWS = 7;
constexpr int HEADER_TOP = 103, HEADER_HEIGHT = 29; // the band the column headings print in
constexpr int TABLE_LEFT = 8, TABLE_RIGHT = 466;
constexpr int NUMBER_COLUMN[4] = {148, 230, 310, 389};
constexpr int NUMBER_WIDTH = 75;
constexpr int HEADING_Y = 106, HEADING_HEIGHT = 24;

Image8 statisticsPanel(const PanelPainter& p) {
    // The four views' radios and the captions printed beside them.
    const int viewX[4] = {32, 146, 260, 374};
    const char* views[4] = {"Net Worth", "Casino", "Friday Night", "Tournaments"};
    const char* legend = "View";
    return p.panelPicture(
        STATS_WIDTH, STATS_HEIGHT,
        [&](const Canvas& c) {
            p.groupBox(c, 14, 48, 464, 42, 26, p.textWidth(panel::CAPTION_FONT, legend));
            // The table: its heading band, a brass rule, then the rows in two alternating shades
            // with faint lines between the columns.
            p.fill(c, TABLE_LEFT - 1, HEADER_TOP - 1, TABLE_RIGHT - TABLE_LEFT + 2,
                   ROWS_TOP + ROWS * ROW_HEIGHT - HEADER_TOP + 3, p.slate(1));
            p.fill(c, TABLE_LEFT, HEADER_TOP, TABLE_RIGHT - TABLE_LEFT, HEADER_HEIGHT, p.slate(2));
            p.fill(c, TABLE_LEFT, HEADER_TOP + HEADER_HEIGHT, TABLE_RIGHT - TABLE_LEFT, 2, p.brass(5));
            for (int r = 0; r < ROWS; ++r)
                p.fill(c, TABLE_LEFT, ROWS_TOP + r * ROW_HEIGHT, TABLE_RIGHT - TABLE_LEFT, ROW_HEIGHT,
                       p.slate(r % 2 ? 4 : 5));
            p.fill(c, TABLE_LEFT, ROWS_TOP + ROWS * ROW_HEIGHT, TABLE_RIGHT - TABLE_LEFT, 1, p.slate(8));
            for (int column : NUMBER_COLUMN)
                p.fill(c, column - 4, ROWS_TOP, 1, ROWS * ROW_HEIGHT, p.slate(3));
            // The scroll bar's groove under the thumb, between the arrows at y 132 and 240.
            p.field(c, 469, 146, COLUMN_WIDTH, 94);
        },
        [&](Image8& image) {
            p.print(image, panel::CAPTION_FONT, 26, 41, 60, 14, LEFT, legend);
            for (int v = 0; v < 4; ++v)
                p.print(image, panel::CAPTION_FONT, viewX[v] + 18, 61, 92, 17, LEFT, views[v]);
            p.print(image, panel::TITLE_FONT, 12, HEADING_Y, 135, HEADING_HEIGHT, LEFT, "Name");
        });
}

// Column headings over the number columns, on the heading band's own colour, right-aligned like the
// numbers under them. `left` is the picture's place in the panel.
Image8 headings(const PanelPainter& p, int left, int width, std::initializer_list<const char*> words,
                int firstColumn) {
    Canvas c(width, HEADING_HEIGHT);
    p.fill(c, 0, 0, width, HEADING_HEIGHT, p.slate(2));
    Image8 image = p.finish(c);
    int column = firstColumn;
    for (const char* word : words) {
        p.print(image, panel::TITLE_FONT, NUMBER_COLUMN[column] - left, 0, NUMBER_WIDTH, HEADING_HEIGHT,
                RIGHT, word);
        ++column;
    }
    return image;
}

} // namespace

void addShellPanelPictures(std::vector<ArtPicture>& pictures, PaletteMatcher& matcher,
                           const std::vector<FontResource>& fonts) {
    const PanelPainter p(matcher, fonts);

    pictures.push_back(radioPicture(p, matcher));
    pictures.push_back(checkBoxPicture(p, matcher));
    pictures.push_back(
        keyPicture(8315, "Next arrow", iconKey(SIDE_ARROW_WIDTH, SIDE_ARROW_HEIGHT, KeyIcon::Right), 3));
    pictures.push_back(
        keyPicture(8316, "Previous arrow", iconKey(SIDE_ARROW_WIDTH, SIDE_ARROW_HEIGHT, KeyIcon::Left), 3));
    pictures.push_back(keyPicture(8317, "Up arrow", iconKey(COLUMN_WIDTH, ARROW_HEIGHT, KeyIcon::Up), 3));
    pictures.push_back(keyPicture(8318, "Down arrow", iconKey(COLUMN_WIDTH, ARROW_HEIGHT, KeyIcon::Down), 3));
    ArtPicture knob{8319, "Slider knob", PictureKind::Texture, false, knobCel(p, matcher, false)};
    knob.cels.push_back(knobCel(p, matcher, true));
    pictures.push_back(std::move(knob));

    pictures.push_back(background(8325, "Select player", selectPlayerPanel(p)));
    // Nothing in the panel places Delete and New: their layouts do.
    ArtPicture remove =
        keyPicture(8326, "Delete player",
                   KeySpec{.width = PANEL_BUTTON_WIDTH, .height = PANEL_BUTTON_HEIGHT, .label = "Delete"}, 3);
    remove.layout =
        ArtLayout{panel::standardButtons(3, PLAYER_WIDTH, PANEL_BUTTON_WIDTH).cancel, PLAYER_KEYS_Y};
    pictures.push_back(std::move(remove));
    ArtPicture add =
        keyPicture(8327, "New player",
                   KeySpec{.width = PANEL_BUTTON_WIDTH, .height = PANEL_BUTTON_HEIGHT, .label = "New"}, 3);
    add.layout = ArtLayout{panel::standardButtons(3, PLAYER_WIDTH, PANEL_BUTTON_WIDTH).ok, PLAYER_KEYS_Y};
    pictures.push_back(std::move(add));
    pictures.push_back(background(8328, "New player", newPlayerPanel(p)));
    pictures.push_back(background(8330, "Controls", controlsPanel(p)));
    pictures.push_back(background(8345, "Reset player", resetPlayerPanel(p)));

    pictures.push_back(background(8360, "Statistics", statisticsPanel(p)));
    pictures.push_back(background(8362, "Statistics headings, net worth",
                                  headings(p, 241, 223, {"Cash", "Bank", "Loans"}, 1)));
    pictures.push_back(
        background(8363, "Statistics heading, winnings", headings(p, 163, 60, {"Winnings"}, 0)));
    pictures.push_back(background(8364, "Statistics headings, tournaments",
                                  headings(p, 241, 223, {"Prizes", "Played", "% Won"}, 1)));
}

} // namespace assets
