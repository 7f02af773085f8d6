/*
 * Draws the card faces and card backs with Cairo and returns them as palette-mapped sprites.
 * addCardPictures runs through suits, faces, sets and backs, calling drawCardFace and
 * drawCardBack, and appends the results to the picture list. A face is paper, then its two corner
 * indices, then an ace, number pips or a court figure. A back starts as a point function sampled
 * onto a smaller field canvas, gets its decoration there, and is then clipped onto the paper. The
 * helpers share the Cairo context's current path, source colour and transform, so shapes are built
 * first and coloured after, and later drawing covers earlier drawing.
 */
#include "assets/CardArt.h"

#include "assets/Canvas.h"
#include "assets/Noise.h"
#include "assets/PaletteMatcher.h"
#include "assets/SuitShape.h"
#include "assets/TextFace.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace assets {

namespace {

constexpr double CORNER_RADIUS = 3.5;

// These are drawing colours with channels from 0 to 255. The palette comes in only when toSprite
// maps the finished picture, so a shade here need not be a palette entry.
const Colour PAPER{250, 248, 240};
const Colour EDGE{96, 94, 92};    // the thin line round every card
const Colour OUTLINE{40, 36, 34}; // what the sprite's anti-aliased rim blends toward
const Colour RED{204, 18, 34};
const Colour BLACK{0, 0, 0};
const Colour GOLD{226, 180, 40};
const Colour GOLD_DARK{150, 110, 20};
const Colour ROYAL_BLUE{36, 64, 150};
const Colour COURT_RED{196, 28, 38};
const Colour SKIN{240, 198, 172};
const Colour CREAM{246, 234, 196};

Colour suitColour(Suit suit) {
    return isRedSuit(suit) ? RED : BLACK;
}

// cairo_fill uses up the current path, so the next shape starts from nothing. Shapes added since
// the last fill or stroke are coloured together, which callers use to fill several pieces in one
// call.
void fillPath(const Canvas& canvas, const Colour& colour) {
    canvas.setColour(colour);
    cairo_fill(canvas.cr());
}

// The card's paper: a rounded rectangle with a thin grey edge.
void paper(const Canvas& canvas) {
    // The outline runs through the middle of the outermost pixels. A line one pixel wide centred
    // on 0.5 covers exactly 0 to 1, so the edge is neither cut off nor smeared over two pixels.
    canvas.roundedRect(0.5, 0.5, CARD_WIDTH - 1, CARD_HEIGHT - 1, CORNER_RADIUS);
    canvas.setColour(PAPER);
    // Preserving the path lets the stroke below follow the same outline. The stroke comes second
    // so that the paper does not cover its inner half.
    cairo_fill_preserve(canvas.cr());
    canvas.setColour(EDGE);
    cairo_set_line_width(canvas.cr(), 1.0);
    cairo_stroke(canvas.cr());
}

// Runs a drawing once as it stands and once turned half round the card's centre, as cards are printed.
void bothWays(const Canvas& canvas, const std::function<void()>& draw) {
    // The callback runs twice, so it has to give the same drawing each time and leave the
    // transform, clip and path as it found them. Nothing is saved around this first run, so a
    // leftover clip would also limit the second.
    draw();
    cairo_save(canvas.cr());
    // Translating before rotating sends a point (x, y) to (CARD_WIDTH - x, CARD_HEIGHT - y). An
    // index drawn at (6.5, 16.2) therefore lands the same distances in from the bottom right
    // corner.
    cairo_translate(canvas.cr(), CARD_WIDTH, CARD_HEIGHT);
    cairo_rotate(canvas.cr(), M_PI);
    draw();
    cairo_restore(canvas.cr());
}

// The face index must be 0 to 12, as it goes straight into the table.
const char* rankText(int face) {
    // The rank shown in a card's corner, by face index (ace first).
    static const char* const texts[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return texts[face];
}

// Rank over suit in the top-left strip that stays visible when the cards are fanned.
void cornerIndex(const Canvas& canvas, const TextFace& font, Suit suit, int face) {
    cairo_t* cr = canvas.cr();
    const std::string text = rankText(face);
    const double centreX = 6.8;
    // Every rank is fitted into the same box, from the cap line to the baseline: "J" and "Q" would
    // otherwise hang below it, and "10" would be too wide for the strip.
    const double top = 2.2, bottom = 10.8, widest = 10.6;
    // The extents below are measured in the context's current font, so the font has to be selected
    // first.
    font.use(canvas, 11.0);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // The height is stretched or shrunk to exactly 8.6, while the width is only ever shrunk. A
    // text 12 wide gets sx = 10.6 / 12, about 0.88, and one 7 wide keeps its width.
    double sy = (bottom - top) / e.height;
    double sx = std::min(1.0, widest / e.width);
    cairo_save(cr);
    // The bearings say where the ink starts relative to the text origin, so subtracting them after
    // scaling centres the ink itself on centreX. With a y bearing of -8 and a height of 8, sy is
    // 1.075 and the origin falls at 2.2 + 8.6 = 10.8, the bottom of the box.
    cairo_translate(cr, centreX - (e.x_bearing + e.width / 2) * sx, top - e.y_bearing * sy);
    cairo_scale(cr, sx, sy);
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, text.c_str());
    // The path keeps its stretched shape after the restore, because Cairo transforms points as
    // they are added. The suit below is then placed in plain card coordinates again.
    cairo_restore(cr);
    fillPath(canvas, suitColour(suit));
    suitPath(cr, suit, 6.5, 16.2, 8.0);
    fillPath(canvas, suitColour(suit));
}

// Pip centres of the number cards, in the classic arrangements; pips below the middle are printed
// upside down.
struct Pip {
    double x, y;
};

// Handles counts 2 to 10 and returns an empty list for others. The ace and the courts have their
// own drawing functions.
std::vector<Pip> pipLayout(int count) {
    // Columns on pixel centres, so that the narrow stems of spades and clubs come out solid.
    const double l = 19.5, c = 27.5, r = 35.5, top = 12.0, bottom = 60.0, mid = 36.0;
    // With top and bottom these give rows at 12, 28, 44 and 60, evenly 16 apart and symmetrical
    // about the middle at 36.
    const double q1 = 28.0, q2 = 44.0; // the inner rows of four-row columns
    std::vector<Pip> pips;
    auto pair = [&](double y) {
        pips.push_back({l, y});
        pips.push_back({r, y});
    };
    switch (count) {
    case 2:
        pips = {{c, top}, {c, bottom}};
        break;
    case 3:
        pips = {{c, top}, {c, mid}, {c, bottom}};
        break;
    case 4:
    case 5:
        pair(top);
        pair(bottom);
        if (count == 5)
            pips.push_back({c, mid});
        break;
    case 6:
    case 7:
    case 8:
        pair(top);
        pair(mid);
        pair(bottom);
        // The seventh pip sits halfway between the top and middle rows, at 24, and the eighth
        // mirrors it at 48. A seven is therefore not the same when turned round.
        if (count >= 7)
            pips.push_back({c, 24.0});
        if (count == 8)
            pips.push_back({c, 48.0});
        break;
    case 9:
    case 10:
        pair(top);
        pair(q1);
        pair(q2);
        pair(bottom);
        if (count == 9)
            pips.push_back({c, mid});
        else {
            // Each centre pip lies halfway between two rows: 20 between 12 and 28, and 52 between
            // 44 and 60.
            pips.push_back({c, 20.0});
            pips.push_back({c, 52.0});
        }
        break;
    default:
        break;
    }
    return pips;
}

void numberPips(const Canvas& canvas, Suit suit, int count) {
    cairo_t* cr = canvas.cr();
    // Nine and ten have rows 16 apart instead of the 24 of six to eight, so their pips are a
    // little smaller.
    const double size = count >= 9 ? 9.5 : 10.5;
    for (const Pip& p : pipLayout(count)) {
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        // The margin of 0.1 keeps a pip lying on the middle line upright, so only those clearly
        // below it are turned. Rotation comes after the translation, which makes the pip turn
        // about its own centre.
        if (p.y > CARD_HEIGHT / 2.0 + 0.1)
            cairo_rotate(cr, M_PI);
        suitPath(cr, suit, 0, 0, size);
        cairo_restore(cr);
    }
    // The loop only collects outlines, and restoring the transform does not drop them, so one fill
    // colours every pip.
    fillPath(canvas, suitColour(suit));
}

void acePip(const Canvas& canvas, Suit suit) {
    cairo_t* cr = canvas.cr();
    if (suit == Suit::Spades) {
        // The ace of spades is the deck's show card: a large spade ringed in gold with an inner line.
        cairo_new_path(cr);
        cairo_arc(cr, 27.5, 36, 16.5, 0, 2 * M_PI);
        canvas.setColour(GOLD_DARK);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        // The stroke above emptied the path. Without that, cairo_arc would join this ring to the
        // end of the last one with a straight line.
        cairo_arc(cr, 27.5, 36, 14.5, 0, 2 * M_PI);
        canvas.setColour(GOLD);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        // The solid spade goes over the rings' middle first. A smaller outline in the paper colour
        // is then stroked inside it, raised by 0.6, which gives the inner line.
        suitPath(cr, suit, 27.5, 36, 24);
        fillPath(canvas, BLACK);
        suitPath(cr, suit, 27.5, 35.4, 17);
        canvas.setColour(PAPER);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        return;
    }
    suitPath(cr, suit, 27.5, 36, 20);
    fillPath(canvas, suitColour(suit));
}

// ---- court cards ---------------------------------------------------------------------------------

// The upper half of a court figure inside the frame (x 13.5-41.5, y 6.5-36); the lower half is the
// same turned round. A bold, simple figure: robe, head, hair, headwear and a prop in one hand.
void courtHalf(const Canvas& canvas, Suit suit, int face) {
    cairo_t* cr = canvas.cr();
    const bool red = isRedSuit(suit);
    // Any face that is neither 11 nor 12 is drawn as a jack, so callers pass 10 to 12 only.
    const bool king = face == 12, queen = face == 11;
    // The jack wears the colours the other way round, so the three courts differ at a glance.
    const bool suitRobe = red != (face == 10);
    // A red king or queen gets a red robe with blue trim and a black one the reverse. The jack
    // flips this: a red jack wears blue and a black jack red.
    const Colour robe = suitRobe ? COURT_RED : ROYAL_BLUE;
    const Colour trim = suitRobe ? ROYAL_BLUE : COURT_RED;
    const Colour hair = king ? Colour{110, 74, 44} : queen ? Colour{200, 150, 60} : Colour{90, 52, 24};
    const Colour steel{200, 206, 214};
    // Face, hair and headwear are placed relative to this height, but the neck is fixed at 21.5 to
    // 25. The head reaches down to 17.6 + 5.3 = 22.9 and overlaps the neck, an overlap that must
    // survive if the head is moved.
    const double headY = 17.6;

    cairo_save(cr);
    // The clip spans x 14 to 41 and y 7 to 36. The sides and top stop at the inner edge of the
    // one-pixel frame line, and the bottom stops at the middle line, so robe and staff cannot run
    // into the other half.
    cairo_rectangle(cr, 14, 7, 27, 29);
    cairo_clip(cr);

    // The queen's hair falls behind her shoulders.
    if (queen) {
        canvas.roundedRect(21.6, 13, 11.8, 14, 4);
        fillPath(canvas, hair);
    }
    // Robe: square shoulders, straight sides down to the middle line.
    cairo_move_to(cr, 16, 36);
    cairo_line_to(cr, 16, 30);
    cairo_curve_to(cr, 16, 26.6, 19, 25.4, 23, 25);
    cairo_line_to(cr, 32, 25);
    cairo_curve_to(cr, 36, 25.4, 39, 26.6, 39, 30);
    cairo_line_to(cr, 39, 36);
    cairo_close_path(cr);
    fillPath(canvas, robe);
    // Gold trims down the robe, a front panel and a V collar.
    cairo_rectangle(cr, 19.6, 28, 1.2, 8);
    cairo_rectangle(cr, 34.2, 28, 1.2, 8);
    fillPath(canvas, GOLD);
    cairo_rectangle(cr, 25.4, 27.5, 4.2, 8.5);
    fillPath(canvas, king ? PAPER : trim);
    if (king) // ermine spots
        for (double y : {29.0, 32.5}) {
            cairo_rectangle(cr, 27, y, 1.1, 1.4);
            fillPath(canvas, BLACK);
        }
    else
        for (double y : {29.0, 32.5}) {
            canvas.ellipse(27.5, y + 0.6, 0.8, 0.8);
            fillPath(canvas, GOLD);
        }
    // The collar comes after the front panel and covers its top, since its point reaches down to
    // 29 while the panel starts at 27.5.
    cairo_move_to(cr, 22.5, 25);
    cairo_line_to(cr, 27.5, 29);
    cairo_line_to(cr, 32.5, 25);
    cairo_line_to(cr, 30.6, 24.4);
    cairo_line_to(cr, 27.5, 26.6);
    cairo_line_to(cr, 24.4, 24.4);
    cairo_close_path(cr);
    fillPath(canvas, GOLD);

    // Neck and head.
    cairo_rectangle(cr, 26, 21.5, 3, 3.5);
    fillPath(canvas, SKIN);
    canvas.ellipse(27.5, headY, 4.7, 5.3);
    fillPath(canvas, SKIN);

    // Hair, and the king's beard.
    if (king) {
        // Two curves share their end points, the second running back along a shallower bend, so
        // the area between them is a crescent. At its middle the beard covers about 2.45 to 6.2
        // below headY. The queen's and jack's hair are built the same way, bending upward.
        cairo_move_to(cr, 22.8, headY + 0.2);
        cairo_curve_to(cr, 22.8, headY + 8.2, 32.2, headY + 8.2, 32.2, headY + 0.2);
        cairo_curve_to(cr, 30.5, headY + 3.2, 24.5, headY + 3.2, 22.8, headY + 0.2);
        fillPath(canvas, Colour{236, 232, 224});
        cairo_rectangle(cr, 22.6, headY - 4.5, 1.7, 5);
        cairo_rectangle(cr, 30.7, headY - 4.5, 1.7, 5);
        fillPath(canvas, hair);
    } else if (queen) {
        cairo_move_to(cr, 22.8, headY + 1);
        cairo_curve_to(cr, 22.2, headY - 6.5, 32.8, headY - 6.5, 32.2, headY + 1);
        cairo_curve_to(cr, 30.8, headY - 2.8, 24.2, headY - 2.8, 22.8, headY + 1);
        fillPath(canvas, hair);
    } else {
        cairo_move_to(cr, 22.8, headY);
        cairo_curve_to(cr, 22.6, headY - 6, 32.4, headY - 6, 32.2, headY);
        cairo_curve_to(cr, 31, headY - 2.4, 24, headY - 2.4, 22.8, headY);
        fillPath(canvas, hair);
    }
    // Eyes, brows and mouth.
    cairo_rectangle(cr, 25.2, headY - 0.6, 1.2, 1.3);
    cairo_rectangle(cr, 28.6, headY - 0.6, 1.2, 1.3);
    fillPath(canvas, Colour{30, 24, 20});
    // The mouth would lie 2.8 to 3.7 below headY, which is inside the king's beard, so he gets
    // none.
    if (!king) {
        cairo_rectangle(cr, 26.6, headY + 2.8, 1.8, 0.9);
        fillPath(canvas, Colour{190, 50, 60});
    }

    // Headwear.
    if (king) { // a tall crown with three points and a jewel
        cairo_move_to(cr, 22.4, headY - 3.6);
        cairo_line_to(cr, 22.4, headY - 9.6);
        cairo_line_to(cr, 25, headY - 6.8);
        cairo_line_to(cr, 27.5, headY - 10.4);
        cairo_line_to(cr, 30, headY - 6.8);
        cairo_line_to(cr, 32.6, headY - 9.6);
        cairo_line_to(cr, 32.6, headY - 3.6);
        cairo_close_path(cr);
        fillPath(canvas, GOLD);
        cairo_rectangle(cr, 22.4, headY - 5.2, 10.2, 1.6);
        fillPath(canvas, GOLD_DARK);
        canvas.ellipse(27.5, headY - 6.4, 1.0, 1.0);
        fillPath(canvas, trim);
    } else if (queen) { // a low crown with round tips
        cairo_rectangle(cr, 23.2, headY - 6.6, 8.6, 2.8);
        fillPath(canvas, GOLD);
        for (double x : {24.0, 27.5, 31.0})
            canvas.ellipse(x, headY - 7.4, 1.2, 1.2);
        fillPath(canvas, GOLD);
        canvas.ellipse(27.5, headY - 5.2, 0.9, 0.9);
        fillPath(canvas, trim);
    } else { // the jack's cap, with a feather
        cairo_move_to(cr, 22.2, headY - 3.2);
        cairo_curve_to(cr, 21.8, headY - 9.6, 33.6, headY - 10, 33.2, headY - 3.8);
        cairo_close_path(cr);
        fillPath(canvas, trim);
        cairo_rectangle(cr, 22.2, headY - 4.4, 11, 1.5);
        fillPath(canvas, GOLD);
        cairo_move_to(cr, 31.5, headY - 6.5);
        cairo_curve_to(cr, 34.5, headY - 9.5, 37, headY - 10, 39.5, headY - 9.6);
        cairo_curve_to(cr, 37, headY - 8, 34.6, headY - 6.2, 32.2, headY - 5);
        cairo_close_path(cr);
        fillPath(canvas, CREAM);
        // The feather's shaft is an open curve and is stroked, not filled. It follows the feather
        // so that it shows on top.
        cairo_move_to(cr, 32, headY - 5.8);
        cairo_curve_to(cr, 34.5, headY - 8, 36.5, headY - 8.8, 39, headY - 9.4);
        canvas.setColour(Colour{170, 150, 110});
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
    }

    // The prop and the hand that holds it: the king's sword, the queen's flower, the jack's staff.
    double handX = king ? 35.6 : 19.4;
    if (king) {
        cairo_rectangle(cr, 34.9, 8, 1.6, 21);
        fillPath(canvas, steel);
        cairo_rectangle(cr, 35.5, 8, 0.5, 21);
        fillPath(canvas, Colour{140, 146, 156});
        cairo_rectangle(cr, 33, 27.8, 5.4, 1.5);
        fillPath(canvas, GOLD_DARK);
    } else if (queen) {
        cairo_rectangle(cr, 19, 21, 0.9, 10);
        fillPath(canvas, Colour{30, 116, 62});
        canvas.ellipse(17.8, 25, 1.6, 0.8);
        fillPath(canvas, Colour{30, 116, 62});
        for (int petal = 0; petal < 5; ++petal) {
            double a = petal * 2 * M_PI / 5;
            // Five circles of radius 1.3 sit 72 degrees apart, 1.5 from the centre. Neighbouring
            // centres are about 1.76 apart, less than a diameter, so the petals merge into one
            // blossom when filled together.
            canvas.ellipse(19.45 + 1.5 * std::cos(a), 19.5 + 1.5 * std::sin(a), 1.3, 1.3);
        }
        fillPath(canvas, trim);
        canvas.ellipse(19.45, 19.5, 0.9, 0.9);
        fillPath(canvas, GOLD);
    } else {
        cairo_rectangle(cr, 18.7, 10, 1.3, 26);
        fillPath(canvas, Colour{130, 90, 44});
        cairo_move_to(cr, 19.35, 7.4);
        cairo_line_to(cr, 21.4, 11.5);
        cairo_line_to(cr, 17.3, 11.5);
        cairo_close_path(cr);
        fillPath(canvas, steel);
    }
    // Drawn after the prop, the hand covers part of the queen's stem and the jack's staff and
    // seems to grip them. The king's hand starts at 29.4, just under the sword's guard, which ends
    // at 29.3.
    canvas.ellipse(handX, 31, 1.8, 1.6);
    fillPath(canvas, SKIN);
    // This also lifts the clip, which matters beyond this half: bothWays draws the turned half
    // next, and a clip still limited to the upper half would leave it blank.
    cairo_restore(cr);

    // The suit in the frame's corner, on the side away from the prop.
    suitPath(cr, suit, king ? 17.8 : 37.2, 11.2, 6.0);
    fillPath(canvas, suitColour(suit));
}

void courtFigure(const Canvas& canvas, Suit suit, int face) {
    cairo_t* cr = canvas.cr();
    // This rectangle is centred on (27.5, 36). bothWays turns about the card's centre, so the two
    // centres have to agree for the halves to meet at the middle line. The same rectangle is
    // stroked last, over the edges of panel and figures.
    cairo_rectangle(cr, 13.5, 6.5, 28, 59);
    fillPath(canvas, CREAM);
    bothWays(canvas, [&] { courtHalf(canvas, suit, face); });
    // The frame.
    cairo_rectangle(cr, 13.5, 6.5, 28, 59);
    canvas.setColour(suitColour(suit));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

// ---- backs ---------------------------------------------------------------------------------------

// The printed area of a back: the card less a 3-pixel paper margin.
constexpr int BACK_MARGIN = 3;
// The field size follows from the card size and the margin, and drawCardBack uses the same margin
// to place the field. Changing BACK_MARGIN therefore keeps size and position in step.
constexpr int FIELD_WIDTH = CARD_WIDTH - 2 * BACK_MARGIN;
constexpr int FIELD_HEIGHT = CARD_HEIGHT - 2 * BACK_MARGIN;
// Dividing by a float keeps the half when the size is odd, so patterns measured from here are
// symmetrical about the true middle.
constexpr float FIELD_CX = FIELD_WIDTH / 2.0f;
constexpr float FIELD_CY = FIELD_HEIGHT / 2.0f;

using Pattern = std::function<Colour(float x, float y)>;

// Rounding down instead of toward zero makes -0.25 give 0.75, so patterns measured from the centre
// repeat evenly across zero.
float fract(float v) {
    return v - std::floor(v);
}

// 1 on a line of the given half width around every multiple of the spacing.
float onLine(float v, float spacing, float halfWidth) {
    // This is the distance from v to the nearest multiple of the spacing. For v = 8.6 and spacing
    // 9, the fraction is about 0.456, 0.044 short of one half, and times 9 that gives 0.4. With a
    // half width of 0.5 the point is on the line.
    float d = std::fabs(fract(v / spacing + 0.5f) - 0.5f) * spacing;
    return d < halfWidth ? 1.0f : 0.0f;
}

// Fills the field from a point function, nine samples a pixel so that fine lines come out smooth.
void shadePattern(Canvas& field, const Pattern& pattern) {
    field.shade([&](int x, int y) {
        Colour sum{};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                // Samples fall at 1/6, 1/2 and 5/6 of the pixel in both directions, so they are
                // evenly spaced across pixel borders too.
                Colour c = pattern(x + (i + 0.5f) / 3.0f, y + (j + 0.5f) / 3.0f);
                sum = Colour{sum.r + c.r, sum.g + c.g, sum.b + c.b};
            }
        // The mean turns hard edges into partial cover: a pixel with three of its nine samples on
        // a line takes one third of the line's colour.
        return scaleColour(sum, 1.0f / 9.0f);
    });
}

// The clamp keeps the mix between the two colours whatever strength a pattern passes.
Colour pick(const Colour& off, const Colour& on, float t) {
    return mixColour(off, on, std::clamp(t, 0.0f, 1.0f));
}

// Classic lattice: a crisp one-pixel diamond net on a strong ground, a small diamond in every mesh.
// Worked out on whole pixels: a net this fine would blur if it were anti-aliased.
Pattern lattice(Colour ground, Colour ink, bool dots) {
    return [=](float x, float y) {
        // Rounding down gives all nine samples of a pixel the same answer, so the averaging in
        // shadePattern leaves the net unblurred.
        int ix = int(std::floor(x)), iy = int(std::floor(y));
        const int mesh = 8;
        // a and b count pixels along the two diagonals. ix - iy can be negative, and the remainder
        // in C++ keeps the sign, so the mesh is added and the remainder taken again: -3 becomes 5,
        // not -3.
        int a = ((ix + iy) % mesh + mesh) % mesh, b = ((ix - iy) % mesh + mesh) % mesh;
        bool line = a == 0 || b == 0;
        // a and b are both even or both odd, since their sum is 2 * ix up to multiples of 8.
        // Within one step of (4, 4) that leaves (4, 4), (3, 3), (3, 5), (5, 3) and (5, 5), which
        // are a pixel and its four direct neighbours.
        bool dot = dots && std::abs(a - mesh / 2) <= 1 && std::abs(b - mesh / 2) <= 1 && (a + b) % 2 == 0;
        return line || dot ? ink : ground;
    };
}

Pattern crosshatch(Colour ground, Colour ink) {
    return [=](float x, float y) {
        // x + y and x - y are constant along the two diagonals. A spacing of 3 in them is about
        // 2.1 pixels measured across the lines.
        float line = std::max(onLine(x + y, 3.0f, 0.45f), onLine(x - y, 3.0f, 0.45f));
        return pick(ground, ink, line * 0.35f);
    };
}

Pattern pinstripes(Colour ground, Colour ink) {
    // Measuring from the centre puts one stripe on the middle line and the rest evenly on both
    // sides.
    return [=](float x, float) { return pick(ground, ink, onLine(x - FIELD_CX, 3.5f, 0.3f) * 0.55f); };
}

Pattern chevrons(Colour a, Colour b) {
    return [=](float x, float y) {
        // The added term is the distance to the nearest multiple of 12 from the centre line, so it
        // climbs from 0 to 6 and falls back. Bands of equal v thus zigzag at 45 degrees.
        float v = y + std::fabs(fract((x - FIELD_CX) / 12.0f + 0.5f) - 0.5f) * 12.0f;
        // Bands are 4 units high. At y = 0 the centre has v = 0 and colour a, and 6 units to the
        // side v = 6 gives band 1 and colour b.
        return int(std::floor(v / 4.0f)) % 2 == 0 ? a : b;
    };
}

Pattern harlequin(Colour a, Colour b, Colour line) {
    return [=](float x, float y) {
        // u and v grow along the two slanted directions, and whole numbers of either are the
        // dividing lines. One cell between them is a diamond 8 wide and 11 high.
        float u = (x - FIELD_CX) / 8.0f + (y - FIELD_CY) / 11.0f;
        float v = (x - FIELD_CX) / 8.0f - (y - FIELD_CY) / 11.0f;
        // Masking the lowest bit gives 0 or 1 for negative sums too, so the colours keep
        // alternating left of and above the centre.
        int parity = (int(std::floor(u)) + int(std::floor(v))) & 1;
        float edge = std::max(onLine(u, 1.0f, 0.06f), onLine(v, 1.0f, 0.06f));
        return pick(parity ? a : b, line, edge);
    };
}

Pattern honeycomb(Colour ground, Colour cell, Colour line) {
    return [=](float x, float y) {
        // s is the side of a hexagon. w, the root of 3 times s, is its width of about 8.66 and the
        // step between columns, and h is the vertical step within one lattice.
        const float s = 5.0f, w = 1.7320508f * s, h = 3.0f * s;
        float px = x - FIELD_CX, py = y - FIELD_CY;
        // Nearest centre of the two interleaved lattices of a pointy-top hexagon grid.
        float best = 1e9f, bx = 0, by = 0;
        for (int k = 0; k < 2; ++k) {
            float ox = k * w / 2, oy = k * h / 2;
            // Each pass rounds to the nearest centre of one lattice, the second being shifted by
            // half a step both ways. The closer of the two is the hexagon that holds the point.
            float cx = std::round((px - ox) / w) * w + ox, cy = std::round((py - oy) / h) * h + oy;
            float d = std::hypot(px - cx, py - cy);
            if (d < best)
                best = d, bx = px - cx, by = py - cy;
        }
        // The three terms measure the offset toward the three pairs of sides, so the largest
        // reaches w / 2 exactly on the border. An offset of (4, 0) gives 4, which is past 4.33 -
        // 0.7 and so lies on the line.
        float dist = std::max(
            {std::fabs(bx), std::fabs(bx * 0.5f + by * 0.8660254f), std::fabs(bx * 0.5f - by * 0.8660254f)});
        float apothem = w / 2;
        if (dist > apothem - 0.7f)
            return line;
        // The colour shifts from cell at the centre toward ground, reaching about half ground
        // where the line begins.
        return pick(cell, ground, dist / apothem * 0.6f);
    };
}

Pattern scales(Colour dark, Colour light) {
    return [=](float x, float y) {
        const float r = 7.0f, rowStep = 5.0f;
        // The scale drawn last (the lowest row that covers the point) is the one that shows.
        int row = int(std::floor(y / rowStep)) + 2;
        // Rows are tried from the lowest upward and the first hit wins. For y = 12 the search
        // starts at row 4, whose centre line at 13 is still below the point. Row 3 has its centre
        // line at 8 and takes the point if it is within 7 of a scale's centre.
        for (; row >= int(std::floor(y / rowStep)) - 2; --row) {
            float cy = row * rowStep - r;
            // Odd rows are shifted by half a scale, so each scale hangs over the join between two
            // in the row above.
            float offset = (row & 1) ? r : 0.0f;
            float cx = std::round((x - offset) / (2 * r)) * (2 * r) + offset;
            float d = std::hypot(x - cx, y - cy);
            if (d < r && y >= cy) {
                float rim = d > r - 1.0f ? 1.0f : 0.0f;
                return pick(mixColour(light, dark, d / r * 0.8f), Colour{14, 20, 48}, rim);
            }
        }
        // Points between the round lower edges that no scale reaches keep the dark colour.
        return dark;
    };
}

Pattern concentric(Colour a, Colour b) {
    return [=](float x, float y) {
        // The larger of the two distances makes the rings rectangular. Height counts only 0.74, so
        // a ring 2.6 wide at the sides is about 3.5 high at top and bottom.
        float d = std::max(std::fabs(x - FIELD_CX), std::fabs(y - FIELD_CY) * 0.74f);
        return int(std::floor(d / 2.6f)) % 2 == 0 ? a : b;
    };
}

Pattern nightSky(uint32_t seed) {
    // The closure below captures the noise by value, so the returned pattern stays usable after
    // this function has ended.
    Noise noise(seed);
    return [=](float x, float y) {
        Colour sky = mixColour(Colour{8, 12, 40}, Colour{40, 70, 140}, y / FIELD_HEIGHT);
        // Whole pixel coordinates give all nine samples the same grain, so a star fills its pixel
        // at full strength. Above the threshold the excess times 40 sets the brightness: a grain
        // of 0.99 mixes in 0.6 of the star colour.
        float star = noise.grain(int(x), int(y));
        if (star > 0.975f)
            return mixColour(sky, Colour{255, 250, 220}, (star - 0.975f) * 40.0f);
        // Rolling hills along the bottom.
        float hill = FIELD_HEIGHT - 9.0f - 3.0f * std::sin(x * 0.16f) - 2.0f * std::sin(x * 0.37f + 1.0f);
        if (y > hill)
            return Colour{14, 30, 24};
        return sky;
    };
}

Pattern waves() {
    return [](float x, float y) {
        const Colour blues[3] = {{20, 60, 120}, {30, 110, 150}, {16, 40, 90}};
        // Bands are tried from the top, and the first whose lower edge is below the point takes
        // it, so an upper wave overlaps the one under it. At x = 0 the first band starts at 0: y =
        // 0.5 is foam and y = 3 is darkened by 0.3.
        for (int band = 0; band < 16; ++band) {
            float top = band * 5.0f + 2.2f * std::sin(x * 0.42f + band * 1.7f);
            if (y < top + 5.0f) {
                if (y < top + 1.0f)
                    return Colour{220, 240, 245}; // foam on the crest
                return mixColour(blues[band % 3], Colour{10, 20, 50}, (y - top) / 10.0f);
            }
        }
        // Reached only below the sixteenth band, whose lower edge is never above 77.8.
        return blues[0];
    };
}

Pattern sunburst() {
    return [](float x, float y) {
        // The sun's centre lies 4 units below the field, so only the top of its disc shows and the
        // rays spread upward.
        float dx = x - FIELD_CX, dy = y - (FIELD_HEIGHT + 4.0f);
        float r = std::hypot(dx, dy);
        if (r < 18.0f)
            return mixColour(Colour{255, 240, 160}, Colour{250, 190, 50}, r / 18.0f);
        float a = std::atan2(dy, dx);
        // Angles above the centre are negative here, so odd rays leave a remainder of -1. Testing
        // against 0 handles that, where a test for 1 would not.
        bool ray = int(std::floor(a / (M_PI / 14))) % 2 == 0;
        Colour c = ray ? Colour{232, 112, 16} : Colour{250, 196, 60};
        // Brightness falls with distance from the sun: 0.8 at r = 40, and slightly above 1 close
        // to the disc.
        return scaleColour(c, 1.05f - r / 160.0f);
    };
}

Pattern mountains() {
    return [](float x, float y) {
        const Colour layers[3] = {{150, 70, 110}, {96, 40, 90}, {44, 20, 56}};
        // Nearer ridges lie lower on the card and hide the ones behind.
        for (int k = 2; k >= 0; --k) {
            // The base height drops 12 units per layer, 26, 38 and 50, and each ridge swings by up
            // to 9 around it. The nearer layers also ripple faster, and the terms in k shift the
            // waves so the ridges do not run parallel.
            float ridge = 26.0f + k * 12.0f + 6.0f * std::sin(x * (0.11f + k * 0.05f) + k * 2.1f) +
                          3.0f * std::sin(x * 0.31f + k);
            if (y > ridge)
                return layers[k];
        }
        // The sun is tested after the ridges, so any peak that reaches it hides part of it.
        float sun = std::hypot(x - 32.0f, y - 22.0f);
        if (sun < 7.0f)
            return Colour{255, 236, 170};
        // A point that gets here lies above the farthest ridge, which is never lower than 35, so
        // the mix stays below 1 without a clamp.
        Colour sky = mixColour(Colour{250, 170, 90}, Colour{230, 100, 120}, y / 40.0f);
        return mixColour(sky, Colour{255, 220, 150}, std::max(0.0f, 1.0f - sun / 16.0f) * 0.5f);
    };
}

Pattern tartan() {
    return [](float x, float y) {
        // The sett: red ground, wide green and navy bands, thin yellow lines; woven as a twill.
        auto sett = [](float v) {
            // One repeat is 24 units: 6 green, 2 red, 4 navy, 1 yellow and 11 red.
            float p = fract(v / 24.0f) * 24.0f;
            if (p < 6)
                return Colour{20, 70, 40};
            if (p < 8)
                return Colour{180, 24, 30};
            if (p < 12)
                return Colour{18, 28, 70};
            if (p < 13)
                return Colour{240, 200, 60};
            return Colour{180, 24, 30};
        };
        int ix = int(std::floor(x)), iy = int(std::floor(y));
        // Along a row two pixels show the warp and two the weft, and the next row moves the pair
        // by one, which gives the diagonal of a twill. The thread beneath still shows at 0.3, so
        // crossing bands blend and equal ones stay solid.
        bool warp = ((ix + iy) & 3) < 2;
        return mixColour(sett(warp ? x : y), sett(warp ? y : x), 0.3f);
    };
}

Pattern basketWeave(uint32_t seed) {
    Noise noise(seed);
    return [=](float x, float y) {
        const float cell = 12.0f, plank = 4.0f;
        // Cells of 12 hold three planks of 4, and neighbouring cells turn them the other way. From
        // here on, along runs with the plank and side across it, so one formula serves both
        // directions.
        int cx = int(std::floor(x / cell)), cy = int(std::floor(y / cell));
        bool across = ((cx + cy) & 1) == 0;
        float along = across ? x : y, side = across ? y : x;
        int plankIndex = int(std::floor(side / plank));
        // The noise point depends on plank, cell and direction but not on the position along the
        // plank, so a plank keeps one tone within its cell.
        float tone = 0.5f + 0.5f * noise.grain(plankIndex * 7 + cx * 13, cy * 5 + (across ? 1 : 2));
        float grain =
            0.06f * std::sin(along * 1.3f + tone * 9.0f) + 0.04f * noise.grain(int(along * 2), int(side * 3));
        Colour wood =
            mixColour(Colour{120, 66, 30}, Colour{196, 136, 76}, std::clamp(tone * 0.8f + grain, 0.0f, 1.0f));
        float gap = onLine(side, plank, 0.35f);
        float cellEdge = std::max(onLine(x, cell, 0.4f), onLine(y, cell, 0.4f));
        // The stronger of the two gaps wins instead of their sum, so a plank joint meeting a cell
        // border gets no darker than the border.
        return pick(wood, Colour{50, 26, 12}, std::max(gap * 0.6f, cellEdge * 0.8f));
    };
}

Pattern artDeco(Colour ground, Colour gold) {
    return [=](float x, float y) {
        float dx = x - FIELD_CX, dy = y - FIELD_HEIGHT;
        float r = std::hypot(dx, dy), a = std::atan2(dy, dx);
        // Rays stand 10 degrees apart and widen with distance, because the half width of 0.9 is in
        // degrees too. Within 8 units of the centre they are left out, as they would be less than
        // 1.4 units apart there.
        float ray = onLine(a * 180.0f / float(M_PI), 10.0f, 0.9f) * (r > 8 ? 1.0f : 0.0f);
        float arc = onLine(r, 9.0f, 0.5f);
        // A second set of arcs hangs from the middle of the top edge. The limit of 30 keeps those
        // at 9, 18 and 27 and stops them from covering the whole fan.
        float top =
            std::hypot(x - FIELD_CX, y) < 30.0f ? onLine(std::hypot(x - FIELD_CX, y), 9.0f, 0.5f) : 0.0f;
        return pick(ground, gold, std::max({ray * 0.9f, arc, top * 0.8f}));
    };
}

Pattern plain(Colour ground) {
    return [=](float, float) { return ground; };
}

// Decorations drawn over a field with Cairo, in field coordinates.
void medallionOfSuits(const Canvas& field, Colour ring, Colour inside) {
    cairo_t* cr = field.cr();
    // The ring is a filled ellipse with a smaller one filled over it, leaving a border about 2
    // wide.
    field.ellipse(FIELD_CX, FIELD_CY, 16, 21);
    field.setColour(ring);
    cairo_fill(cr);
    field.ellipse(FIELD_CX, FIELD_CY, 14, 19);
    field.setColour(inside);
    cairo_fill(cr);
    const Suit suits[4] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
    // Offsets from the centre, matching the order of suits: spades above, hearts to the right,
    // clubs below and diamonds to the left.
    const double places[4][2] = {{0, -9}, {7, 0}, {0, 9}, {-7, 0}};
    for (int i = 0; i < 4; ++i) {
        suitPath(cr, suits[i], FIELD_CX + places[i][0], FIELD_CY + places[i][1], 7.5);
        field.setColour(ring);
        cairo_fill(cr);
    }
}

// An eight-petalled flower in a ring, centred on the field.
void rosette(const Canvas& field, Colour ink, Colour ground) {
    cairo_t* cr = field.cr();
    field.ellipse(FIELD_CX, FIELD_CY, 15, 15);
    field.setColour(ground);
    cairo_fill_preserve(cr);
    field.setColour(ink);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int petal = 0; petal < 8; ++petal) {
        // Every petal is added above the centre and turned by its multiple of 45 degrees. The
        // restore undoes the turn before the next one but keeps the path, so the petals are filled
        // together after the loop.
        cairo_save(cr);
        cairo_translate(cr, FIELD_CX, FIELD_CY);
        cairo_rotate(cr, petal * M_PI / 4);
        field.ellipse(0, -7, 2.6, 5.6);
        cairo_restore(cr);
    }
    field.setColour(ink);
    cairo_fill(cr);
    // The petals begin 1.4 from the centre, so this disc of radius 2.6 covers their inner ends.
    cairo_arc(cr, FIELD_CX, FIELD_CY, 2.6, 0, 2 * M_PI);
    field.setColour(Colour{224, 190, 92});
    cairo_fill(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    for (int i = 0; i < 2 * points; ++i) {
        // The first vertex points straight up, as y grows downward, and the radius then alternates
        // between outer and inner. Five points make ten vertices 36 degrees apart.
        double a = -M_PI / 2 + i * M_PI / points, r = (i & 1) ? inner : outer;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void starMedallion(const Canvas& field, Colour gold, Colour ground) {
    cairo_t* cr = field.cr();
    cairo_arc(cr, FIELD_CX, FIELD_CY, 12, 0, 2 * M_PI);
    field.setColour(ground);
    cairo_fill_preserve(cr);
    field.setColour(gold);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The source is still the gold set for the ring, so the star is filled with it too.
    starPath(cr, FIELD_CX, FIELD_CY, 9, 3.8, 5);
    cairo_fill(cr);
}

void crescentMoon(const Canvas& field) {
    cairo_t* cr = field.cr();
    // Drawing in a group keeps the clearing below to the moon's own layer. Done directly on the
    // field, it would cut a transparent hole into the sky.
    cairo_push_group(cr);
    cairo_arc(cr, 33, 15, 7, 0, 2 * M_PI);
    field.setColour(Colour{250, 240, 200});
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(cr, 36, 12.5, 6, 0, 2 * M_PI);
    cairo_fill(cr);
    // Ending the group also brings back the operator in force before it, so the paint lays the
    // crescent over the sky and later drawing is not left clearing.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void cloverTiles(const Canvas& field) {
    cairo_t* cr = field.cr();
    // Rows and columns start at -1 so that clovers cut by the top and left edges are drawn as
    // well.
    for (int row = -1; row < 6; ++row)
        for (int col = -1; col < 4; ++col) {
            // Odd rows move by half the column step of 16. Row 0 starts its column 0 at x = 8.5
            // and row 1 at 16.5.
            double cx = col * 16 + (row & 1) * 8 + 8.5, cy = row * 13 + 7;
            // The stem is stroked first, so the leaves cover its upper end.
            cairo_move_to(cr, cx, cy);
            cairo_curve_to(cr, cx + 0.5, cy + 4, cx + 2, cy + 6, cx + 4, cy + 7);
            field.setColour(Colour{60, 150, 90});
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            // Four heart-shaped leaves, their points meeting in the middle.
            for (int leaf = 0; leaf < 4; ++leaf) {
                cairo_save(cr);
                cairo_translate(cr, cx, cy);
                cairo_rotate(cr, leaf * M_PI / 2 + M_PI / 4);
                suitPath(cr, Suit::Hearts, 0, -3.3, 6.6);
                cairo_restore(cr);
            }
            field.setColour((row + col) % 3 == 0 ? Colour{120, 200, 130} : Colour{70, 160, 96});
            cairo_fill(cr);
        }
}

// Suits in rows on a dark ground: dark so that a face-down card never reads as a face.
void suitTiles(const Canvas& field) {
    cairo_t* cr = field.cr();
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 4; ++col) {
            // Adding the row shifts the suits by one column per row, so equal suits lie along
            // diagonals, not in columns.
            Suit suit = Suit((row + col) % 4);
            suitPath(cr, suit, 6.5 + col * 12, 5.5 + row * 11, 7.0);
            field.setColour(isRedSuit(suit) ? Colour{224, 190, 92} : Colour{240, 232, 210});
            cairo_fill(cr);
        }
}

void chipTiles(const Canvas& field) {
    cairo_t* cr = field.cr();
    const Colour colours[4] = {{200, 30, 36}, {40, 90, 180}, {30, 30, 34}, {236, 232, 220}};
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 4; ++col) {
            // Odd rows sit 6 units to the right, half the column step, so the chips interlock.
            double cx = 6.5 + col * 12 + (row & 1) * 6 - 3, cy = 6 + row * 11;
            Colour c = colours[(row * 3 + col) % 4];
            cairo_arc(cr, cx, cy, 5, 0, 2 * M_PI);
            field.setColour(c);
            cairo_fill(cr);
            // Only the pale chip has both red and green above 200, so it gets red stripes and the
            // others get pale ones. The red chip's 200 does not pass the test.
            Colour stripe = c.r > 200 && c.g > 200 ? Colour{200, 30, 36} : Colour{245, 242, 232};
            field.setColour(stripe);
            cairo_set_line_width(cr, 1.6);
            for (int k = 0; k < 6; ++k) {
                double a = k * M_PI / 3;
                // Six short arcs 60 degrees apart form the edge marks. At radius 4.2 and 1.6 wide
                // they reach from 3.4 to 5, the rim of the chip. Each is stroked at once, since
                // arcs left in one path would be joined by lines.
                cairo_arc(cr, cx, cy, 4.2, a - 0.22, a + 0.22);
                cairo_stroke(cr);
            }
            cairo_arc(cr, cx, cy, 2.4, 0, 2 * M_PI);
            field.setColour(stripe, 0.6);
            cairo_set_line_width(cr, 0.6);
            cairo_stroke(cr);
        }
}

// A thin line just inside the field's edge, as printed backs have.
void innerFrame(const Canvas& field, Colour colour) {
    // The half-pixel inset puts the one-pixel line fully on the third pixel in from each edge.
    field.roundedRect(2.5, 2.5, FIELD_WIDTH - 5, FIELD_HEIGHT - 5, 2);
    field.setColour(colour);
    cairo_set_line_width(field.cr(), 1.0);
    cairo_stroke(field.cr());
}

// A back has two layers: the pattern, which gives a colour for any field point, and a decoration
// drawn over it with Cairo. drawCardBack tests decorate before calling it.
struct BackDesign {
    const char* name;
    Pattern pattern;
    std::function<void(const Canvas&)> decorate; // may be empty
    float diffusion = 0.0f;                      // only the soft gradients want error diffusion
};

// The closures capture their colours by value, because the returned design is used after the
// locals here are gone.
BackDesign backDesign(int set, int back) {
    const Colour paper = PAPER, gold{224, 190, 92};
    // Sets count from 1 and backs from 0, so set 3, back 2 gives 2 * 5 + 2 = 12, the sunburst. Set
    // 4, back 4 gives 19 and takes the default, as does any number outside the list.
    switch ((set - 1) * 5 + back) {
    // Set 1: the classic printed backs.
    case 0:
        return {"Red lattice", lattice(RED, paper, true), [=](const Canvas& f) { innerFrame(f, paper); }};
    case 1:
        return {"Blue lattice", lattice(Colour{44, 70, 140}, paper, true),
                [=](const Canvas& f) { innerFrame(f, paper); }};
    case 2:
        return {"Green rosette", lattice(Colour{18, 84, 46}, Colour{40, 120, 70}, false),
                [=](const Canvas& f) {
                    rosette(f, Colour{200, 230, 200}, Colour{18, 84, 46});
                    innerFrame(f, Colour{200, 230, 200});
                }};
    case 3:
        return {"Suit medallion", crosshatch(Colour{112, 20, 34}, Colour{40, 6, 10}), [=](const Canvas& f) {
                    medallionOfSuits(f, gold, Colour{250, 240, 214});
                    innerFrame(f, gold);
                }};
    case 4:
        return {"Navy star", pinstripes(Colour{20, 30, 72}, gold), [=](const Canvas& f) {
                    starMedallion(f, gold, Colour{20, 30, 72});
                    innerFrame(f, gold);
                }};
    // Set 2: geometric.
    case 5:
        return {"Teal chevrons", chevrons(Colour{20, 110, 114}, Colour{230, 224, 200}), {}};
    case 6:
        return {"Harlequin", harlequin(Colour{190, 30, 40}, Colour{30, 28, 30}, gold), {}};
    case 7:
        return {"Honeycomb", honeycomb(Colour{120, 70, 20}, Colour{236, 180, 60}, Colour{70, 36, 10}), {}};
    case 8:
        return {"Blue scales", scales(Colour{26, 40, 90}, Colour{110, 146, 210}), {}};
    case 9:
        return {"Purple squares", concentric(Colour{80, 40, 106}, Colour{196, 160, 220}), {}};
    // Set 3: scenes.
    case 10:
        return {"Night sky", nightSky(0x5eed0001U), [](const Canvas& f) { crescentMoon(f); }, 0.3f};
    case 11:
        return {"Waves", waves(), {}};
    case 12:
        return {"Sunburst", sunburst(), {}, 0.3f};
    case 13:
        return {"Mountains at dusk", mountains(), {}, 0.3f};
    case 14:
        return {"Clover", plain(Colour{30, 100, 56}), [](const Canvas& f) {
                    cloverTiles(f);
                    innerFrame(f, Colour{200, 230, 170});
                }};
    // Set 4: the card room.
    case 15:
        return {"Suits", plain(Colour{24, 32, 66}), [](const Canvas& f) {
                    suitTiles(f);
                    innerFrame(f, Colour{224, 190, 92});
                }};
    case 16:
        return {"Tartan", tartan(), {}};
    case 17:
        return {"Chips on felt", plain(Colour{22, 96, 52}), [](const Canvas& f) { chipTiles(f); }};
    case 18:
        return {"Parquet", basketWeave(0x5eed0004U), {}};
    default:
        return {"Gold fan", artDeco(Colour{22, 20, 18}, gold), [=](const Canvas& f) { innerFrame(f, gold); }};
    }
}

} // namespace

