// The opponents drawn from shapes: a cartoon outline over flat fills in the palette's skin, hair and
// clothes ramps, lit from the upper left, the face turned three-quarters toward the table.
#include "assets/CharacterPainter.h"

#include "assets/Canvas.h"
#include "assets/MasterPalette.h"
#include "assets/PaletteMatcher.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {

// These inks are fixed RGB values, the same for every character, whereas skin, hair and clothes
// colours come from palette indices through ink(). OUTLINE_INK does more than contours: it fills
// the pupils, draws the closed lids and is handed to toSprite when a picture is finished, so
// changing it shifts all of these together.
const Colour OUTLINE_INK{30, 24, 22};
const Colour WHITE_INK{250, 248, 240};
const Colour MOUTH_INK{96, 20, 28};
const Colour TEETH_INK{246, 242, 232};
const Colour GOLD_INK{224, 190, 92};
const Colour SWEAT_INK{150, 210, 250};
const Colour BLUSH_INK{236, 130, 130};

// The head's centre line and the eye line, before any tilt.
constexpr double HEAD_X = 40;
// drawHead works out the real centre from these two: it adds half the look's lean and the
// expression's headX to HEAD_X, and subtracts headLift from HEAD_Y before adding headY. drawTorso
// and drawArm take HEAD_X as well, so moving it shifts the body and shoulders along with the head.
constexpr double HEAD_Y = 26;
// Heads are drawn this much larger than their looks say: they read better at the table's size.
constexpr double HEAD_GROWTH = 2;

// Adds a segment to the current path and paints nothing. Because it starts with a move, several
// calls can gather separate strokes that a single cairo_stroke then draws in one ink and width;
// the caller has to set both and do the stroking.
void line(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
}

// Scales the 0-255 channels to cairo's 0-1 range. The source stays set until the next call, and
// outline() replaces it with the outline ink, so code that paints after a fillStroke or an outline
// has to choose its ink again.
void setInk(cairo_t* cr, const Colour& c, double alpha = 1.0) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

// A deterministic scatter for stubble, freckles and paint flecks.
double scatter(int i, int salt) {
    // The products wrap modulo 2^32, which is well defined for unsigned integers, and the low 16
    // bits give a value from 0 to 1 inclusive. The same i and salt give the same number on each
    // call, so marks keep their places from one picture to the next. Callers use a different salt
    // for x and y; with a shared salt the points would fall on a diagonal.
    uint32_t v = uint32_t(i) * 2654435761U ^ uint32_t(salt) * 40503U;
    v ^= v >> 13;
    v *= 1274126177U;
    v ^= v >> 16;
    return double(v & 0xFFFF) / 65535.0;
}

} // namespace

CharacterPainter::CharacterPainter(const CharacterLook& look, PaletteMatcher& matcher)
    : look(look), matcher(matcher) {}

// Drawing happens in RGB, so a palette index has to be turned into its colour first. Edges and
// translucent fills then produce in-between colours, which is why face() and body() hand the
// matcher to toSprite at the end.
Colour CharacterPainter::ink(uint8_t index) const {
    return toColour(matcher.colour(index));
}

// Skin ramps lie four indices apart and the first entry of a ramp is left out of the tone. For
// look.skin 2 the ramp starts at SKIN.first + 8 and the tone takes +9, +10 and +11. Clamping keeps
// an out-of-range skin inside the four ramps: 7 gives the same tone as 3.
Tone CharacterPainter::skinTone() const {
    const uint8_t first = uint8_t(pal::SKIN.first + 4 * std::clamp(look.skin, 0, 3));
    return Tone{uint8_t(first + 1), uint8_t(first + 2), uint8_t(first + 3)};
}

// The fill has to keep the path, because outline() strokes the same one and then consumes it.
// Stroking second lays the line over the fill's edge, half its width inside the shape. Afterwards
// the path is empty, so a shape needed again must be rebuilt.
void CharacterPainter::fillStroke(cairo_t* cr, const Colour& fill, double width) const {
    setInk(cr, fill);
    cairo_fill_preserve(cr);
    outline(cr, width);
}

// Consumes the current path and leaves the source and line width changed. Cap and join are not
// touched: they stay as the last caller set them.
void CharacterPainter::outline(cairo_t* cr, double width) const {
    setInk(cr, OUTLINE_INK);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// ---- head --------------------------------------------------------------------------------------

void CharacterPainter::headPath(cairo_t* cr, double cx, double cy) const {
    // The growth is added to the full width and height, so each side gains half of it: a headWidth
    // of 30 gives rx 16. The hair, hat and face-mark methods repeat this formula to find the edge
    // of the head; a change here has to be made in each of them or hair and hats will no longer
    // fit.
    const double rx = (look.headWidth + HEAD_GROWTH) / 2, ry = (look.headHeight + HEAD_GROWTH) / 2;
    // The chin lengthens only the lower half, leaving the crown and the eye line where they are.
    // With cy 26, ry 18 and a chin of 2 the head runs from 8 to 46. The chin sits 3 to the right
    // of the centre, which turns the face toward the table.
    const double top = cy - ry, bottom = cy + ry + look.chin, chinX = cx + 3;
    const double jaw = look.jaw;
    cairo_new_sub_path(cr);
    // Four curves run clockwise from the crown through right cheek, chin and left cheek. A larger
    // jaw pushes the lower control points outward and down: on the right the chin's handle reaches
    // 0.2 rx at jaw 0 and 0.65 rx at jaw 1, which squares the corner. The path is left unpainted,
    // since callers fill it, outline it or clip to it.
    cairo_move_to(cr, cx, top);
    cairo_curve_to(cr, cx + rx * 0.56, top, cx + rx, cy - ry * 0.45, cx + rx, cy);
    cairo_curve_to(cr, cx + rx, cy + ry * (0.35 + 0.35 * jaw), chinX + rx * (0.2 + 0.45 * jaw), bottom, chinX,
                   bottom);
    cairo_curve_to(cr, chinX - rx * (0.3 + 0.5 * jaw), bottom, cx - rx, cy + ry * (0.3 + 0.4 * jaw), cx - rx,
                   cy);
    cairo_curve_to(cr, cx - rx, cy - ry * 0.45, cx - rx * 0.56, top, cx, top);
    cairo_close_path(cr);
}

// drawHead calls this before the neck, ear and face, so whatever lies inside the head's outline
// gets covered and these shapes can run freely behind it. Styles without a case here have no hair
// behind the head and draw theirs in drawFrontHair alone.
void CharacterPainter::drawBackHair(cairo_t* cr, double cx, double cy) const {
    const double rx = (look.headWidth + HEAD_GROWTH) / 2, ry = (look.headHeight + HEAD_GROWTH) / 2,
                 top = cy - ry;
    const Colour base = ink(look.hair.base);
    switch (look.hairStyle) {
    case HairStyle::Bob:
        cairo_move_to(cr, cx + rx + 1, cy + 2);
        cairo_curve_to(cr, cx + rx + 3, top - 6, cx - rx - 6, top - 8, cx - rx - 3, cy + 4);
        cairo_curve_to(cr, cx - rx - 3, cy + ry - 4, cx - rx + 2, cy + ry + 1, cx - rx + 8, cy + ry - 1);
        cairo_line_to(cr, cx + 2, cy + 6);
        cairo_close_path(cr);
        fillStroke(cr, base);
        break;
    case HairStyle::Waves:
        cairo_move_to(cr, cx + rx, cy);
        cairo_curve_to(cr, cx + rx + 4, top - 6, cx - rx - 8, top - 7, cx - rx - 5, cy + 2);
        cairo_curve_to(cr, cx - rx - 9, cy + 12, cx - rx - 2, cy + ry + 6, cx - rx - 6, cy + ry + 14);
        cairo_line_to(cr, cx + 6, cy + ry + 14);
        cairo_curve_to(cr, cx + rx + 5, cy + ry + 8, cx + rx + 3, cy + 8, cx + rx, cy);
        cairo_close_path(cr);
        fillStroke(cr, base);
        break;
    case HairStyle::Curls: {
        // A mass of curls round the head and down past the shoulders.
        for (int i = 0; i < 15; ++i) {
            // With y pointing down, angles from pi to 2 pi cover the upper half of the circle. The
            // sweep goes from 0.95 pi to 2.05 pi, so the first and last of the 15 curls sit
            // slightly below the middle on each side. The radius varies between 4.2 and 5.6, fixed
            // per curl by scatter.
            const double a = M_PI * (0.95 + 1.1 * i / 14.0);
            const double rr = 4.2 + 1.4 * scatter(i, 7);
            ellipsePath(cr, cx + (rx + 2) * std::cos(a), cy - 2 + (ry + 2) * std::sin(a), rr, rr);
        }
        // Two hanging columns continue the ring, six curls on the left and four on the right. The
        // i % 2 term moves every other curl sideways, so the edge looks bushy instead of straight.
        for (int i = 0; i < 6; ++i)
            ellipsePath(cr, cx - rx - 2 + 3.2 * (i % 2), cy + 4 + 4.6 * i, 4.6, 4.6);
        for (int i = 0; i < 4; ++i)
            ellipsePath(cr, cx + rx + 1 - 1.6 * (i % 2), cy + 6 + 4.4 * i, 4.0, 4.0);
        // The overlapping curls form one path. Under the winding rule the overlaps stay filled;
        // the even-odd rule would punch holes where two curls cross. The stroke still follows each
        // circle, which draws the curls inside the mass.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        fillStroke(cr, base);
        // The curls' own rings.
        setInk(cr, ink(look.hair.light));
        cairo_set_line_width(cr, 0.8);
        for (int i = 0; i < 6; ++i) {
            const double a = M_PI * (1.05 + 0.9 * i / 5.0);
            // cairo_arc joins its start to the current point with a straight line. Starting a new
            // sub-path keeps the rings apart; without it chords would run from one curl to the
            // next. The same call comes before the other open arcs in these methods for this
            // reason.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + (rx + 2) * std::cos(a), cy - 2 + (ry + 2) * std::sin(a), 2.2, 3.6, 5.6);
        }
        cairo_stroke(cr);
        break;
    }
    case HairStyle::Bun:
        // The knot's centre is 1 above the crown with a height radius of 6, so its lower part
        // disappears behind the head drawn later and the upper part shows above it.
        ellipsePath(cr, cx - 3, top - 1, 7, 6);
        fillStroke(cr, base);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx - 3, top - 1, 4, M_PI * 1.1, M_PI * 1.7);
        setInk(cr, ink(look.hair.light));
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
        break;
    case HairStyle::Tufts:
        // Hair sticking out under a hat at the back of the neck.
        cairo_move_to(cr, cx - rx + 1, cy - 2);
        cairo_line_to(cr, cx - rx - 3, cy + 4);
        cairo_line_to(cr, cx - rx, cy + 5);
        cairo_line_to(cr, cx - rx - 2, cy + 10);
        cairo_line_to(cr, cx - rx + 4, cy + 7);
        cairo_close_path(cr);
        fillStroke(cr, base, 0.9);
        break;
    default:
        break;
    }
}

