// The panels that stand on the table: their backgrounds carry the words and pictures the panels
// print (captions, names, portraits, banners), and leave plain fields where the panels' own labels
// go; their buttons are the panels' wooden keys.
#include "assets/TablePanelArt.h"

#include "assets/ButtonArt.h"
#include "assets/CardArt.h"
#include "assets/MasterPalette.h"
#include "assets/PaletteMatcher.h"
#include "assets/PanelStyle.h"
#include "assets/PortraitArt.h"
#include "assets/TextFace.h"

#include <cmath>
#include <string>

namespace assets {

namespace {

using panel::CENTRED;
using panel::LEFT;
using panel::RIGHT;

ArtPicture background(int number, const char* name, Image8 image) {
    return {number, name, PictureKind::Texture, false, std::move(image)};
}

// A key whose pressed look is cel 2, as the panels that show cels 0, 2, 2, 0 want it; cel 1 is a
// copy of it.
ArtPicture pressedOnCelTwo(int number, const char* name, const KeySpec& key) {
    ArtPicture picture = keyPicture(number, name, key, 2);
    if (picture.celCount() == 2)
        picture.cels.push_back(picture.cels[0]);
    return picture;
}

// ---- deal and sit-in panels ----------------------------------------------------------------------

// The title label (10,5), 164 wide, prints the game in the band; the venue and limits labels (5,26)
// and (5,41) stand on a plate across the panel; the Deal key (13,60) and the ATM key (116,64) below.
Image8 dealPanel(const PanelPainter& p) {
    return p.panelPicture(
        176, 100, [&](const Canvas& c) { p.field(c, 5, 27, 166, 30); }, nullptr);
}

Image8 sitInPanel(const PanelPainter& p) {
    return p.panelPicture(112, 95, nullptr, [&](Image8& image) { p.title(image, "Next Hand?"); });
}

// ---- seat selection ------------------------------------------------------------------------------

struct SeatChoice {
    int markerX, markerY; // the radio marker; the name is printed beside it
    int portraitX, portraitY;
    int personality; // 1-10 a character, 11 the human, -1 nobody
};

// The twelve choices: the ten characters, the player and nobody, where the panel puts them.
const SeatChoice SEAT_CHOICES[12] = {
    {18, 107, 19, 35, 1},  {110, 107, 111, 35, 5},  {201, 107, 203, 35, 4},   {294, 107, 295, 35, 7},
    {18, 216, 19, 144, 6}, {110, 216, 111, 144, 2}, {202, 216, 203, 144, 8},  {294, 216, 295, 144, 10},
    {18, 324, 19, 252, 9}, {294, 324, 295, 252, 3}, {110, 324, 111, 252, 11}, {202, 324, 203, 252, -1},
};

// A portrait's brass frame, one pixel off its picture all round.
void portraitFrame(const PanelPainter& p, const Canvas& c, int x, int y) {
    p.fill(c, x - 2, y - 2, PORTRAIT_WIDTH + 4, PORTRAIT_HEIGHT + 4, p.entry(pal::OUTLINE));
    p.fill(c, x - 1, y - 1, PORTRAIT_WIDTH + 2, PORTRAIT_HEIGHT + 2, p.brass(6));
    p.fill(c, x, y, PORTRAIT_WIDTH, PORTRAIT_HEIGHT, p.slate(3));
}

Image8 seatSelectionPanel(const PanelPainter& p) {
    return p.panelPicture(
        400, 398,
        [&](const Canvas& c) {
            for (const SeatChoice& choice : SEAT_CHOICES) {
                portraitFrame(p, c, choice.portraitX, choice.portraitY);
                // The human's own portrait is a view of its own, chosen by the player's sex.
                if (choice.personality == -1)
                    drawPortrait(c, choice.portraitX, choice.portraitY, Sitter::Nobody, 0);
                else if (choice.personality <= 10)
                    drawPortrait(c, choice.portraitX, choice.portraitY, Sitter::Character,
                                 choice.personality);
            }
        },
        [&](Image8& image) {
            p.title(image, "Who Sits Here?");
            // Each name where the player's own name label stands beside its marker: 16 right, 3 up.
            for (const SeatChoice& choice : SEAT_CHOICES) {
                const std::string name =
                    choice.personality == -1 ? "Nobody" : characterName(choice.personality);
                if (choice.personality != 11)
                    p.print(image, panel::NAME_FONT, choice.markerX + 16, choice.markerY - 3, 80, 18, LEFT,
                            name);
            }
        });
}

// The player's portrait in the seat selection: drawn 100 wide as the panel's view is, the portrait
// in its first 72 columns and the rest clear (the next portrait begins 92 to the right).
Image8 playerPortrait(int sex, PaletteMatcher& matcher) {
    Canvas canvas(100, PORTRAIT_HEIGHT);
    drawPortrait(canvas, 0, 0, Sitter::Player, sex);
    return canvas.toSprite(matcher, panel::EDGE, 0.0f);
}

// Laid over a portrait: clear, and lit round its edge while pressed.
ArtPicture portraitButton(PaletteMatcher& matcher) {
    Canvas canvas(PORTRAIT_WIDTH, PORTRAIT_HEIGHT);
    canvas.roundedRect(1.5, 1.5, PORTRAIT_WIDTH - 3, PORTRAIT_HEIGHT - 3, 3);
    canvas.setColour(Colour{255, 214, 90});
    cairo_set_line_width(canvas.cr(), 3);
    cairo_stroke(canvas.cr());
    ArtPicture picture{3327, "Portrait button", PictureKind::Texture, false,
                       Image8(PORTRAIT_WIDTH, PORTRAIT_HEIGHT, pal::BLACK)};
    picture.cels.push_back(canvas.toSprite(matcher, Colour{120, 80, 10}, 0.0f));
    return picture;
}

// ---- tournament ----------------------------------------------------------------------------------

// 344 wide: the widest buy-in's click area reaches x 340.
Image8 tournamentPanel(const PanelPainter& p) {
    struct BuyIn {
        int y;
        const char* words;
    };
    // The five buy-ins offered, by the row of their radio.
    const BuyIn buyIns[5] = {{110, "$1,000 buy-in, 16 hands at $5-$50"},
                             {145, "$5,000 buy-in, 16 hands at $25-$250"},
                             {180, "$25,000 buy-in, 16 hands at $100-$1,000"},
                             {215, "$100,000 buy-in, 16 hands at $500-$5,000"},
                             {250, "$500,000 buy-in, 32 hands at $2,500-$25,000"}};
    const char* legend = "Buy-in";
    return p.panelPicture(
        344, 316,
        [&](const Canvas& c) {
            p.field(c, 35, 33, 270, 22); // the game name label (37,35)
            p.groupBox(c, 12, 90, 320, 180, 24, p.textWidth(panel::CAPTION_FONT, legend));
        },
        [&](Image8& image) {
            p.title(image, "Start a Tournament");
            p.print(image, panel::CAPTION_FONT, 37, 56, 218, 16, RIGHT, "Tournament game:");
            p.print(image, panel::CAPTION_FONT, 24, 83, 100, 14, LEFT, legend);
            for (const BuyIn& b : buyIns)
                p.print(image, panel::CAPTION_FONT, 38, b.y - 1, 288, 17, LEFT, b.words);
        });
}

// ---- card backs ----------------------------------------------------------------------------------

// Where the five back buttons stand, left to right.
constexpr int BACK_X[5] = {19, 87, 153, 222, 291};
constexpr int BACK_Y = 47;

Image8 cardBackPanel(const PanelPainter& p) {
    return p.panelPicture(
        366, 184,
        [&](const Canvas& c) {
            for (int x : BACK_X)
                p.field(c, x - 3, BACK_Y - 3, CARD_WIDTH + 6, CARD_HEIGHT + 6);
        },
        [&](Image8& image) {
            p.title(image, "Card Backs");
            p.print(image, panel::CAPTION_FONT, 10, 28, 346, 16, CENTRED,
                    "Click the back you like, or press its number");
            for (int b = 0; b < 5; ++b)
                p.print(image, panel::CAPTION_FONT, BACK_X[b], BACK_Y + CARD_HEIGHT + 4, CARD_WIDTH, 16,
                        CENTRED, std::to_string(b + 1));
        });
}

// A back as its button: the back itself; pressed, lit round its edge in gold.
ArtPicture cardBackButton(int set, int back, PaletteMatcher& matcher) {
    Image8 normal = drawCardBack(set, back, matcher);
    Image8 pressed = normal;
    const int rim = 2;
    for (int y = 0; y < normal.height; ++y)
        for (int x = 0; x < normal.width; ++x) {
            if (normal.at(x, y) == pal::BLACK)
                continue;
            bool edge = false;
            for (int dy = -rim; dy <= rim && !edge; ++dy)
                for (int dx = -rim; dx <= rim && !edge; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    edge = nx < 0 || ny < 0 || nx >= normal.width || ny >= normal.height ||
                           normal.at(nx, ny) == pal::BLACK;
                }
            if (edge)
                pressed.at(x, y) = pal::UI_GOLD;
        }
    const int number = 3600 + 10 * set + back;
    ArtPicture picture{number, "Card back button " + std::to_string(set) + "-" + std::to_string(back + 1),
                       PictureKind::Texture, false, std::move(normal)};
    picture.cels.push_back(std::move(pressed));
    return picture;
}

// ---- high scores and confirmation ----------------------------------------------------------------

Image8 highScorePanel(const PanelPainter& p) {
    return p.panelPicture(
        335, 240,
        [&](const Canvas& c) {
            for (int n = 1; n <= 5; ++n)
                p.field(c, 12, 34 + 29 * n - 3, 311, 24);
        },
        [&](Image8& image) {
            p.title(image, "High Scores");
            for (int n = 1; n <= 5; ++n)
                p.print(image, panel::TITLE_FONT, 14, 34 + 29 * n, 24, 18, RIGHT, std::to_string(n) + ".");
        });
}

// The question's three lines (10,36), (10,56), (10,76) stand on one plate; the title label prints in
// the band.
Image8 confirmPanel(const PanelPainter& p) {
    return p.panelPicture(
        230, 132, [&](const Canvas& c) { p.field(c, 7, 32, 216, 61); }, nullptr);
}

// ---- Hall notices --------------------------------------------------------------------------------

constexpr int HALL_WIDTH = 275;
constexpr int HALL_HEIGHT = 321;

void star(const Canvas& c, double cx, double cy, double r) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, radius = (i & 1) ? r * 0.42 : r;
        if (i == 0)
            cairo_move_to(cr, cx + radius * std::cos(a), cy + radius * std::sin(a));
        else
            cairo_line_to(cr, cx + radius * std::cos(a), cy + radius * std::sin(a));
    }
    cairo_close_path(cr);
}

