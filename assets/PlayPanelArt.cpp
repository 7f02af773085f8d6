// The panels of hand play. Their backgrounds carry the words the panels' code does not print (titles,
// captions beside radios and labels, the dealer's choice games) and leave plain fields where the
// panels' own labels go; their keys are the panels' wooden keys; their markers are gold frames that
// the tutorial lays round the advised choice.
#include "assets/PlayPanelArt.h"

#include "assets/BetPanelArt.h"
#include "assets/ButtonArt.h"
#include "assets/CardArt.h"
#include "assets/PaletteMatcher.h"
#include "assets/PanelStyle.h"
#include "assets/PlayPanelLayout.h"
#include "assets/PotArt.h"
#include "assets/SuitShape.h"
#include "assets/TextFace.h"

#include <cmath>
#include <string>
#include <utility>

namespace assets {

namespace {

using namespace playlayout;
using namespace panel;
// The tutorial's advice frames: a gold that stands out on the panels' slate and next to a key's rim.
const Colour GLOW{255, 218, 96}, GLOW_EDGE{150, 96, 10};

ArtPicture picture(int number, const char* name, Image8 image) {
    return {number, name, PictureKind::Texture, false, std::move(image)};
}

ArtPicture withCels(int number, const char* name, std::vector<Image8> cels) {
    ArtPicture p = picture(number, name, std::move(cels.front()));
    p.cels.assign(std::make_move_iterator(cels.begin() + 1), std::make_move_iterator(cels.end()));
    return p;
}

void fillWith(const Canvas& c, const Colour& colour) {
    c.setColour(colour);
    cairo_fill(c.cr());
}

// ---- advice frames -------------------------------------------------------------------------------

// A 2-pixel gold ring round a key, clear inside, lying in the gaps between the keys.
Image8 keyAdviceFrame(PaletteMatcher& matcher) {
    Canvas c(ADVICE_FRAME_WIDTH, ADVICE_FRAME_HEIGHT);
    cairo_t* cr = c.cr();
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    c.roundedRect(0, 0, ADVICE_FRAME_WIDTH, ADVICE_FRAME_HEIGHT, 5);
    c.roundedRect(2, 2, ADVICE_FRAME_WIDTH - 4, ADVICE_FRAME_HEIGHT - 4, 4);
    fillWith(c, GLOW);
    return c.toSprite(matcher, GLOW_EDGE, 0.0f);
}

// The same ring round a radio marker: round, as the marker is.
Image8 radioAdviceFrame(PaletteMatcher& matcher) {
    Canvas c(RADIO_FRAME_SIZE, RADIO_FRAME_SIZE);
    cairo_t* cr = c.cr();
    const double m = RADIO_FRAME_SIZE / 2.0;
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, m, m, m, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, m, m, m - 2, 0, 2 * M_PI);
    fillWith(c, GLOW);
    return c.toSprite(matcher, GLOW_EDGE, 0.0f);
}

// ---- action and match-pot panels -----------------------------------------------------------------

// A short stack of chips, the sign for the money beside it.
void chipStack(const Canvas& c, double cx, double bottom) {
    cairo_t* cr = c.cr();
    const int classes[3] = {3, 2, 1}; // black, green, red from the bottom
    const double rx = 8.5, ry = 3.2, thick = 3.0;
    for (int k = 0; k < 3; ++k) {
        const ChipColours& colours = chipColours(classes[k]);
        const double y = bottom - ry - thick - k * (thick + 0.6);
        c.ellipse(cx, y + thick, rx, ry);
        cairo_rectangle(cr, cx - rx, y, 2 * rx, thick);
        fillWith(c, scaleColour(colours.body, 0.6f));
        for (double dx : {-5.0, 0.0, 5.0}) {
            cairo_rectangle(cr, cx + dx - 1, y + 0.5, 2, thick + ry * 0.6);
            fillWith(c, scaleColour(colours.stripe, 0.8f));
        }
        c.ellipse(cx, y, rx, ry);
        fillWith(c, colours.body);
        c.ellipse(cx, y, rx * 0.55, ry * 0.55);
        c.setColour(colours.stripe, 0.9);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
}

// The money label (8,41) prints on a field with a stack of chips beside it; the keys stand below.
Image8 actionPanel(const PanelPainter& p) {
    return p.panelPicture(
        ACTION_WIDTH, ACTION_HEIGHT,
        [&](const Canvas& c) {
            p.field(c, 7, 40, 62, 21);
            chipStack(c, 82, 59);
        },
        [&](Image8& image) {
            p.title(image, "Your Turn");
            p.print(image, CAPTION_FONT, 8, 27, 84, 13, LEFT_TOP, "Your money");
        });
}

Image8 matchPotPanel(const PanelPainter& p) {
    return p.panelPicture(MATCH_WIDTH, MATCH_HEIGHT, nullptr,
                          [&](Image8& image) { p.title(image, "Match Pot?"); });
}

// ---- draw panel ----------------------------------------------------------------------------------

// The five cards stand in recessed slots with the Hold / Discard labels under them; OK below.
Image8 drawPanel(const PanelPainter& p) {
    return p.panelPicture(
        DRAW_WIDTH, DRAW_HEIGHT,
        [&](const Canvas& c) {
            for (int x : DRAW_CARD_X)
                p.field(c, x - 2, DRAW_CARD_Y - 2, CARD_WIDTH + 4, CARD_HEIGHT + 4);
        },
        [&](Image8& image) {
            p.title(image, "Draw");
            p.print(image, CAPTION_FONT, 60, 5, DRAW_WIDTH - 70, 19, RIGHT, "Click the cards to throw away");
        });
}

// Where no card is shown yet: an empty slot with a faint spade.
Image8 cardPlaceholder(const PanelPainter& p) {
    Canvas c(CARD_WIDTH, CARD_HEIGHT);
    cairo_t* cr = c.cr();
    c.roundedRect(0, 0, CARD_WIDTH, CARD_HEIGHT, 4);
    fillWith(c, p.slate(2));
    c.roundedRect(3.5, 3.5, CARD_WIDTH - 7, CARD_HEIGHT - 7, 3);
    const double dash[] = {3.0, 2.0};
    cairo_set_dash(cr, dash, 2, 0);
    c.setColour(p.brass(4));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    suitPath(cr, Suit::Spades, CARD_WIDTH / 2.0, CARD_HEIGHT / 2.0, 20);
    fillWith(c, p.slate(4));
    return c.toSprite(p.matcher(), EDGE, 0.0f);
}

// A red rubber stamp across the middle of the card, clear of its index in the top-left corner.
Image8 discardMark(PaletteMatcher& matcher) {
    Canvas c(CARD_WIDTH, CARD_HEIGHT);
    cairo_t* cr = c.cr();
    const Colour ink{206, 28, 32};
    cairo_translate(cr, CARD_WIDTH / 2.0, CARD_HEIGHT / 2.0 + 6);
    cairo_rotate(cr, -28 * M_PI / 180);
    c.roundedRect(-26, -8, 52, 16, 3);
    c.setColour(Colour{255, 255, 255});
    cairo_fill_preserve(cr);
    c.setColour(ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    TextFace face(FontStyle::SansCondensedBold);
    face.use(c, 10.5);
    TextFace::centredPath(c, 0, 3.8, "DISCARD");
    fillWith(c, ink);
    return c.toSprite(matcher, Colour{110, 10, 14}, 0.0f);
}

// ---- declare panel -------------------------------------------------------------------------------

constexpr int COLUMN_RADIO_X = 33, ROW_RADIO_X = 104, LINE_RADIO_Y = 168;

constexpr double MINI_WIDTH = 23, MINI_HEIGHT = 30;

// A small card of the cross, its pip at (pipX, pipY) of the card: lit when its line can be named,
// grey when it cannot.
void miniCard(const Canvas& c, double x, double y, Suit suit, bool available, double pipX, double pipY) {
    cairo_t* cr = c.cr();
    if (available) {
        c.roundedRect(x - 1, y - 1, MINI_WIDTH + 2, MINI_HEIGHT + 2, 3.5);
        fillWith(c, GLOW);
    }
    c.roundedRect(x, y, MINI_WIDTH, MINI_HEIGHT, 2.5);
    fillWith(c, available ? Colour{250, 248, 240} : Colour{128, 130, 134});
    c.roundedRect(x + 0.5, y + 0.5, MINI_WIDTH - 1, MINI_HEIGHT - 1, 2.5);
    c.setColour(available ? Colour{60, 52, 40} : Colour{70, 72, 78});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    suitPath(cr, suit, x + pipX, y + pipY, 11);
    const Colour pip = !available        ? Colour{92, 94, 100}
                       : isRedSuit(suit) ? Colour{204, 18, 34}
                                         : Colour{0, 0, 0};
    fillWith(c, pip);
}

// The column or the row of the cross as three cards in a line, the middle one (the cross's centre,
// part of both lines) on top, each end card's pip in the part of it that shows. Cel 0 the line
// cannot be named, 1 it can; cels 2 and 3, shown only before the panel first opens, repeat them.
ArtPicture crossLine(int number, const char* name, bool column, PaletteMatcher& matcher) {
    const int w = column ? COLUMN_WIDTH : ROW_WIDTH, h = column ? COLUMN_HEIGHT : ROW_HEIGHT;
    const Suit suits[3] = {Suit::Hearts, Suit::Spades, Suit::Diamonds};
    const double step = column ? 16 : 18;
    std::vector<Image8> cels;
    for (bool available : {false, true}) {
        Canvas c(w, h);
        for (int k : {0, 2, 1}) {
            const double along = k == 1 ? 0.5 : k == 0 ? 0.28 : 0.74; // where the pip sits along the line
            if (column)
                miniCard(c, 4, 1.5 + k * step, suits[k], available, MINI_WIDTH / 2, MINI_HEIGHT * along);
            else
                miniCard(c, 1.5 + k * step, 3, suits[k], available, MINI_WIDTH * along, MINI_HEIGHT / 2);
        }
        cels.push_back(c.toSprite(matcher, EDGE, 0.0f));
    }
    cels.push_back(cels[0]);
    cels.push_back(cels[1]);
    return withCels(number, name, std::move(cels));
}

// High, Low and Both beside their radios; the two lines of the cross on a recessed board with their
// radios and names under them; OK and Help along the bottom.
Image8 declarePanel(const PanelPainter& p) {
    return p.panelPicture(
        DECLARE_WIDTH, DECLARE_HEIGHT, [&](const Canvas& c) { p.field(c, 12, 99, 146, 102); },
        [&](Image8& image) {
            p.title(image, "Declare");
            p.print(image, CAPTION_FONT, 28, 31, 60, 15, LEFT, "High");
            p.print(image, CAPTION_FONT, 28, 51, 60, 15, LEFT, "Low");
            p.print(image, CAPTION_FONT, 28, 71, 90, 15, LEFT, "Both ways");
            p.print(image, CAPTION_FONT, 12, 86, 146, 13, LEFT_TOP, "Line for both ways");
            const int columnCentre = COLUMN_RADIO_X + RADIO_SIZE / 2,
                      rowCentre = ROW_RADIO_X + RADIO_SIZE / 2;
            p.print(image, CAPTION_FONT, columnCentre - 30, LINE_RADIO_Y + RADIO_SIZE, 61, 15, CENTRED,
                    "Column");
            p.print(image, CAPTION_FONT, rowCentre - 30, LINE_RADIO_Y + RADIO_SIZE, 61, 15, CENTRED, "Row");
        });
}

// ---- dealer's choice panel -----------------------------------------------------------------------

// The condensed font and a pixel between radio and name: the longest game's name, 135 pixels, then
// ends its ink inside its radio's 150-pixel hit area.
constexpr int GAME_FONT = 12;
constexpr int NAME_X = CHOICE_X + RADIO_SIZE + 1, NAME_WIDTH = 135;

// The fifteen games beside their radios on one recessed list, grouped by family (board, stud,
// draw) by fine rules in the gaps between the rows.
Image8 dealersChoicePanel(const PanelPainter& p) {
    const int listTop = CHOICE_TOP - 3, listBottom = CHOICE_TOP + 15 * CHOICE_PITCH + 3;
    return p.panelPicture(
        CHOICE_WIDTH, CHOICE_HEIGHT,
        [&](const Canvas& c) {
            p.field(c, CHOICE_X - 4, listTop, CHOICE_WIDTH - 2 * (CHOICE_X - 4), listBottom - listTop);
            for (int row : {5, 12})
                p.fill(c, CHOICE_X, CHOICE_TOP + CHOICE_PITCH * row - 1, CHOICE_WIDTH - 2 * CHOICE_X, 1,
                       p.slate(5));
        },
        [&](Image8& image) {
            p.title(image, "Dealer's Choice");
            for (int i = 0; i < 15; ++i)
                p.print(image, GAME_FONT, NAME_X, CHOICE_TOP + CHOICE_PITCH * i, NAME_WIDTH, RADIO_SIZE, LEFT,
                        DEALERS_CHOICE_GAMES[i]);
        });
}

} // namespace

void addPlayPanelPictures(std::vector<ArtPicture>& pictures, PaletteMatcher& matcher,
                          const std::vector<FontResource>& fonts) {
    const PanelPainter p(matcher, fonts);
    // Plain under the call and raise labels, which print over them; worded otherwise.
    auto actionKey = [](const char* word, KeyFinish finish = KeyFinish::Walnut) {
        return KeySpec{
            .width = ACTION_KEY_WIDTH, .height = ACTION_KEY_HEIGHT, .label = word, .finish = finish};
    };

    pictures.push_back(picture(2105, "Draw card placeholder", cardPlaceholder(p)));

    pictures.push_back(picture(3300, "Action panel", actionPanel(p)));
    pictures.push_back(keyPicture(p, 3301, "Call", actionKey(""), 2));
    pictures.push_back(keyPicture(p, 3302, "Check", actionKey("Check"), 2));
    pictures.push_back(keyPicture(p, 3303, "Raise", actionKey(""), 3));
    pictures.push_back(keyPicture(p, 3304, "Open", actionKey("", KeyFinish::Baize), 3));
    pictures.push_back(keyPicture(p, 3305, "Fold", actionKey("Fold", KeyFinish::Mahogany), 2));
    pictures.push_back(keyPicture(p, 3306, "Action help", actionKey("Help"), 3));
    pictures.push_back(picture(3307, "Advice frame", keyAdviceFrame(matcher)));
    pictures.push_back(picture(3308, "Radio advice frame", radioAdviceFrame(matcher)));

    pictures.push_back(picture(3330, "Match-pot panel", matchPotPanel(p)));
    pictures.push_back(keyPicture(p, 3331, "Match", actionKey("Match"), 2));

    addBetPanelPictures(pictures, p);

    pictures.push_back(picture(3800, "Discard mark", discardMark(matcher)));
    pictures.push_back(picture(3802, "Draw panel", drawPanel(p)));
    pictures.push_back(picture(3806, "Dealer's choice panel", dealersChoicePanel(p)));
    pictures.push_back(crossLine(3815, "Cross column", true, matcher));
    pictures.push_back(picture(3816, "Declare panel", declarePanel(p)));
    pictures.push_back(crossLine(3817, "Cross row", false, matcher));
}

} // namespace assets