Image8 drawCardFace(int suit, int face, PaletteMatcher& matcher) {
    Canvas canvas(CARD_WIDTH, CARD_HEIGHT);
    // The index is cast without a check and must be 0 to 3, in the same order as the suit names in
    // addCardPictures.
    Suit s = Suit(suit);
    TextFace font(FontStyle::SansBold);
    paper(canvas);
    bothWays(canvas, [&] { cornerIndex(canvas, font, s, face); });
    // Face 0 is the ace, faces 1 to 9 are the number cards 2 to 10, hence the face + 1, and 10 to
    // 12 are the courts.
    if (face == 0)
        acePip(canvas, s);
    else if (face <= 9)
        numberPips(canvas, s, face + 1);
    else
        courtFigure(canvas, s, face);
    // No diffusion is used, as flat colours would only gain speckles. The area outside the rounded
    // corners was never painted and becomes index 0.
    return canvas.toSprite(matcher, OUTLINE, 0.0f);
}

Image8 drawCardBack(int set, int back, PaletteMatcher& matcher) {
    BackDesign design = backDesign(set, back);
    // The pattern gets its own canvas because shade sets every pixel opaque. On the card itself it
    // would wipe out the paper and the open corners.
    Canvas field(FIELD_WIDTH, FIELD_HEIGHT);
    // The pattern has to come before the decoration, which it would otherwise overwrite.
    shadePattern(field, design.pattern);
    if (design.decorate)
        design.decorate(field);

    Canvas canvas(CARD_WIDTH, CARD_HEIGHT);
    cairo_t* cr = canvas.cr();
    paper(canvas);
    cairo_save(cr);
    canvas.roundedRect(BACK_MARGIN, BACK_MARGIN, FIELD_WIDTH, FIELD_HEIGHT, 2.0);
    cairo_clip(cr);
    // Field pixel (0, 0) lands on card pixel (BACK_MARGIN, BACK_MARGIN). The whole-number offset
    // keeps the two pixel grids aligned, so the one-pixel lattice stays sharp, and the clip above
    // rounds the field's corners.
    cairo_set_source_surface(cr, field.surface(), BACK_MARGIN, BACK_MARGIN);
    cairo_paint(cr);
    cairo_restore(cr);
    return canvas.toSprite(matcher, OUTLINE, design.diffusion);
}