// Big lettering with a dark edge, its upper half lighter, as if struck in metal.
void banner(const Canvas& c, const char* text, double size, double baseline, const Colour& edge,
            const Colour& upper, const Colour& lower) {
    cairo_t* cr = c.cr();
    TextFace face(FontStyle::SerifBold);
    face.use(c, size);
    TextFace::centredPath(c, HALL_WIDTH / 2.0, baseline, text);
    cairo_path_t* path = cairo_copy_path(cr);
    c.setColour(edge);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_append_path(cr, path);
    c.setColour(lower);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, HALL_WIDTH, baseline - size * 0.36);
    cairo_clip(cr);
    cairo_append_path(cr, path);
    c.setColour(upper);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_path_destroy(path);
}

void trophy(const Canvas& c, double cx, double top) {
    cairo_t* cr = c.cr();
    const Colour gold{236, 190, 70}, light{255, 236, 150}, dark{110, 78, 20}, edge{40, 28, 10};
    // Handles, then the bowl over them, the stem and the base.
    for (int side : {-1, 1}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + side * 20, top + 14, 8, 0, 2 * M_PI);
        c.setColour(edge);
        cairo_set_line_width(cr, 5);
        cairo_stroke_preserve(cr);
        c.setColour(gold);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, cx - 22, top);
    cairo_line_to(cr, cx + 22, top);
    cairo_curve_to(cr, cx + 22, top + 26, cx + 10, top + 36, cx + 4, top + 38);
    cairo_line_to(cr, cx + 4, top + 48);
    cairo_line_to(cr, cx + 14, top + 56);
    cairo_line_to(cr, cx - 14, top + 56);
    cairo_line_to(cr, cx - 4, top + 48);
    cairo_line_to(cr, cx - 4, top + 38);
    cairo_curve_to(cr, cx - 10, top + 36, cx - 22, top + 26, cx - 22, top);
    cairo_close_path(cr);
    c.setColour(gold);
    cairo_fill_preserve(cr);
    c.setColour(edge);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    c.roundedRect(cx - 18, top + 56, 36, 9, 2);
    c.setColour(dark);
    cairo_fill_preserve(cr);
    c.setColour(edge);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - 14, top + 4);
    cairo_curve_to(cr, cx - 14, top + 20, cx - 8, top + 28, cx - 4, top + 31);
    c.setColour(light);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    star(c, cx, top + 17, 7);
    c.setColour(dark);
    cairo_fill(cr);
}