// Runs after the face is finished and before drawHat, so locks may fall over the forehead and
// brows while a hat still covers them. The shapes are anchored to the head's edges through rx and
// top, with many fixed offsets in between, so a very different head size needs a look at each
// style.
void CharacterPainter::drawFrontHair(cairo_t* cr, double cx, double cy) const {
    const double rx = (look.headWidth + HEAD_GROWTH) / 2, ry = (look.headHeight + HEAD_GROWTH) / 2,
                 top = cy - ry;
    const Colour base = ink(look.hair.base), light = ink(look.hair.light);
    // A highlight stroke: both control points are the same, which pulls the curve toward (x1, y1)
    // in one simple bend. It has to follow the fillStroke of the hair, which would otherwise paint
    // over it. It also leaves the line cap round.
    auto sheen = [&](double x0, double y0, double x1, double y1, double x2, double y2) {
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x1, y1, x1, y1, x2, y2);
        setInk(cr, light);
        cairo_set_line_width(cr, 1.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    };
    switch (look.hairStyle) {
    case HairStyle::Bob:
        // A smooth cap swept across the forehead from a side parting.
        cairo_move_to(cr, cx - rx - 1, cy + 6);
        cairo_curve_to(cr, cx - rx - 3, top - 4, cx + rx + 4, top - 5, cx + rx + 1, cy - 5);
        cairo_curve_to(cr, cx + 7, cy - 12.5, cx - 2, cy - 11.5, cx - 8, cy - 8.5);
        cairo_curve_to(cr, cx - 11, cy - 5, cx - rx + 2, cy + 1, cx - rx + 1, cy + 7);
        cairo_close_path(cr);
        fillStroke(cr, base);
        sheen(cx - 8, top + 3, cx, top - 1, cx + 8, top + 2);
        break;
    case HairStyle::Receding:
        // White hair over the ears and round the back; the crown is bare.
        cairo_move_to(cr, cx - rx - 1, cy + 5);
        cairo_curve_to(cr, cx - rx - 3, cy - 4, cx - rx + 1, cy - 11, cx - rx + 6, cy - 12);
        cairo_curve_to(cr, cx - rx + 5, cy - 6, cx - rx + 6, cy - 1, cx - rx + 4, cy + 5);
        cairo_close_path(cr);
        fillStroke(cr, base, 0.9);
        cairo_move_to(cr, cx + rx - 1, cy - 8);
        cairo_curve_to(cr, cx + rx + 2, cy - 6, cx + rx + 2, cy - 2, cx + rx, cy + 1);
        cairo_line_to(cr, cx + rx - 2, cy - 4);
        cairo_close_path(cr);
        fillStroke(cr, base, 0.8);
        // The bald crown's shine.
        cairo_new_sub_path(cr);
        // The arc spans 1.15 pi to 1.55 pi, about 207 to 279 degrees, which with y down is the
        // upper left of the circle, where the light comes from.
        cairo_arc(cr, cx - 2, top + 7, 5, M_PI * 1.15, M_PI * 1.55);
        setInk(cr, ink(skinTone().light));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        break;
    case HairStyle::Bun:
        cairo_move_to(cr, cx - rx - 1, cy + 5);
        cairo_curve_to(cr, cx - rx - 3, top - 3, cx + rx + 3, top - 3, cx + rx + 1, cy - 5);
        cairo_curve_to(cr, cx + 8, cy - 10, cx + 1, top + 4, cx - 3, top + 5);
        cairo_curve_to(cr, cx - 7, top + 7, cx - rx + 3, cy - 4, cx - rx + 2, cy + 6);
        cairo_close_path(cr);
        fillStroke(cr, base);
        sheen(cx - 9, top + 5, cx - 3, top + 1, cx + 4, top + 1);
        break;
    case HairStyle::Cropped:
        cairo_move_to(cr, cx - rx - 0.5, cy + 3);
        cairo_curve_to(cr, cx - rx - 2, top - 3, cx + rx + 2, top - 3, cx + rx + 0.5, cy - 6);
        cairo_curve_to(cr, cx + 8, cy - 12, cx - 4, cy - 12, cx - rx + 4, cy - 6);
        cairo_line_to(cr, cx - rx + 3, cy + 4);
        cairo_close_path(cr);
        fillStroke(cr, base);
        break;
    case HairStyle::Tousled: {
        cairo_move_to(cr, cx - rx - 1, cy + 4);
        cairo_curve_to(cr, cx - rx - 2, cy - 6, cx - rx + 1, top, cx - rx + 4, top - 1);
        // Spikes along the top.
        const double spikes[][2] = {{-9, -5}, {-5, 0}, {-1, -6}, {3, 0}, {7, -5}, {10, 1}, {14, -2}};
        // Each pair is an offset from the centre and from the crown. Negative heights are tips and
        // stay as given; the others are valleys and are dropped 1 further, so {-5, 0} lands at top
        // + 1 while {-9, -5} stays at top - 5. The x offsets do not scale with the head's width.
        for (const auto& s : spikes)
            cairo_line_to(cr, cx + s[0], top + s[1] + (s[1] < 0 ? 0 : 1));
        cairo_curve_to(cr, cx + rx + 2, top + 4, cx + rx + 1, cy - 6, cx + rx, cy - 5);
        cairo_curve_to(cr, cx + 10, cy - 10, cx + 6, cy - 8, cx + 2, cy - 10.5);
        cairo_curve_to(cr, cx - 2, cy - 8, cx - 7, cy - 10, cx - rx + 4, cy - 4);
        cairo_line_to(cr, cx - rx + 3, cy + 4);
        cairo_close_path(cr);
        fillStroke(cr, base);
        sheen(cx - 7, top + 3, cx - 2, top, cx + 5, top + 2);
        break;
    }
    case HairStyle::Waves:
        cairo_move_to(cr, cx - rx - 2, cy + 8);
        cairo_curve_to(cr, cx - rx - 4, top - 4, cx + rx + 5, top - 5, cx + rx + 2, cy + 2);
        cairo_curve_to(cr, cx + rx, cy - 7, cx + 7, cy - 11, cx + 3, cy - 10.5);
        cairo_curve_to(cr, cx - 3, cy - 10, cx - 9, cy - 9, cx - 11, cy - 2);
        cairo_curve_to(cr, cx - rx + 1, cy + 4, cx - rx, cy + 6, cx - rx - 2, cy + 8);
        cairo_close_path(cr);
        fillStroke(cr, base);
        sheen(cx - 10, top + 4, cx - 2, top - 1, cx + 6, top + 2);
        break;
    case HairStyle::Curls:
        cairo_move_to(cr, cx - rx - 1, cy + 3);
        cairo_curve_to(cr, cx - rx - 2, top - 3, cx + rx + 2, top - 3, cx + rx + 1, cy - 2);
        // The fringe is four scallops drawn from right to left, 6.5 apart. Each one starts where
        // the last ended, bulges up toward cy - 11 and cy - 12 and comes down at cy - 9; the last
        // ends at cy - 8 to meet the side lock.
        for (int i = 0; i < 4; ++i) {
            const double x = cx + rx - 4 - 6.5 * i;
            cairo_curve_to(cr, x + 1, cy - 11, x - 4, cy - 12, x - 5, cy - 8 - (i == 3 ? 0 : 1));
        }
        cairo_line_to(cr, cx - rx + 2, cy + 3);
        cairo_close_path(cr);
        fillStroke(cr, base);
        break;
    case HairStyle::Tufts:
        // Only a fringe shows under the hat's brim or band.
        cairo_move_to(cr, cx - rx + 0.5, cy - 2);
        for (int i = 0; i <= 3; ++i)
            cairo_line_to(cr, cx - rx + 2 + i * 2.5, cy - 3 - (i % 2 ? 3 : 0) - i);
        cairo_line_to(cr, cx - rx + 10, cy - 9);
        cairo_line_to(cr, cx - rx + 0.5, cy - 9);
        cairo_close_path(cr);
        fillStroke(cr, base, 0.8);
        break;
    }
}