void addCardPictures(std::vector<ArtPicture>& pictures, PaletteMatcher& matcher) {
    // The words of the cards' picture names, by suit index and face index.
    static const char* const suitNames[4] = {"spades", "clubs", "diamonds", "hearts"};
    static const char* const faceNames[13] = {"Ace",   "Two",  "Three", "Four", "Five",  "Six", "Seven",
                                              "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};
    // Faces are appended suit by suit from ace to king, 52 in all, before the 20 backs. The loop
    // indices serve the picture number, the name and the drawing alike, so the three have to share
    // one order.
    for (int suit = 0; suit < 4; ++suit)
        for (int face = 0; face < 13; ++face)
            pictures.push_back({cardFaceNumber(suit, face),
                                std::string(faceNames[face]) + " of " + suitNames[suit], PictureKind::Texture,
                                false, drawCardFace(suit, face, matcher)});
    // The ranges match what backDesign expects, sets from 1 and backs from 0. It is called here
    // for the name and again inside drawCardBack for the drawing.
    for (int set = 1; set <= 4; ++set)
        for (int back = 0; back < 5; ++back)
            pictures.push_back({cardBackNumber(set, back), std::string("Back: ") + backDesign(set, back).name,
                                PictureKind::Texture, false, drawCardBack(set, back, matcher)});
}

} // namespace assets