// A red chip broken in two: all the money is gone.
void brokenChip(const Canvas& c, double cx, double cy) {
    cairo_t* cr = c.cr();
    const double zig[][2] = {{-3, -30}, {3, -18}, {-4, -6}, {4, 6}, {-3, 18}, {3, 30}};
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, side * 5, side * 2);
        // The half on this side of the crack.
        cairo_move_to(cr, cx + zig[0][0], cy + zig[0][1]);
        for (const auto& z : zig)
            cairo_line_to(cr, cx + z[0], cy + z[1]);
        if (side < 0)
            cairo_arc(cr, cx, cy, 28, M_PI / 2, 3 * M_PI / 2);
        else
            cairo_arc_negative(cr, cx, cy, 28, M_PI / 2, -M_PI / 2);
        cairo_close_path(cr);
        cairo_path_t* half = cairo_copy_path(cr);
        c.setColour(Colour{150, 40, 46});
        cairo_fill(cr);
        cairo_save(cr);
        cairo_append_path(cr, half);
        cairo_clip(cr);
        for (int k = 0; k < 8; ++k) { // edge stripes
            const double a = k * M_PI / 4 + M_PI / 8;
            cairo_move_to(cr, cx + std::cos(a) * 21, cy + std::sin(a) * 21);
            cairo_line_to(cr, cx + std::cos(a) * 29, cy + std::sin(a) * 29);
        }
        c.setColour(Colour{230, 222, 206});
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, 15, 0, 2 * M_PI);
        c.setColour(Colour{200, 190, 176});
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_restore(cr);
        cairo_append_path(cr, half);
        c.setColour(Colour{40, 14, 14});
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_path_destroy(half);
        cairo_restore(cr);
    }
}