void CharacterPainter::drawHat(cairo_t* cr, double cx, double cy) const {
    const double rx = (look.headWidth + HEAD_GROWTH) / 2, ry = (look.headHeight + HEAD_GROWTH) / 2,
                 top = cy - ry;
    // The hat's own tone is used for most parts, with the look's trim for the band of the wide
    // brim and the hair colour for the gap in the cap. drawHead skips this method when the
    // expression has the hat off.
    const Colour base = ink(look.hatTone.base), dark = ink(look.hatTone.dark),
                 light = ink(look.hatTone.light);
    switch (look.hat) {
    case Hat::None:
        break;
    case Hat::KnitCap: {
        // A snug watch cap with a folded cuff and its ribs.
        cairo_move_to(cr, cx - rx - 1.5, cy - 7);
        cairo_curve_to(cr, cx - rx - 2, top - 9, cx + rx + 2, top - 9, cx + rx + 1.5, cy - 8);
        cairo_close_path(cr);
        fillStroke(cr, base);
        cairo_move_to(cr, cx - rx - 2, cy - 12);
        cairo_curve_to(cr, cx - 6, cy - 15, cx + 8, cy - 15, cx + rx + 2, cy - 12);
        cairo_line_to(cr, cx + rx + 1.8, cy - 7);
        cairo_curve_to(cr, cx + 8, cy - 9.5, cx - 6, cy - 9.5, cx - rx - 1.8, cy - 6.5);
        cairo_close_path(cr);
        fillStroke(cr, dark);
        setInk(cr, base);
        cairo_set_line_width(cr, 0.8);
        for (int i = 0; i < 9; ++i) {
            // Nine ribs are spaced by headWidth / 8.5. With a headWidth of 34 they stand 4 apart,
            // from cx - 17 to cx + 15. The term with fabs lowers a rib by a tenth of its distance
            // from the centre, so the ribs follow the cuff's curve down at the sides.
            const double x = cx - rx + 1 + i * (look.headWidth / 8.5);
            line(cr, x, cy - 13.2 + std::fabs(x - cx) * 0.1, x, cy - 8.6 + std::fabs(x - cx) * 0.1);
        }
        cairo_stroke(cr);
        break;
    }
    case Hat::WideBrim: {
        // The bushman's hat: a dented crown, a band, and a brim wider than the head.
        const double brimY = top + 5.5;
        ellipsePath(cr, cx + 1, brimY, rx + 12, 4.2);
        fillStroke(cr, dark);
        cairo_move_to(cr, cx - rx + 1, brimY);
        cairo_curve_to(cr, cx - rx + 1, top - 8, cx - 4, top - 9, cx + 1, top - 6);
        cairo_curve_to(cr, cx + 5, top - 9, cx + rx - 1, top - 8, cx + rx, brimY);
        cairo_curve_to(cr, cx + 6, brimY + 2, cx - 6, brimY + 2, cx - rx + 1, brimY);
        cairo_close_path(cr);
        fillStroke(cr, base);
        cairo_move_to(cr, cx - rx + 1.5, brimY - 3.5);
        cairo_curve_to(cr, cx - 5, brimY - 1.5, cx + 6, brimY - 1.5, cx + rx - 0.5, brimY - 3.5);
        cairo_line_to(cr, cx + rx - 0.3, brimY - 0.8);
        cairo_curve_to(cr, cx + 6, brimY + 1, cx - 5, brimY + 1, cx - rx + 1.2, brimY - 0.8);
        cairo_close_path(cr);
        fillStroke(cr, ink(look.trim.base), 0.8);
        line(cr, cx - rx + 5, top - 4, cx - 2, top - 6);
        setInk(cr, light);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        break;
    }
    case Hat::BackwardCap: {
        // A cap turned round: the bill points back over the neck, the strap's gap shows in front.
        cairo_move_to(cr, cx - rx - 1, cy - 6);
        cairo_curve_to(cr, cx - rx - 1.5, top - 6, cx + rx + 1.5, top - 6, cx + rx + 1, cy - 7);
        cairo_curve_to(cr, cx + 8, cy - 10.5, cx - 6, cy - 10.5, cx - rx - 1, cy - 6);
        cairo_close_path(cr);
        fillStroke(cr, base);
        cairo_move_to(cr, cx - rx, cy - 6);
        cairo_curve_to(cr, cx - rx - 8, cy - 6, cx - rx - 11, cy - 2, cx - rx - 10, cy);
        cairo_curve_to(cr, cx - rx - 6, cy - 1, cx - rx - 2, cy - 2, cx - rx + 1, cy - 3);
        cairo_close_path(cr);
        fillStroke(cr, dark);
        // The strap's opening above the forehead.
        ellipsePath(cr, cx + 6, cy - 10, 3.4, 1.6);
        fillStroke(cr, ink(look.hair.base), 0.7);
        ellipsePath(cr, cx - 1, top - 2.5, 1.4, 1.0);
        fillStroke(cr, dark, 0.6);
        line(cr, cx - 10, top + 1, cx - 3, top - 2);
        setInk(cr, light);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
        break;
    }
    case Hat::Headband: {
        cairo_move_to(cr, cx - rx - 0.8, cy - 10);
        cairo_curve_to(cr, cx - 6, cy - 13.5, cx + 8, cy - 13.5, cx + rx + 0.8, cy - 11);
        cairo_line_to(cr, cx + rx + 0.8, cy - 6.8);
        cairo_curve_to(cr, cx + 8, cy - 9.2, cx - 6, cy - 9.2, cx - rx - 0.8, cy - 5.8);
        cairo_close_path(cr);
        fillStroke(cr, base, 0.9);
        cairo_move_to(cr, cx - rx, cy - 8);
        cairo_curve_to(cr, cx - 6, cy - 11.4, cx + 8, cy - 11.4, cx + rx, cy - 9);
        setInk(cr, dark);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        break;
    }
    }
}