// The name label (0,100) and the amount label (0,178), 275 wide, print on plates; between them the
// notice says what happened.
Image8 hallNotice(const PanelPainter& p, bool fame) {
    return p.panelPicture(
        HALL_WIDTH, HALL_HEIGHT,
        [&](const Canvas& c) {
            if (fame) {
                for (int i = 0; i < 5; ++i) {
                    star(c, HALL_WIDTH / 2.0 + (i - 2) * 22, i == 2 ? 36 : 39, i == 2 ? 6 : 4.5);
                    c.setColour(Colour{255, 226, 120});
                    cairo_fill(c.cr());
                }
                for (double x : {30.0, HALL_WIDTH - 86.0}) { // brass rules either side of the stars
                    p.fill(c, int(x), 37, 56, 1, p.brass(7));
                    p.fill(c, int(x), 38, 56, 1, p.brass(3));
                }
                banner(c, "Hall of Fame", 27, 78, Colour{50, 30, 6}, Colour{255, 236, 150},
                       Colour{226, 176, 60});
                trophy(c, HALL_WIDTH / 2.0, 210);
            } else {
                banner(c, "Hall of Shame", 27, 78, Colour{20, 20, 24}, Colour{214, 214, 218},
                       Colour{150, 150, 158});
                brokenChip(c, HALL_WIDTH / 2.0, 244);
            }
            p.field(c, 12, 100, HALL_WIDTH - 24, 30);
            p.field(c, 60, 178, HALL_WIDTH - 120, 20);
        },
        [&](Image8& image) {
            p.title(image, fame ? "Congratulations!" : "Hard Luck!");
            p.print(image, panel::CAPTION_FONT, 0, 136, HALL_WIDTH, 16, CENTRED,
                    fame ? "has broken the bank" : "has lost it all,");
            p.print(image, panel::CAPTION_FONT, 0, 154, HALL_WIDTH, 16, CENTRED,
                    fame ? "with winnings of" : "down by");
        });
}