void CharacterPainter::drawEye(cairo_t* cr, double x, double y, double scale, bool near,
                               const Expression& e) const {
    // Scale narrows the eye without lowering it, so the far eye, drawn at 0.82, looks turned away
    // but stays level with the near one.
    const double rx = 2.6 * scale, ry = 3.1;
    // A wink applies to the near eye alone. Happy eyes take priority over the lids, so they draw
    // the arch even when lids is large. Otherwise a wink gives the near eye an upward arch, while
    // plain closed lids, at 0.05 or below, give a line sagging downward.
    const bool shut = e.lids <= 0.05 || (near && e.winkNear);
    if (e.happyEyes || (shut && near && e.winkNear)) {
        // Shut in a smile: an arch.
        cairo_move_to(cr, x - rx, y + 0.8);
        cairo_curve_to(cr, x - rx * 0.4, y - 2.2, x + rx * 0.4, y - 2.2, x + rx, y + 0.8);
        setInk(cr, OUTLINE_INK);
        cairo_set_line_width(cr, 1.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        return;
    }
    if (shut) {
        cairo_move_to(cr, x - rx, y);
        cairo_curve_to(cr, x - rx * 0.4, y + 1.4, x + rx * 0.4, y + 1.4, x + rx, y);
        setInk(cr, OUTLINE_INK);
        cairo_set_line_width(cr, 1.1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        return;
    }
    // Up to 1 the eyeball keeps its full height and a lid is drawn over it; above 1 the eye itself
    // grows. Lids of 1.2 give a half-height of 3.72, and larger values stop at 1.3, or 4.03, so a
    // startled eye cannot run into the brow.
    const double open = std::min(e.lids, 1.3);
    const double eyeRy = ry * (open > 1 ? open : 1.0);
    ellipsePath(cr, x, y, rx * (open > 1 ? 1.08 : 1.0), eyeRy);
    // The outline is needed three times, for the fill, the clip and the final line, and each iris
    // and highlight drawn between replaces the current path. The copy belongs to this method and
    // is freed by cairo_path_destroy once it has been appended for the last time.
    cairo_path_t* eye = cairo_copy_path(cr);
    setInk(cr, WHITE_INK);
    cairo_fill(cr);
    cairo_save(cr);
    // From here to the matching restore the drawing is confined to the eyeball, which lets the
    // iris and the lid shapes run past its edge without marking the face.
    cairo_append_path(cr, eye);
    cairo_clip(cr);
    // The iris follows the gaze; a wide-open eye shows white round a smaller iris.
    const double irisR = (open > 1 ? 1.5 : 1.8) * (near ? 1.0 : 0.95);
    // A gaze of 0 rests 0.4 right of and below the centre. On the near eye gazeX 1 moves the iris
    // another 1.4, to x + 1.8; with a radius of 1.8 its edge passes the eye's 2.6 and the clip
    // trims it. Vertical travel is 1.2 each way.
    const double ix = x + e.gazeX * (rx - 1.2) + 0.4, iy = y + 0.4 + e.gazeY * 1.2;
    ellipsePath(cr, ix, iy, irisR * scale, irisR);
    setInk(cr, ink(look.iris));
    cairo_fill(cr);
    ellipsePath(cr, ix + 0.1, iy + 0.1, 0.9 * scale, 0.9);
    setInk(cr, OUTLINE_INK);
    cairo_fill(cr);
    ellipsePath(cr, ix - 0.6, iy - 0.8, 0.55, 0.55);
    setInk(cr, WHITE_INK);
    cairo_fill(cr);
    // Lids: skin over the top of the eye as it closes, and under it as the cheeks rise.
    const Colour lidSkin = ink(skinTone().base);
    if (open < 1) {
        // The lid's edge slides from the top of the eye at open 1 toward the bottom at open 0: at
        // 0.5 it lies on y, the middle. The rectangle begins 1 beyond the eye at the top and sides
        // so that no rim of white is left around the skin.
        const double lidY = y - eyeRy + 2 * eyeRy * (1 - open);
        cairo_rectangle(cr, x - rx - 1, y - eyeRy - 1, 2 * rx + 2, lidY - (y - eyeRy) + 1);
        setInk(cr, lidSkin);
        cairo_fill(cr);
        line(cr, x - rx - 1, lidY, x + rx + 1, lidY - 0.3);
        setInk(cr, OUTLINE_INK);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    if (e.lowerLids > 0) {
        // A full lowerLids of 1 covers 45 percent of the eye's height from below, which on an
        // unwidened eye puts the edge about 0.3 under the centre. Some of the iris therefore stays
        // visible even with the cheeks fully raised.
        const double lowY = y + eyeRy - 2 * eyeRy * 0.45 * e.lowerLids;
        cairo_move_to(cr, x - rx - 1, y + eyeRy + 1);
        cairo_line_to(cr, x - rx - 1, lowY + 0.8);
        cairo_curve_to(cr, x - rx * 0.3, lowY - 0.6, x + rx * 0.3, lowY - 0.6, x + rx + 1, lowY + 0.8);
        cairo_line_to(cr, x + rx + 1, y + eyeRy + 1);
        cairo_close_path(cr);
        setInk(cr, lidSkin);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The clip is lifted before the outline is drawn, otherwise the outer half of the line would
    // be cut away. The current path is not part of what cairo_restore brings back, so the copy has
    // to be appended again.
    cairo_append_path(cr, eye);
    cairo_path_destroy(eye);
    outline(cr, 0.9);
    // The upper lash line is heavier than the rest.
    if (open >= 1) {
        // The arc is built as a unit circle under a scale that fits the eye. The scale is undone
        // before stroking, since the points are already placed and a scaled pen would draw an
        // uneven line. A lowered lid has its own dark edge, so this line is kept for eyes at least
        // fully open.
        cairo_new_sub_path(cr);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, rx, eyeRy);
        cairo_arc(cr, 0, 0, 1, M_PI * 1.1, M_PI * 1.95);
        cairo_restore(cr);
        setInk(cr, OUTLINE_INK);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
}

void CharacterPainter::drawBrow(cairo_t* cr, double innerX, double outerX, double y, bool near,
                                const Expression& e) const {
    const double k = look.expressiveness;
    // The look's expressiveness multiplies each movement, so one expression reads stronger or
    // weaker from character to character. browArch raises the far brow only, giving a single
    // raised eyebrow.
    const double lift = e.browLift * 1.8 * k + (near ? 0 : e.browArch * 2.2 * k);
    // A positive tilt lifts the inner end and lowers the outer one, a worried look; a negative
    // tilt draws the inner ends down into a frown. With expressiveness 1, lift 1 and tilt 1 the
    // inner end is at y - 3.4 and the outer at y - 1.7.
    const double innerY = y - lift - e.browTilt * 1.6 * k, outerY = y - lift + e.browTilt * 0.6 * k - 0.5;
    cairo_move_to(cr, innerX, innerY);
    // The step from inner to outer end keeps its sign, so the same formula serves the near brow,
    // which runs leftward, and the far one, which runs rightward.
    cairo_curve_to(cr, innerX + (outerX - innerX) * 0.4, std::min(innerY, outerY) - 1.1,
                   innerX + (outerX - innerX) * 0.7, std::min(innerY, outerY) - 1.0, outerX, outerY + 0.6);
    Colour c = ink(look.hair.dark);
    if (look.hairStyle == HairStyle::Receding || look.hairStyle == HairStyle::Bob)
        c = ink(look.hair.base); // white and silver hair: brows of the same colour, outlined
    if (look.hairStyle == HairStyle::Receding || look.hairStyle == HairStyle::Bob) {
        // A dark stroke 1.0 wider goes underneath and shows as a rim of 0.5 on each side. The path
        // is kept so that the coloured stroke below follows exactly the same line.
        setInk(cr, OUTLINE_INK);
        cairo_set_line_width(cr, look.browWeight + 1.0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
    }
    setInk(cr, c);
    cairo_set_line_width(cr, look.browWeight);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void CharacterPainter::drawMouth(cairo_t* cr, double x, double y, const Expression& e) const {
    const double k = look.expressiveness;
    const double w = 4.6 * e.mouthWidth;
    // The limit applies after the expressiveness, so a smile of 1 with a factor of 1.5 is held at
    // 1.3. Without it a lively character's corners could ride up the cheeks.
    const double smile = std::clamp(e.smile * k, -1.3, 1.3);
    // Index 0 in look.lips means no lipstick and falls back to the dark skin colour, so palette
    // entry 0 cannot serve as a lip colour.
    const Colour lip = look.lips ? ink(look.lips) : ink(skinTone().dark);
    // Smaller y is higher, so a smile raises both corners by 2 per unit and a negative one lowers
    // them. The smirk lifts the right corner alone, and the right side is slightly shorter because
    // that half of the face is turned away.
    const double leftY = y - smile * 2.0, rightY = y - smile * 2.0 - e.smirk * 2.2 * k;
    const double leftX = x - w, rightX = x + w * 0.9;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (e.roundMouth) {
        // The shapes are tried in a fixed order: round, clenched, closed, then open. A round mouth
        // therefore ignores smile and clenching, and mouthOpen just sets its size, from a radius
        // of 1.6 at 0 to 3.2 at 1.
        const double r = 1.6 + 1.6 * e.mouthOpen;
        ellipsePath(cr, x + 0.5, y + 0.8, r * 0.85, r);
        fillStroke(cr, MOUTH_INK, 1.0);
        return;
    }
    if (e.clenched) {
        // Teeth together, lips pulled back: a grimace.
        cairo_move_to(cr, leftX - 0.5, leftY + 0.8);
        cairo_curve_to(cr, x - w * 0.3, y - 1.6, x + w * 0.3, y - 1.6, rightX + 0.5, rightY + 0.8);
        cairo_curve_to(cr, x + w * 0.3, y + 3.2, x - w * 0.3, y + 3.2, leftX - 0.5, leftY + 0.8);
        cairo_close_path(cr);
        fillStroke(cr, TEETH_INK, 1.0);
        line(cr, leftX + 0.5, (leftY + y) / 2 + 0.8, rightX - 0.5, (rightY + y) / 2 + 0.8);
        for (double t : {-0.45, 0.0, 0.45})
            line(cr, x + w * t, y - 1.0, x + w * t, y + 2.4);
        setInk(cr, OUTLINE_INK);
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
        return;
    }
    if (e.mouthOpen <= 0.05) {
        // The middle moves against the corners: a smile of 1 lifts the corners to about y - 2 and
        // pulls the control points down to y + 2.4, and a negative smile bends the line the other
        // way.
        cairo_move_to(cr, leftX, leftY);
        cairo_curve_to(cr, x - w * 0.3, y + smile * 2.4, x + w * 0.3, y + smile * 2.4 - e.smirk * 0.8, rightX,
                       rightY);
        setInk(cr, OUTLINE_INK);
        cairo_set_line_width(cr, 1.15);
        cairo_stroke(cr);
        // A little lower lip under a plain or unhappy mouth.
        if (smile < 0.5) {
            line(cr, x - w * 0.35, y + 2.2 + std::max(0.0, smile) * 1.5, x + w * 0.3, y + 2.2);
            setInk(cr, lip);
            cairo_set_line_width(cr, 0.9);
            cairo_stroke(cr);
        }
        return;
    }
    // Open: the upper lip follows the smile, the lower drops with the opening.
    const double drop = 1.5 + 4.2 * e.mouthOpen;
    cairo_move_to(cr, leftX, leftY);
    cairo_curve_to(cr, x - w * 0.4, y - 0.6 + smile * 0.8, x + w * 0.4, y - 0.6 + smile * 0.8 - e.smirk,
                   rightX, rightY);
    cairo_curve_to(cr, x + w * 0.5, y + drop + smile * 1.2, x - w * 0.5, y + drop + smile * 1.2, leftX,
                   leftY);
    cairo_close_path(cr);
    // Kept for the same reason as the eye's outline: the fill consumes the path, while the clip
    // for teeth and tongue and the closing line still need it.
    cairo_path_t* mouth = cairo_copy_path(cr);
    setInk(cr, MOUTH_INK);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_append_path(cr, mouth);
    cairo_clip(cr);
    if (e.teeth) {
        // The rectangle starts well above the mouth and is wider than it; the clip trims it to a
        // row of upper teeth ending near y + 0.6. The smile lowers that edge a little to show more
        // of them.
        cairo_rectangle(cr, x - w - 1, y - 4, 2 * w + 2, 4.6 + smile * 0.6);
        setInk(cr, TEETH_INK);
        cairo_fill(cr);
    }
    if (e.mouthOpen > 0.45) {
        // The tongue's centre lies below the lower lip's control points, and the clip leaves just
        // its top showing. At mouthOpen 0.5 the drop is 3.6, so the centre is at y + 4.2. Smaller
        // openings have no room for it.
        ellipsePath(cr, x + 0.5, y + drop + 0.6, w * 0.55, 1.9);
        setInk(cr, Colour{200, 90, 96});
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_append_path(cr, mouth);
    cairo_path_destroy(mouth);
    outline(cr, 1.0);
}

void CharacterPainter::drawFaceMarks(cairo_t* cr, double cx, double cy, const Expression& e) const {
    const Tone skin = skinTone();
    const double rx = (look.headWidth + HEAD_GROWTH) / 2, ry = (look.headHeight + HEAD_GROWTH) / 2;
    // The same face centre and eye line that drawHead computes for the features. Both places must
    // be changed together, or cheeks and freckles drift away from the eyes and nose.
    const double fx = cx + 3.5, ey = cy + 1.5;
    if (look.rosyCheeks || e.blush) {
        // One flag is the character's permanent colouring and the other the expression's; when
        // both are set the blush wins with the stronger alpha. Both cheeks share a single fill.
        setInk(cr, BLUSH_INK, e.blush ? 0.85 : 0.6);
        ellipsePath(cr, fx - 8.5, ey + 6, 2.8, 1.6);
        ellipsePath(cr, fx + 7, ey + 6, 2.0, 1.5);
        cairo_fill(cr);
    }
    if (look.freckles) {
        setInk(cr, ink(skin.dark));
        for (int i = 0; i < 9; ++i) {
            // Separate salts scatter the freckles over a band 20 wide and 3 high below the eyes.
            // Those within 2 of the nose's line are dropped, so fewer than nine may appear.
            const double x = fx - 10 + 20 * scatter(i, 11), y = ey + 3.5 + 3 * scatter(i, 12);
            if (std::fabs(x - fx - 1) < 2.0)
                continue;
            ellipsePath(cr, x, y, 0.55, 0.55);
        }
        cairo_fill(cr);
    }
    if (look.smudge) {
        setInk(cr, Colour{70, 66, 64}, 0.75);
        ellipsePath(cr, fx - 9, ey + 7.5, 2.4, 1.3);
        cairo_fill(cr);
    }
    if (look.stubble) {
        cairo_save(cr);
        // The dots are scattered over a plain rectangle from below the eyes to the chin, and the
        // clip to the head's shape removes the ones that fall outside the jaw. The restore after
        // the fill is needed so that the sweat drop, which sticks out past the head, is drawn
        // whole.
        headPath(cr, cx, cy);
        cairo_clip(cr);
        setInk(cr, ink(skin.dark));
        const double chinY = cy + ry + look.chin;
        for (int i = 0; i < 70; ++i) {
            const double x = cx - rx + 2 * rx * scatter(i, 21);
            const double y = ey + 7 + (chinY - ey - 7) * scatter(i, 22);
            if (std::fabs(x - fx - 1.5) < 5.5 && y < ey + 13.5 && y > ey + 8.5)
                continue; // the lips stay clear
            ellipsePath(cr, x, y, 0.45, 0.45);
        }
        cairo_fill(cr);
        cairo_restore(cr);
    }
    if (e.sweat) {
        cairo_move_to(cr, cx + rx - 2, cy - 8);
        cairo_curve_to(cr, cx + rx + 1, cy - 4, cx + rx + 0.5, cy - 1.5, cx + rx - 1.2, cy - 1.5);
        cairo_curve_to(cr, cx + rx - 3, cy - 1.5, cx + rx - 3.5, cy - 4, cx + rx - 2, cy - 8);
        cairo_close_path(cr);
        fillStroke(cr, SWEAT_INK, 0.7);
    }
}

void CharacterPainter::drawHead(cairo_t* cr, const Expression& e) const {
    // The head follows half of the look's lean while the torso takes all of it, so a leaning
    // character's head stays closer to the middle. headLift is subtracted because y grows
    // downward.
    const double cx = HEAD_X + look.lean * 0.5 + e.headX, cy = HEAD_Y - look.headLift + e.headY;
    const double rx = (look.headWidth + HEAD_GROWTH) / 2, ry = (look.headHeight + HEAD_GROWTH) / 2;
    const Tone skin = skinTone();
    cairo_save(cr);
    // The tilt turns about the base of the skull, at cy + ry. Moving there, rotating and moving
    // back lets the rest of the method use upright coordinates. It holds until the last restore,
    // so hair, hat, glasses and neck tilt as one piece.
    cairo_translate(cr, cx, cy + ry);
    cairo_rotate(cr, e.tilt);
    cairo_translate(cr, -cx, -(cy + ry));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

    // From here the order of calls is the depth order: back hair, neck, ear, head, marks, eyes,
    // glasses, brows, nose, moustache, mouth, pipe, front hair, hat and ornaments. Moving a call
    // changes what covers what.
    drawBackHair(cr, cx, cy);
    // The neck runs down behind the collar.
    cairo_rectangle(cr, cx - 5.5, cy + ry - 6, 12, 24);
    fillStroke(cr, ink(skin.dark));
    // The ear on the far side of the face.
    ellipsePath(cr, cx - rx + 1.5, cy + 2.5, 2.6, 4);
    fillStroke(cr, ink(skin.base), 0.9);
    headPath(cr, cx, cy);
    fillStroke(cr, ink(skin.base), 1.1);
    // Flat shade under the jaw on the side away from the light, and under the ear.
    cairo_save(cr);
    // The shading ellipse is larger than the part wanted and is cut to the head's outline. Since
    // it covers the inner half of the line already drawn, the outline is stroked a second time
    // after the clip is lifted.
    headPath(cr, cx, cy);
    cairo_clip(cr);
    ellipsePath(cr, cx - rx - 4, cy + ry * 0.6, rx * 0.55, ry * 0.75);
    setInk(cr, ink(skin.dark), 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
    headPath(cr, cx, cy);
    outline(cr, 1.1);

    // The features are centred 3.5 to the right of the skull's centre, which gives the
    // three-quarter turn. Eyes, brows, nose and mouth are placed from fx and ey, so a change here
    // moves them as a group.
    const double fx = cx + 3.5, ey = cy + 1.5;
    drawFaceMarks(cr, cx, cy, e);
    // Eyes, the far one a little narrower.
    drawEye(cr, fx - 6.5, ey, 1.0, true, e);
    drawEye(cr, fx + 5.5, ey, 0.82, false, e);
    if (look.roundGlasses || e.readingGlasses) {
        const Colour frame = e.readingGlasses ? Colour{60, 40, 30} : GOLD_INK;
        // The lenses are stroked without a fill so the eyes drawn earlier show through. A wide
        // dark stroke under a narrow coloured one gives the frame its rim. Reading glasses decide
        // the frame colour when a character also has round ones.
        ellipsePath(cr, fx - 6.5, ey + 0.2, 4.3, 3.9);
        ellipsePath(cr, fx + 5.5, ey + 0.2, 3.6, 3.8);
        setInk(cr, OUTLINE_INK);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke_preserve(cr);
        setInk(cr, frame);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        line(cr, fx - 2.2, ey - 0.5, fx + 1.9, ey - 0.5);
        line(cr, fx - 10.8, ey - 0.3, cx - rx + 2, ey - 1.5);
        setInk(cr, OUTLINE_INK);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    // The inner end is passed first and the outer second, which is what drawBrow's tilt relies on.
    // The brows come after the glasses and so lie over the frames.
    drawBrow(cr, fx - 3, fx - 10, ey - 5.6, true, e);
    drawBrow(cr, fx + 2.5, fx + 8.5, ey - 5.4, false, e);
    // The nose points toward the table.
    const double n = look.noseSize;
    // The nose is an open path. Filling closes it by itself, but the stroke leaves it open, so no
    // line is drawn across the side where the nose joins the face. noseSize stretches the tip more
    // than the bridge, which starts at a fixed point.
    cairo_move_to(cr, fx + 1.2, ey + 1.5);
    cairo_curve_to(cr, fx + 2.5 * n + 1, ey + 4, fx + 4.5 * n + 1, ey + 5.5 * n + 0.5, fx + 2 * n + 1.5,
                   ey + 6.5 * n + 0.8);
    cairo_curve_to(cr, fx + 1.2, ey + 7.2 * n, fx, ey + 6.5, fx - 0.5, ey + 6.2);
    setInk(cr, mixColour(ink(skin.base), ink(skin.dark), 0.55f));
    cairo_fill(cr);
    cairo_move_to(cr, fx + 1.2, ey + 1.5);
    cairo_curve_to(cr, fx + 2.5 * n + 1, ey + 4, fx + 4.5 * n + 1, ey + 5.5 * n + 0.5, fx + 2 * n + 1.5,
                   ey + 6.5 * n + 0.8);
    cairo_curve_to(cr, fx + 1.2, ey + 7.2 * n, fx, ey + 6.5, fx - 0.5, ey + 6.2);
    outline(cr, 0.8);

    if (look.moustache) {
        const Colour m = ink(look.hair.base);
        // The moustache is painted before the mouth, so the lips and any teeth stay visible over
        // its lower edge.
        cairo_move_to(cr, fx - 5.5, ey + 9.5);
        cairo_curve_to(cr, fx - 4, ey + 6, fx + 1, ey + 5.6, fx + 2, ey + 6.5);
        cairo_curve_to(cr, fx + 4, ey + 5.6, fx + 8, ey + 6.2, fx + 8.5, ey + 9.8);
        cairo_curve_to(cr, fx + 5, ey + 8.5, fx + 3, ey + 9, fx + 1.8, ey + 9.2);
        cairo_curve_to(cr, fx - 1, ey + 9, fx - 3, ey + 8.5, fx - 5.5, ey + 9.5);
        cairo_close_path(cr);
        fillStroke(cr, m, 0.9);
    }
    drawMouth(cr, fx - 0.3, ey + 10.2, e);
    if (e.pipeInMouth) {
        // The briar pipe hangs from the far corner of the mouth.
        cairo_move_to(cr, fx + 3, ey + 10.4);
        cairo_curve_to(cr, fx + 8, ey + 13, fx + 10, ey + 14, fx + 12, ey + 13.5);
        setInk(cr, OUTLINE_INK);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        cairo_move_to(cr, fx + 10.5, ey + 9.5);
        cairo_line_to(cr, fx + 15.5, ey + 9.5);
        cairo_line_to(cr, fx + 15, ey + 15.5);
        cairo_curve_to(cr, fx + 14, ey + 16.5, fx + 11.5, ey + 16.5, fx + 11, ey + 15.5);
        cairo_close_path(cr);
        fillStroke(cr, ink(pal::WOOD.at(6)), 0.9);
    }

    // Hair goes over the finished face and the hat over the hair. With the hat off, drawHat is
    // skipped; the wide brim then gets a flattened cap of hair, while other hats leave just the
    // front hair drawn here.
    drawFrontHair(cr, cx, cy);
    if (!e.hatOff)
        drawHat(cr, cx, cy);
    else if (look.hat == Hat::WideBrim) {
        // Hat off: the flattened hair under it.
        cairo_move_to(cr, cx - rx - 0.5, cy - 2);
        cairo_curve_to(cr, cx - rx - 1.5, cy - ry - 3, cx + rx + 1.5, cy - ry - 3, cx + rx + 0.5, cy - 4);
        cairo_curve_to(cr, cx + 6, cy - 9, cx - 6, cy - 9, cx - rx - 0.5, cy - 2);
        cairo_close_path(cr);
        fillStroke(cr, ink(look.hair.base));
    }
    if (look.pencilBehindEar) {
        cairo_move_to(cr, cx - rx - 3, cy - 3);
        cairo_line_to(cr, cx - rx + 9, cy - 8.5);
        setInk(cr, OUTLINE_INK);
        cairo_set_line_width(cr, 3.0);
        cairo_stroke(cr);
        // The yellow core is shorter at both ends than the dark stroke beneath it, so the outline
        // shows around the tips as well as along the sides.
        cairo_move_to(cr, cx - rx - 2.6, cy - 3.2);
        cairo_line_to(cr, cx - rx + 8.6, cy - 8.3);
        setInk(cr, Colour{250, 200, 60});
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        ellipsePath(cr, cx - rx - 3.2, cy - 2.9, 0.9, 0.9);
        setInk(cr, Colour{236, 140, 150});
        cairo_fill(cr);
    }
    if (look.hoops) {
        ellipsePath(cr, cx - rx + 1.5, cy + 9.5, 2.6, 3.6);
        setInk(cr, OUTLINE_INK);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke_preserve(cr);
        setInk(cr, GOLD_INK);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    if (look.pearlEarring) {
        ellipsePath(cr, cx - rx + 1.5, cy + 6.8, 1.3, 1.3);
        fillStroke(cr, WHITE_INK, 0.6);
    }
    cairo_restore(cr);
}

// ---- body --------------------------------------------------------------------------------------

void CharacterPainter::drawTorso(cairo_t* cr, const Posture& posture) const {
    // The torso takes the full lean. The lower edge lies 2 below the picture, which puts the
    // bottom line of the outline outside it, so the figure seems to continue behind the table's
    // edge.
    const double cx = HEAD_X + look.lean, sy = look.shoulderY;
    const double sw = look.shoulderWidth / 2, ww = look.waistWidth / 2;
    const double bottom = figure::HEIGHT + 2;
    const Tone skin = skinTone();
    const Colour cloth = ink(look.cloth.base), clothDark = ink(look.cloth.dark),
                 clothLight = ink(look.cloth.light);
    // Filling, clipping and stroking each use up the current path, so the shape is rebuilt from
    // this one definition three times. Keeping it in one place makes the pattern's edge and the
    // outline agree.
    auto torsoPath = [&] {
        cairo_move_to(cr, cx - sw + 7, sy);
        cairo_curve_to(cr, cx - sw + 1, sy, cx - sw, sy + 3, cx - sw, sy + 8);
        cairo_line_to(cr, cx - ww, bottom);
        cairo_line_to(cr, cx + ww, bottom);
        cairo_line_to(cr, cx + sw, sy + 8);
        cairo_curve_to(cr, cx + sw, sy + 3, cx + sw - 1, sy, cx + sw - 7, sy);
        cairo_close_path(cr);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    torsoPath();
    setInk(cr, cloth);
    cairo_fill(cr);

    // Patterns and the shade on the side away from the light, inside the torso.
    cairo_save(cr);
    // With the clip in place the stripes, flecks and shade below can be plain shapes that
    // overshoot the body.
    torsoPath();
    cairo_clip(cr);
    switch (look.garment) {
    case Garment::PlaidShirt:
        // Both directions of stripes go into one path and are filled once. For the translucent
        // weave of the tweed this matters: with two fills the crossings would come out darker than
        // the threads.
        setInk(cr, clothDark);
        for (double x = cx - sw; x < cx + sw; x += 7)
            cairo_rectangle(cr, x, sy, 2.6, bottom - sy);
        for (double y = sy + 3; y < bottom; y += 7)
            cairo_rectangle(cr, cx - sw, y, 2 * sw, 2.6);
        cairo_fill(cr);
        setInk(cr, ink(look.trim.base), 0.9);
        for (double x = cx - sw + 4.5; x < cx + sw; x += 7)
            cairo_rectangle(cr, x, sy, 0.8, bottom - sy);
        cairo_fill(cr);
        break;
    case Garment::TweedJacket:
        setInk(cr, clothDark, 0.55);
        for (double x = cx - sw; x < cx + sw; x += 3.2)
            cairo_rectangle(cr, x, sy, 0.7, bottom - sy);
        for (double y = sy; y < bottom; y += 3.2)
            cairo_rectangle(cr, cx - sw, y, 2 * sw, 0.7);
        cairo_fill(cr);
        break;
    case Garment::Smock:
        for (int i = 0; i < 18; ++i) {
            // Four chip colours take turns through i % 4. Positions are measured from the torso's
            // edges, so the flecks move with the body when it leans, and scatter gives each the
            // same place in every posture.
            const uint8_t fleck[] = {pal::CHIP.at(1), pal::CHIP.at(10), pal::CHIP.at(7), pal::CHIP.at(15)};
            setInk(cr, ink(fleck[i % 4]));
            ellipsePath(cr, cx - sw + 2 * sw * scatter(i, 31), sy + 6 + (bottom - sy - 6) * scatter(i, 32),
                        0.9 + 0.6 * scatter(i, 33), 0.8 + 0.5 * scatter(i, 34));
            cairo_fill(cr);
        }
        break;
    case Garment::StripedVest:
        setInk(cr, clothDark);
        for (double x = cx - sw - 2; x < cx + sw; x += 4.5)
            cairo_rectangle(cr, x, sy, 1.6, bottom - sy);
        cairo_fill(cr);
        break;
    default:
        break;
    }
    // The shade: the far side of the body, away from the light.
    cairo_move_to(cr, cx + sw * 0.55, sy - 2);
    cairo_curve_to(cr, cx + sw * 0.35, sy + 14, cx + ww * 0.45, bottom - 14, cx + ww * 0.5, bottom);
    cairo_line_to(cr, cx + sw + 4, bottom);
    cairo_line_to(cr, cx + sw + 4, sy - 2);
    cairo_close_path(cr);
    setInk(cr, clothDark, look.garment == Garment::PlaidShirt ? 0.5 : 0.8);
    cairo_fill(cr);
    cairo_restore(cr);
    // The outline waits until the clip is gone; inside it the outer half of the line would be
    // lost, and the shade would have covered the inner half.
    torsoPath();
    outline(cr, 1.1);

    // The neckline: what shows under the chin.
    const double nx = cx + 1.5; // the neck's centre, a little toward the table
    // A pair of collar points, one each side of the neck: from (x0, y0) out to (x1, y1) and back in to
    // (x2, y2), x measured from the neck's centre.
    auto collar = [&](double x0, double y0, double x1, double y1, double x2, double y2, const Colour& fill) {
        // Mirroring is done by the sign of side, so one set of offsets describes both points. The
        // second side is painted last and lies on top where the two meet.
        for (int side : {-1, 1}) {
            cairo_move_to(cr, nx + side * x0, sy + y0);
            cairo_line_to(cr, nx + side * x1, sy + y1);
            cairo_line_to(cr, nx + side * x2, sy + y2);
            cairo_close_path(cr);
            fillStroke(cr, fill, 0.9);
        }
    };
    auto vNeck = [&](double depth, double halfWidth, const Colour& fill) {
        // A triangle standing on its tip, from the shoulder line down to the given depth. It is
        // painted over the cloth in skin or shirt colour, so it must come before the collar,
        // lapels or tie that frame it.
        cairo_move_to(cr, nx - halfWidth, sy - 0.5);
        cairo_line_to(cr, nx, sy + depth);
        cairo_line_to(cr, nx + halfWidth, sy - 0.5);
        cairo_close_path(cr);
        fillStroke(cr, fill, 0.9);
    };
    switch (look.garment) {
    case Garment::Blouse:
        vNeck(9, 6.5, ink(skin.base));
        collar(6.5, -0.5, 11, 3.5, 2.5, 7, clothLight); // a soft collar folded over the blouse
        break;
    case Garment::TweedJacket:
        vNeck(20, 8, Colour{244, 240, 230});
        for (int side : {-1, 1}) {
            // The lapels start at the shirt triangle's upper corners and meet near its tip at 20,
            // reaching 21, which hides the triangle's slanted edges.
            cairo_move_to(cr, nx + side * 8, sy - 0.5);
            cairo_line_to(cr, nx + side * 12, sy + 6);
            cairo_line_to(cr, nx + side * 8.5, sy + 8);
            cairo_line_to(cr, nx + side * 1.2, sy + 21);
            cairo_close_path(cr);
            fillStroke(cr, clothDark, 0.9);
        }
        // The bow tie.
        cairo_move_to(cr, nx, sy + 2.5);
        cairo_line_to(cr, nx - 5.5, sy);
        cairo_line_to(cr, nx - 5.5, sy + 5.5);
        cairo_close_path(cr);
        cairo_move_to(cr, nx, sy + 2.5);
        cairo_line_to(cr, nx + 5.5, sy);
        cairo_line_to(cr, nx + 5.5, sy + 5.5);
        cairo_close_path(cr);
        fillStroke(cr, ink(look.trim.base), 0.9);
        ellipsePath(cr, nx, sy + 2.6, 1.6, 1.7);
        fillStroke(cr, ink(look.trim.dark), 0.7);
        break;
    case Garment::Cardigan:
        vNeck(16, 8, ink(look.shirt.base));
        // The rounded blouse collar inside the cardigan, and its buttons.
        for (int side : {-1, 1}) {
            cairo_move_to(cr, nx, sy + 1);
            cairo_curve_to(cr, nx + side * 2, sy + 6, nx + side * 8, sy + 6, nx + side * 8.5, sy - 0.5);
            cairo_close_path(cr);
            fillStroke(cr, WHITE_INK, 0.8);
        }
        for (int i = 0; i < 3; ++i) {
            // Each button is 0.3 further right than the one above, following the front edge drawn
            // below, which slants from nx + 0.3 to nx + 1.5.
            ellipsePath(cr, nx + 0.4 + i * 0.3, sy + 20 + 7 * i, 1.3, 1.3);
            fillStroke(cr, ink(look.trim.base), 0.6);
        }
        line(cr, nx + 0.3, sy + 16, nx + 1.5, bottom);
        outline(cr, 0.8);
        break;
    case Garment::PlaidShirt:
        vNeck(7, 5.5, ink(skin.dark));
        collar(5.5, -1, 11, 4, 1.5, 7.5, clothDark);
        line(cr, nx + 0.5, sy + 8, nx + 1.5, bottom);
        outline(cr, 0.8);
        break;
    case Garment::StripedVest:
        vNeck(22, 9, ink(look.shirt.base));
        collar(4.5, -1, 9, 3, 1, 6, ink(look.shirt.light));
        // A skinny tie down the shirt front.
        cairo_move_to(cr, nx - 1.4, sy + 5);
        cairo_line_to(cr, nx + 1.6, sy + 5);
        cairo_line_to(cr, nx + 2.2, sy + 18);
        cairo_line_to(cr, nx + 0.1, sy + 21);
        cairo_line_to(cr, nx - 1.9, sy + 18);
        cairo_close_path(cr);
        fillStroke(cr, ink(look.trim.base), 0.7);
        for (int i = 0; i < 2; ++i) {
            ellipsePath(cr, nx + 4 + i * 0.5, sy + 25 + 6 * i, 1.1, 1.1);
            fillStroke(cr, ink(pal::BRASS.at(7)), 0.6);
        }
        break;
    case Garment::Jersey: {
        vNeck(10, 7.5, ink(skin.base));
        // The collar band retraces the two slanted sides of the neck opening and leaves the top
        // open, so no band runs across the throat.
        cairo_move_to(cr, nx - 7.5, sy - 0.5);
        cairo_line_to(cr, nx, sy + 10);
        cairo_line_to(cr, nx + 7.5, sy - 0.5);
        setInk(cr, ink(look.trim.base));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        // The shirt's number: two noughts, the same either way round.
        for (double x : {nx - 5.5, nx + 5.5}) {
            // The dark stroke is 3.4 wide and the coloured one 2.0, leaving a dark rim of 0.7 on
            // both sides of the ring. Being symmetric, the digits still read correctly after
            // mirrored().
            ellipsePath(cr, x, sy + 23, 3.6, 5.5);
            setInk(cr, OUTLINE_INK);
            cairo_set_line_width(cr, 3.4);
            cairo_stroke_preserve(cr);
            setInk(cr, ink(look.trim.base));
            cairo_set_line_width(cr, 2.0);
            cairo_stroke(cr);
        }
        break;
    }
    case Garment::Smock:
        // A round neckline: the lower half of an oval, below the shoulders' line.
        cairo_new_sub_path(cr);
        cairo_save(cr);
        // A half circle from 0 to pi passes through the bottom because y points down. The scale
        // makes it 7.5 by 4.5, and it is undone before the stroke so the line keeps an even width.
        cairo_translate(cr, nx, sy - 0.5);
        cairo_scale(cr, 7.5, 4.5);
        cairo_arc(cr, 0, 0, 1, 0, M_PI);
        cairo_restore(cr);
        cairo_close_path(cr);
        fillStroke(cr, ink(skin.dark), 0.9);
        cairo_new_sub_path(cr);
        cairo_arc(cr, nx, sy - 0.5, 8.2, 0.1, M_PI - 0.1);
        setInk(cr, ink(look.cloth.light));
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
        break;
    case Garment::Shawl: {
        vNeck(8, 6, ink(skin.base));
        // Layered scarves over the shoulders, each its own colour.
        const Tone* layers[] = {&look.cloth, &look.trim, &look.shirt};
        for (int i = 0; i < 3; ++i) {
            // Each scarf starts 6 lower than the one before and is painted over it. The next
            // band's upper left corner, at y + 8, meets the lower corner of the current one, so no
            // gap opens at the shoulder.
            const double y = sy + 2 + i * 6;
            cairo_move_to(cr, cx - sw - 1, y + 2);
            cairo_curve_to(cr, cx - 8, y + 10, cx + 10, y + 10, cx + sw + 1, y + 1);
            cairo_line_to(cr, cx + sw + 1, y + 7);
            cairo_curve_to(cr, cx + 10, y + 17, cx - 8, y + 17, cx - sw - 1, y + 8);
            cairo_close_path(cr);
            fillStroke(cr, ink(layers[i]->base), 0.9);
        }
        // The fringe of the lowest scarf.
        setInk(cr, ink(look.shirt.light));
        cairo_set_line_width(cr, 0.8);
        for (int i = 0; i < 10; ++i) {
            // The sine makes the row of threads sag by up to 2.2 in the middle, in keeping with
            // the hanging edge of the scarf; the end threads start at sy + 26.5.
            const double x = cx - 16 + 3.5 * i, y = sy + 26.5 + 2.2 * std::sin(M_PI * i / 9.0);
            line(cr, x, y, x - 0.5, y + 3);
        }
        cairo_stroke(cr);
        break;
    }
    case Garment::Safari:
        vNeck(13, 7.5, ink(skin.base));
        collar(7.5, -1, 12, 5, 3.5, 11, clothLight);
        for (int side : {-1, 1}) { // the breast pockets
            // cairo_rectangle wants the left edge, so the right pocket has its own width taken
            // off. The pockets run from nx - 12 to nx - 3 and from nx + 3 to nx + 12, mirrored
            // about the neck.
            cairo_rectangle(cr, nx + side * 12 - (side < 0 ? 0 : 9), sy + 14, 9, 8);
            fillStroke(cr, clothDark, 0.8);
        }
        break;
    case Garment::Overalls: {
        vNeck(4, 6, ink(skin.dark));
        // The bib over the T-shirt, its straps, buttons, and the wrench in the pocket.
        const Colour denim = ink(look.trim.base);
        cairo_rectangle(cr, nx - 12, sy + 16, 25, bottom - sy - 16);
        fillStroke(cr, denim, 1.0);
        for (int side : {-1, 1}) {
            cairo_move_to(cr, nx + side * 11 - 2.5, sy + 17);
            cairo_line_to(cr, nx + side * 15 - 2.5, sy - 0.5);
            cairo_line_to(cr, nx + side * 15 + 2.5, sy - 0.5);
            cairo_line_to(cr, nx + side * 11 + 2.5, sy + 17);
            cairo_close_path(cr);
            fillStroke(cr, denim, 0.9);
            ellipsePath(cr, nx + side * 11, sy + 18.5, 1.5, 1.5);
            fillStroke(cr, ink(pal::BRASS.at(7)), 0.6);
        }
        // The wrench is turned by -1.25 radians, so its jaw points up and its handle down.
        // Painting the pocket afterwards hides the handle's end and makes the tool look tucked in.
        drawProp(cr, Prop::Wrench, nx + 4, sy + 21, -1.25, 0);
        cairo_rectangle(cr, nx - 2, sy + 24, 11, 8);
        fillStroke(cr, ink(look.trim.dark), 0.8);
        break;
    }
    }
    // Pearls along the neckline, and reading glasses on their chain.
    if (look.pearlEarring) {
        for (int i = 0; i < 11; ++i) {
            // The eleven pearls follow half a sine wave across 16: the ends sit at sy + 1 and the
            // middle one, at t 0.5, at sy + 7.5. The flag for the earring switches the necklace on
            // too.
            const double t = double(i) / 10.0;
            const double x = nx - 8 + 16 * t, y = sy + 1 + 6.5 * std::sin(M_PI * t);
            ellipsePath(cr, x, y, 1.15, 1.15);
            fillStroke(cr, WHITE_INK, 0.5);
        }
    }
    if (posture.glassesOnChain) {
        cairo_move_to(cr, nx - 10, sy);
        // With both control points 14 down, the chain's lowest point is at three quarters of that,
        // 10.5, close above the glasses hung at sy + 12.
        cairo_curve_to(cr, nx - 10, sy + 14, nx + 10, sy + 14, nx + 10, sy);
        setInk(cr, GOLD_INK);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
        drawProp(cr, Prop::Glasses, nx, sy + 12, 0, 0);
    }
}

void CharacterPainter::drawArm(cairo_t* cr, const ArmPose& arm, bool left) const {
    const double cx = HEAD_X + look.lean, sy = look.shoulderY;
    const double sw = look.shoulderWidth / 2;
    // The shoulder alone depends on the look. Elbow and hand come from the pose in picture
    // coordinates, so a wide or leaning character stretches the upper arm while the hand stays
    // put. The joint is set 4 inside the torso's edge so the rounded end overlaps the body.
    const double shoulderX = left ? cx - sw + 4 : cx + sw - 4, shoulderY = sy + 5;
    const Tone skin = skinTone();
    const bool bareArms = look.garment == Garment::Jersey;
    Colour sleeve = ink(look.cloth.base);
    // A vest and overalls have no sleeves of their own, so the arm takes the colour of the shirt
    // beneath.
    if (look.garment == Garment::StripedVest || look.garment == Garment::Overalls)
        sleeve = ink(look.shirt.base);
    if (bareArms)
        sleeve = ink(skin.base);
    const double w = look.armWidth;
    auto armPath = [&] {
        cairo_move_to(cr, shoulderX, shoulderY);
        cairo_line_to(cr, arm.elbowX, arm.elbowY);
        cairo_line_to(cr, arm.handX, arm.handY);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The limb is one bent line stroked twice. The dark stroke is 2.2 wider, which leaves an
    // outline of 1.1 on each side and around the elbow, and the sleeve colour then fills the
    // middle. Reversing the two would leave a solid dark arm.
    armPath();
    setInk(cr, OUTLINE_INK);
    cairo_set_line_width(cr, w + 2.2);
    cairo_stroke(cr);
    armPath();
    setInk(cr, sleeve);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
    // The cuff or wrist: a band just short of the hand.
    const double dx = arm.handX - arm.elbowX, dy = arm.handY - arm.elbowY;
    // The minimum of 1 prevents a division by zero when hand and elbow coincide; dx and dy are
    // then 0 and the wrist falls on the hand. Normally it lies 3.5 back along the forearm: for an
    // elbow at y 60 and a hand straight below at 80 it is at 76.5.
    const double length = std::max(1.0, std::hypot(dx, dy));
    const double wx = arm.handX - dx / length * 3.5, wy = arm.handY - dy / length * 3.5;
    Colour cuff = ink(look.cloth.dark);
    if (bareArms)
        cuff = ink(look.trim.base); // wristbands
    if (look.garment == Garment::Shawl)
        cuff = GOLD_INK; // bangles
    if (look.garment == Garment::TweedJacket)
        cuff = Colour{244, 240, 230};
    // Square ends keep the cuff a short band, from 2 before the wrist point to 0.5 after it. A
    // round cap would lengthen it by half the arm's width at both ends. The round cap is put back
    // for the strokes that follow.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_move_to(cr, wx - dx / length * 2, wy - dy / length * 2);
    cairo_line_to(cr, wx + dx / length * 0.5, wy + dy / length * 0.5);
    setInk(cr, cuff);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

    // The hand covers the end of the sleeve. A held prop is drawn later still, so it appears in
    // front of the fingers.
    ellipsePath(cr, arm.handX, arm.handY, 4.1, 3.6);
    fillStroke(cr, ink(skin.base), 1.0);
    // Knuckles: a crease across the hand.
    line(cr, arm.handX - 2, arm.handY + 0.6, arm.handX + 2.2, arm.handY + 0.2);
    setInk(cr, ink(skin.dark));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    if (arm.holds != Prop::None)
        drawProp(cr, arm.holds, arm.handX, arm.handY - arm.propLift, arm.propAngle, arm.propPhase);
}

void CharacterPainter::drawProp(cairo_t* cr, Prop prop, double x, double y, double angle,
                                double phase) const {
    // Props are drawn around their own origin, the point held or standing on the table, with
    // negative y upward, and are turned about that point. The save and restore return the caller's
    // ink, widths and transform. Phase matters to the pocket watch, knitting, coin, basketball,
    // napkin and rag; the others ignore it.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (prop) {
    case Prop::None:
        break;
    case Prop::Teacup:
        // Cup held by its handle, its rim toward the drinker.
        cairo_move_to(cr, -1, -9);
        cairo_line_to(cr, 9, -9);
        cairo_curve_to(cr, 9, -3, 7, -1, 4, -1);
        cairo_curve_to(cr, 1, -1, -1, -3, -1, -9);
        cairo_close_path(cr);
        fillStroke(cr, WHITE_INK, 0.9);
        line(cr, 0, -6.5, 8, -6.5);
        setInk(cr, ink(pal::FELT_GREEN.at(14)));
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        ellipsePath(cr, 4, -9, 5, 1.2);
        fillStroke(cr, Colour{150, 90, 40}, 0.7);
        break;
    case Prop::Glasses:
        for (double gx : {-3.2, 3.2}) {
            ellipsePath(cr, gx, 0, 2.8, 2.2);
            setInk(cr, Colour{220, 236, 240}, 0.8);
            cairo_fill_preserve(cr);
            setInk(cr, OUTLINE_INK);
            cairo_set_line_width(cr, 0.9);
            cairo_stroke(cr);
        }
        break;
    case Prop::Pipe:
        cairo_move_to(cr, -7, 0);
        cairo_curve_to(cr, -3, 1, 0, 1.5, 2, 0.5);
        setInk(cr, OUTLINE_INK);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        cairo_move_to(cr, 1, -5);
        cairo_line_to(cr, 6, -5);
        cairo_line_to(cr, 5.5, 1);
        cairo_curve_to(cr, 4.5, 2, 2, 2, 1.5, 1);
        cairo_close_path(cr);
        fillStroke(cr, ink(pal::WOOD.at(6)), 0.9);
        break;
    case Prop::PocketWatch:
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -6, 6, -10, 8, -14, 4);
        setInk(cr, GOLD_INK);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        ellipsePath(cr, 0, -4.5, 4.6, 4.6);
        fillStroke(cr, GOLD_INK, 1.0);
        ellipsePath(cr, 0, -4.5, 3.3, 3.3);
        fillStroke(cr, WHITE_INK, 0.6);
        line(cr, 0, -4.5, 0, -6.8);
        // One hand always points up and this one makes a full turn as phase goes from 0 to 1. It
        // starts pointing right and, with y down, moves clockwise: at 0.25 it points straight
        // down.
        line(cr, 0, -4.5, 1.6 * std::cos(phase * 6.28), -4.5 + 1.6 * std::sin(phase * 6.28));
        setInk(cr, OUTLINE_INK);
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
        break;
    case Prop::Knitting: {
        // Two needles crossed over a strip of knitting in the cardigan's colour.
        cairo_move_to(cr, -6, -1);
        cairo_line_to(cr, 6, -2);
        cairo_line_to(cr, 6, 5);
        cairo_line_to(cr, -6, 6);
        cairo_close_path(cr);
        fillStroke(cr, ink(pal::CLOTHES.at(22)), 0.8);
        setInk(cr, ink(pal::CLOTHES.at(23)));
        cairo_set_line_width(cr, 0.6);
        for (int i = 0; i < 4; ++i)
            line(cr, -5 + 3 * i, 0, -5 + 3 * i + 1, 5);
        cairo_stroke(cr);
        // The needles swing in opposite directions because the swing is multiplied by the side: at
        // phase 0.25 one stands at 1.25 radians and the other at 0.55. The sine is back at 0 for
        // phase 1, so the motion repeats without a jump.
        const double a = 0.35 * std::sin(phase * 2 * M_PI);
        for (double s : {-1.0, 1.0}) {
            cairo_move_to(cr, 0, -1);
            cairo_line_to(cr, s * 9 * std::cos(0.9 + a * s), -1 - 9 * std::sin(0.9 + a * s));
            setInk(cr, OUTLINE_INK);
            cairo_set_line_width(cr, 1.8);
            cairo_stroke(cr);
            cairo_move_to(cr, 0, -1);
            cairo_line_to(cr, s * 9 * std::cos(0.9 + a * s), -1 - 9 * std::sin(0.9 + a * s));
            setInk(cr, Colour{200, 200, 206});
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
        break;
    }
    case Prop::Biscuit:
        ellipsePath(cr, 0, -2, 3.4, 3.4);
        fillStroke(cr, Colour{214, 160, 90}, 0.8);
        for (int i = 0; i < 3; ++i) {
            ellipsePath(cr, -1.2 + 1.3 * i, -2.5 + 0.8 * (i % 2), 0.45, 0.45);
            setInk(cr, Colour{110, 60, 30});
            cairo_fill(cr);
        }
        break;
    case Prop::BiscuitTin:
        cairo_rectangle(cr, -8, -9, 16, 9);
        fillStroke(cr, ink(pal::CLOTHES.at(2)), 0.9);
        ellipsePath(cr, 0, -9, 8, 2);
        fillStroke(cr, ink(pal::CLOTHES.at(4)), 0.8);
        line(cr, -8, -4.5, 8, -4.5);
        setInk(cr, GOLD_INK);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        break;
    case Prop::YarnBall:
        ellipsePath(cr, 0, -4.5, 5, 4.5);
        fillStroke(cr, ink(pal::CLOTHES.at(22)), 0.9);
        setInk(cr, ink(pal::CLOTHES.at(23)));
        cairo_set_line_width(cr, 0.7);
        for (int i = 0; i < 3; ++i) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, -1 + i, -4.5, 2.5 + i, 3.6 + i * 0.3, 5.8 + i * 0.2);
        }
        cairo_stroke(cr);
        break;
    case Prop::Thermos:
        cairo_rectangle(cr, -4, -17, 8, 17);
        fillStroke(cr, ink(pal::FELT_GREEN.at(9)), 1.0);
        cairo_rectangle(cr, -4.4, -20, 8.8, 4);
        fillStroke(cr, ink(pal::GREY.at(16)), 0.9);
        line(cr, -2.6, -14, -2.6, -2);
        setInk(cr, ink(pal::FELT_GREEN.at(14)));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        break;
    case Prop::Mug:
        cairo_rectangle(cr, -1, -9, 8, 8);
        fillStroke(cr, ink(pal::GREY.at(16)), 0.9);
        ellipsePath(cr, 3, -9, 4, 1);
        fillStroke(cr, Colour{80, 50, 30}, 0.6);
        break;
    case Prop::Coin: {
        // Spinning: the coin's width follows its turn.
        const double turn = std::fabs(std::cos(phase * M_PI));
        ellipsePath(cr, 0, -5, std::max(0.8, 3.2 * turn), 3.2);
        fillStroke(cr, GOLD_INK, 0.9);
        break;
    }
    case Prop::Basketball:
        cairo_translate(cr, 0, -7.5); // it stands on the table, or on a fingertip
        ellipsePath(cr, 0, 0, 7.5, 7.5);
        fillStroke(cr, ink(pal::CHIP.at(4)), 1.0);
        // Only the seams are rotated; the ball and its outline are round and need no turn. The
        // inner restore ends the rotation, and the seam points, already transformed when added,
        // stay where they were placed.
        cairo_save(cr);
        cairo_rotate(cr, phase * 2 * M_PI);
        line(cr, -7.5, 0, 7.5, 0);
        line(cr, 0, -7.5, 0, 7.5);
        cairo_new_sub_path(cr);
        cairo_arc(cr, -9.5, 0, 7, -0.8, 0.8);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 9.5, 0, 7, M_PI - 0.8, M_PI + 0.8);
        cairo_restore(cr);
        setInk(cr, OUTLINE_INK);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        break;
    case Prop::Pencil:
        line(cr, -1, 1, 9, -7);
        setInk(cr, OUTLINE_INK);
        cairo_set_line_width(cr, 2.6);
        cairo_stroke(cr);
        line(cr, -0.6, 0.6, 8.6, -6.7);
        setInk(cr, Colour{250, 200, 60});
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        break;
    case Prop::Napkin:
        // A paper napkin with a sketch on it.
        cairo_move_to(cr, -8, -2);
        cairo_line_to(cr, 7, -4);
        cairo_line_to(cr, 9, 3);
        cairo_line_to(cr, -7, 4.5);
        cairo_close_path(cr);
        fillStroke(cr, WHITE_INK, 0.9);
        cairo_move_to(cr, -4, 1.8);
        // The sketch grows with phase: the line's end moves from x 4 to 6 and its first bend rises
        // from -0.5 to -3, as if more had been drawn.
        cairo_curve_to(cr, -2, -2.5 * phase - 0.5, 2, 2.5, 4 + 2 * phase, -1);
        setInk(cr, ink(pal::GREY.at(8)));
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
        break;
    case Prop::TarotDeck:
        for (int i = 0; i < 3; ++i) {
            // Each card lies 0.6 to the right of and 0.8 above the one before, and covers it, so
            // the edges of the lower cards show as a stack.
            cairo_rectangle(cr, -5 + i * 0.6, -6 - i * 0.8, 9, 5.5);
            fillStroke(cr, ink(pal::CLOTHES.at(7)), 0.8);
        }
        ellipsePath(cr, 0.2, -5.4, 1.4, 1.4);
        setInk(cr, GOLD_INK);
        cairo_fill(cr);
        break;
    case Prop::TarotCard:
        // A card held up, face out: a gold star on violet.
        cairo_rectangle(cr, -4, -13, 8, 12);
        fillStroke(cr, ink(pal::CLOTHES.at(8)), 0.9);
        cairo_rectangle(cr, -2.6, -11.6, 5.2, 9.2);
        setInk(cr, GOLD_INK);
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
        for (int i = 0; i < 10; ++i) {
            // Ten points 36 degrees apart alternate between radius 2.4 and 1.0, giving five tips.
            // Starting at -pi / 2 puts the first tip straight up.
            const double a = -M_PI / 2 + i * M_PI / 5, r = (i & 1) ? 1.0 : 2.4;
            if (i == 0)
                cairo_move_to(cr, r * std::cos(a), -7 + r * std::sin(a));
            else
                cairo_line_to(cr, r * std::cos(a), -7 + r * std::sin(a));
        }
        cairo_close_path(cr);
        setInk(cr, GOLD_INK);
        cairo_fill(cr);
        break;
    case Prop::Hat:
        ellipsePath(cr, 0, -3, 14, 5);
        // The same tones as drawHat, so a hat held in the hand or laid down matches the one worn.
        fillStroke(cr, ink(look.hatTone.dark));
        ellipsePath(cr, 0, -4, 8, 3.5);
        fillStroke(cr, ink(look.hatTone.base));
        break;
    case Prop::Can:
        cairo_rectangle(cr, -1, -11, 7, 11);
        fillStroke(cr, ink(pal::CHIP.at(12)), 0.9);
        cairo_rectangle(cr, -1, -8, 7, 3);
        setInk(cr, WHITE_INK);
        cairo_fill(cr);
        ellipsePath(cr, 2.5, -11, 3.5, 1);
        fillStroke(cr, ink(pal::GREY.at(18)), 0.6);
        break;
    case Prop::Rag: {
        // The flutter moves some of the points by up to 2 either way and leaves the corner at (-3,
        // -3) fixed, so the cloth seems to hang from there. It completes one swing per unit of
        // phase.
        const double flap = std::sin(phase * 2 * M_PI) * 2;
        cairo_move_to(cr, -3, -3);
        cairo_curve_to(cr, 2, -5 + flap, 6, -2, 8, 1 + flap);
        cairo_curve_to(cr, 7, 5, 3, 6, -1, 7 + flap);
        cairo_curve_to(cr, -4, 5, -5, 2, -3, -3);
        cairo_close_path(cr);
        fillStroke(cr, ink(pal::FELT_RED.at(10)), 0.9);
        setInk(cr, Colour{60, 50, 46}, 0.6);
        ellipsePath(cr, 2, 1, 2, 1.2);
        cairo_fill(cr);
        break;
    }
    case Prop::Wrench:
        line(cr, -7, 0, 5, 0);
        setInk(cr, OUTLINE_INK);
        cairo_set_line_width(cr, 3.4);
        cairo_stroke(cr);
        line(cr, -7, 0, 5, 0);
        setInk(cr, Colour{190, 194, 200});
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
        cairo_new_sub_path(cr);
        // The arc leaves a gap of 1.8 radians facing along the handle's direction, which forms the
        // open jaw. As with the handle, a thick dark stroke lies under a thinner metal one.
        cairo_arc(cr, 7, 0, 3, 0.9, 2 * M_PI - 0.9);
        setInk(cr, OUTLINE_INK);
        cairo_set_line_width(cr, 3.2);
        cairo_stroke(cr);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 7, 0, 3, 0.9, 2 * M_PI - 0.9);
        setInk(cr, Colour{190, 194, 200});
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        break;
    }
    cairo_restore(cr);
}

// ---- pictures ----------------------------------------------------------------------------------

Image8 CharacterPainter::face(const Expression& expression) const {
    Canvas canvas(figure::FACE_WIDTH, figure::FACE_HEIGHT);
    cairo_t* cr = canvas.cr();
    // The shift lets drawHead work in the whole figure's coordinates, where the head and body
    // agree. compose() adds the same FACE_X and FACE_Y back, so both must use one pair of values.
    // Anything drawn outside the face's rectangle is cut off.
    cairo_translate(cr, -figure::FACE_X, -figure::FACE_Y);
    drawHead(cr, expression);
    return canvas.toSprite(matcher, OUTLINE_INK, 0.0f);
}

Image8 CharacterPainter::body(const Posture& posture) const {
    Canvas canvas(figure::WIDTH, figure::HEIGHT);
    cairo_t* cr = canvas.cr();
    // The torso comes first, then the prop standing on the table, then the arms, so a hand can
    // rest in front of the prop. The right arm is painted last and covers the left where they
    // cross.
    drawTorso(cr, posture);
    if (posture.tableProp != Prop::None)
        drawProp(cr, posture.tableProp, posture.tablePropX, figure::HEIGHT - 1, 0, 0);
    drawArm(cr, posture.left, true);
    drawArm(cr, posture.right, false);
    return canvas.toSprite(matcher, OUTLINE_INK, 0.0f);
}

Image8 CharacterPainter::compose(const Image8& body, const Image8& face) {
    Image8 whole = body;
    for (int y = 0; y < face.height; ++y)
        for (int x = 0; x < face.width; ++x) {
            // A face pixel is taken only where the body's pixel is 0, the index treated as empty.
            // The body therefore lies in front, and collar, hands and raised props hide the neck
            // or chin. Parts of the face beyond the body picture's right or lower edge are
            // dropped, and the result keeps the body's size.
            const int fx = figure::FACE_X + x, fy = figure::FACE_Y + y;
            if (fx < whole.width && fy < whole.height && whole.at(fx, fy) == 0)
                whole.at(fx, fy) = face.at(x, y);
        }
    return whole;
}

Image8 CharacterPainter::mirrored(const Image8& image) {
    // Writing to a separate image keeps the source columns intact while they are read; swapping in
    // place would need a different loop. In a picture 4 wide, column 0 goes to 3 and column 1 to
    // 2. Applying it twice gives the original picture.
    Image8 flipped(image.width, image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            flipped.at(image.width - 1 - x, y) = image.at(x, y);
    return flipped;
}

} // namespace assets