// ---- tournament winner ---------------------------------------------------------------------------

// 89 wide so that the 77-wide labels at x 6 and the OK key at x 24 stand in the middle.
Image8 winnerPanel(const PanelPainter& p, bool twoAmounts) {
    return p.panelPicture(
        89, twoAmounts ? 177 : 129,
        [&](const Canvas& c) {
            p.field(c, 6, 37, 77, 20);
            p.field(c, 6, 74, 77, 20);
            if (twoAmounts)
                p.field(c, 6, 122, 77, 20);
        },
        [&](Image8& image) {
            p.title(image, "Winner!");
            p.print(image, panel::CAPTION_FONT, 6, 57, 77, 17, CENTRED, "Prize");
            if (twoAmounts)
                p.print(image, panel::CAPTION_FONT, 0, 101, 89, 20, CENTRED, "High Score!");
        });
}

} // namespace

void addTablePanelPictures(std::vector<ArtPicture>& pictures, PaletteMatcher& matcher,
                           const std::vector<FontResource>& fonts) {
    const PanelPainter p(matcher, fonts);

    pictures.push_back(
        pressedOnCelTwo(2147, "Tournament winner OK", KeySpec{.width = 41, .height = 22, .label = "OK"}));
    pictures.push_back(background(2148, "Tournament winner", winnerPanel(p, false)));
    pictures.push_back(background(2149, "Tournament winner, high score", winnerPanel(p, true)));
    pictures.push_back(background(2345, "High scores", highScorePanel(p)));

    pictures.push_back(background(3160, "Hall of Fame notice", hallNotice(p, true)));
    pictures.push_back(background(3161, "Hall of Shame notice", hallNotice(p, false)));
    pictures.push_back(
        pressedOnCelTwo(3163, "Hall notice OK", KeySpec{.width = 64, .height = 24, .label = "OK"}));

    pictures.push_back(background(3310, "Sit-in panel", sitInPanel(p)));
    pictures.push_back(keyPicture(
        3311, "I'm In", KeySpec{.width = 100, .height = 26, .label = "I'm In", .labelPixels = 12}, 2));
    pictures.push_back(keyPicture(
        3312, "Sit Out", KeySpec{.width = 100, .height = 26, .label = "Sit Out", .labelPixels = 12}, 2));
    pictures.push_back(background(3315, "Deal panel", dealPanel(p)));
    pictures.push_back(
        keyPicture(3316, "Deal", KeySpec{.width = 96, .height = 30, .label = "Deal", .labelPixels = 15}, 2));
    pictures.push_back(keyPicture(3317, "ATM", KeySpec{.width = 52, .height = 22, .label = "ATM"}, 3));

    pictures.push_back(background(3320, "Seat selection", seatSelectionPanel(p)));
    pictures.push_back(background(3322, "Player portrait, female", playerPortrait(0, matcher)));
    pictures.push_back(background(3323, "Player portrait, male", playerPortrait(1, matcher)));
    pictures.push_back(portraitButton(matcher));
    pictures.push_back(background(3335, "Tournament panel", tournamentPanel(p)));

    pictures.push_back(background(3600, "Card-back panel", cardBackPanel(p)));
    for (int set = 1; set <= 4; ++set)
        for (int back = 0; back < 5; ++back)
            pictures.push_back(cardBackButton(set, back, matcher));
    pictures.push_back(keyPicture(
        3810, "Next set",
        KeySpec{.width = 60, .height = 24, .label = "Next", .icon = KeyIcon::Right, .iconLast = true}, 2));
    pictures.push_back(keyPicture(
        3811, "Previous set", KeySpec{.width = 60, .height = 24, .label = "Prev", .icon = KeyIcon::Left}, 2));

    pictures.push_back(
        keyPicture(8311, "Clear scores",
                   KeySpec{.width = PANEL_BUTTON_WIDTH, .height = PANEL_BUTTON_HEIGHT, .label = "Clear"}, 3));
    pictures.push_back(background(8346, "Confirmation", confirmPanel(p)));
}

} // namespace assets
