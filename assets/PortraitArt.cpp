// Head-and-shoulders portraits of the ten characters, the player and an empty chair, drawn from a
// few parameters each (skin, hair, hat, clothes, details) in the outline-and-flat-shade cartoon the
// characters are drawn in, so that a player knows each of them at a glance.
#include "assets/PortraitArt.h"

#include <cmath>
#include <initializer_list>

namespace assets {

namespace {

// Paints one portrait as a stack of overlapping cairo shapes, from back to front. The entry point
// picks a set of parameters for the sitter, then hands it with a shared head centre to helpers for
// back hair, clothes, face, front hair and hat. The helpers keep no state of their own: what they
// share is the canvas, with its current path, clip and fill rule. A later shape hides the parts of
// earlier ones that should not show, so the order of the calls is part of the drawing. Empty seats
// skip the parameters and get fixed furniture instead.
constexpr double W = PORTRAIT_WIDTH, H = PORTRAIT_HEIGHT;
const Colour INK{30, 24, 22};

// Cropped, Short and Tufts share one cap shape, and Tufts adds points at the sides. Bob, Long,
// Waves and Curls also have a part behind the head, so a new style may need a case in both
// hairBehind and hairOnTop.
enum class Hair { Bob, Receding, Bun, Cropped, Tousled, Waves, Curls, Long, Short, Tufts };
enum class Hat { None, KnitCap, WideBrim, BackwardCap, Headband };
enum class Garment {
    Blouse,
    Tweed,
    Cardigan,
    Plaid,
    StripedVest,
    Jersey,
    Smock,
    Shawl,
    Safari,
    Overalls,
    Polo
};

// lookOf fills the first eight members by position, so their order must stay as it is, and a new
// member belongs after them with a default value.
struct Look {
    Colour skin;
    Colour hair;
    Hair hairStyle;
    Hat hat;
    // Left empty for bare heads, because hat() paints nothing for Hat::None and so does not read
    // it.
    Colour hatColour;
    Garment garment;
    Colour cloth;
    // What this colours depends on the garment: the bow tie of Tweed, the stripes of Plaid,
    // StripedVest and Jersey, the collar of Polo, Cardigan and Safari, the shirt under Overalls,
    // the first band of Shawl. Blouse and Smock ignore it.
    Colour trim;
    // The first two are radii, not full sizes: the defaults give a head 25 wide and 30 high, which
    // around the centre at y 30 runs from y 15 to 45. A larger jaw value makes the chin squarer.
    double headWidth = 12.5, headHeight = 15, jaw = 0.45;
    // The clothes reach 4 further out at the bottom edge. A value of 30 spans x 2 to 70 of the 72,
    // while 34 would span -2 to 74 and is cut off by the picture's clip.
    double shoulders = 30; // half the shoulders' width
    // face() reads these, except for hoops, which drawPortrait paints beside the ears, and pearls,
    // which garment() reads for a Blouse only.
    bool moustache = false, stubble = false, freckles = false, glasses = false, hoops = false, pearls = false,
         smudge = false, rosy = false, grin = false;
};

// The four skin tones the portraits are drawn in.
const Colour PALE{240, 198, 172}, MEDIUM{224, 170, 128}, TAN{190, 134, 92}, DARK{124, 82, 56};

// Builds the look from a base list plus the few members that differ from their defaults. It
// expects a player or a character; drawPortrait deals with Nobody before calling it.
Look lookOf(Sitter sitter, int which) {
    if (sitter == Sitter::Player) {
        Look woman{MEDIUM, {112, 70, 36},   Hair::Long,     Hat::None,
                   {},     Garment::Blouse, {70, 104, 180}, {160, 190, 236}};
        woman.headWidth = 12;
        woman.rosy = true;
        Look man{PALE, {80, 62, 50},  Hair::Cropped,  Hat::None,
                 {},   Garment::Polo, {40, 130, 134}, {100, 180, 180}};
        man.jaw = 0.6;
        man.shoulders = 31;
        // Any value of `which` other than 0 gives the man.
        return which == 0 ? woman : man;
    }
    switch (which) {
    case 1: { // Rosalind: silver bob, pearls, emerald blouse
        Look l{PALE, {214, 214, 218}, Hair::Bob,      Hat::None,
               {},   Garment::Blouse, {16, 150, 126}, {80, 190, 170}};
        l.pearls = true;
        l.headWidth = 11.5;
        return l;
    }
    case 2: { // Thaddeus: white moustache, tweed and bow tie
        Look l{PALE, {242, 242, 244}, Hair::Receding, Hat::None,
               {},   Garment::Tweed,  {150, 120, 70}, {190, 30, 40}};
        l.moustache = true;
        l.glasses = true;
        l.jaw = 0.5;
        return l;
    }
    case 3: { // Mrs. Bramble: round and rosy, a bun, a cardigan
        Look l{PALE, {176, 176, 180},   Hair::Bun,      Hat::None,
               {},   Garment::Cardigan, {200, 90, 130}, {250, 240, 230}};
        l.headWidth = 14;
        l.headHeight = 14;
        l.jaw = 0.7;
        l.rosy = true;
        l.shoulders = 32;
        return l;
    }
    case 4: { // Sully: stubble, knit cap, plaid shirt
        Look l{TAN,          {48, 36, 30},   Hair::Short,   Hat::KnitCap,
               {26, 40, 90}, Garment::Plaid, {180, 40, 36}, {40, 20, 20}};
        l.stubble = true;
        l.jaw = 0.8;
        l.headWidth = 13.5;
        l.shoulders = 34;
        return l;
    }
    case 5: { // Felix: bright-eyed, tousled, striped vest
        Look l{MEDIUM, {112, 70, 36},        Hair::Tousled,  Hat::None,
               {},     Garment::StripedVest, {230, 150, 40}, {120, 60, 10}};
        l.grin = true;
        l.headWidth = 11.5;
        return l;
    }
    case 6: { // Dunk: headband, team jersey
        Look l{DARK,          {20, 14, 12},    Hair::Short,   Hat::Headband,
               {232, 40, 40}, Garment::Jersey, {44, 70, 140}, {250, 250, 250}};
        l.jaw = 0.7;
        l.headHeight = 15.5;
        l.shoulders = 33;
        return l;
    }
    case 7: { // Isla: freckles, red waves, a paint-flecked smock
        Look l{PALE, {200, 80, 36},  Hair::Waves,     Hat::None,
               {},   Garment::Smock, {240, 230, 206}, {160, 150, 130}};
        l.freckles = true;
        l.headWidth = 11.5;
        return l;
    }
    case 8: { // Moira: dark curls, hoops, a shawl of scarves
        Look l{TAN, {30, 20, 18}, Hair::Curls, Hat::None, {}, Garment::Shawl, {80, 40, 106}, {200, 50, 130}};
        l.hoops = true;
        l.headWidth = 11.5;
        return l;
    }
    case 9: { // Ozzie: sun-browned, wide brim, open collar
        Look l{TAN,           {150, 104, 60},  Hair::Short,     Hat::WideBrim,
               {120, 84, 44}, Garment::Safari, {200, 190, 136}, {150, 140, 84}};
        l.jaw = 0.6;
        l.grin = true;
        return l;
    }
    // Takes personality 10 and also every number without a case of its own, so an unexpected
    // number still yields a complete look.
    default: { // Lugnut: grease smudge, cap backwards, overalls
        Look l{PALE,           {70, 40, 20},      Hair::Tufts,   Hat::BackwardCap,
               {230, 112, 12}, Garment::Overalls, {60, 96, 150}, {150, 150, 150}};
        l.smudge = true;
        l.headWidth = 11;
        l.jaw = 0.35;
        l.shoulders = 28;
        return l;
    }
    }
}

// Shades are derived from the base colour, so a look stores one colour per part. Applying this
// twice gives a still deeper tone, as the band of the wide-brimmed hat does.
Colour shadowOf(const Colour& c) {
    return mixColour(c, Colour{20, 10, 20}, 0.32f);
}

// The counterpart of shadowOf, mixing in a warm white. It serves for the hair's highlight, the
// knit cap's ribs and the crown of the wide-brimmed hat.
Colour lightOf(const Colour& c) {
    return mixColour(c, Colour{255, 250, 235}, 0.35f);
}

// Expects a finished path and uses it up. The fill must preserve the path for the stroke, and the
// stroke then clears it, so the next shape starts afresh. The line is centred on the path, so half
// its width lies outside the shape.
void fillAndOutline(const Canvas& canvas, const Colour& colour, double line = 1.0) {
    canvas.setColour(colour);
    cairo_fill_preserve(canvas.cr());
    canvas.setColour(INK);
    cairo_set_line_width(canvas.cr(), line);
    cairo_stroke(canvas.cr());
}

// The head's outline: round above, narrowing to the chin by the jaw's squareness.
void headPath(cairo_t* cr, double cx, double cy, double rx, double ry, double jaw) {
    const double top = cy - ry, bottom = cy + ry;
    cairo_move_to(cr, cx, top);
    // The handles at the top are level and those at the sides upright, so the four curves meet
    // without corners.
    cairo_curve_to(cr, cx + rx * 0.78, top, cx + rx, cy - ry * 0.55, cx + rx, cy);
    // The jaw moves only the handle at chin height: a radius of 12.5 with jaw 0.45 puts it 7.1
    // from the centre line, and a radius of 13.5 with jaw 0.8 puts it 12.3 out, which fills the
    // corners of the chin.
    cairo_curve_to(cr, cx + rx, cy + ry * 0.55, cx + rx * jaw + 1.5, bottom, cx, bottom);
    cairo_curve_to(cr, cx - rx * jaw - 1.5, bottom, cx - rx, cy + ry * 0.55, cx - rx, cy);
    cairo_curve_to(cr, cx - rx, cy - ry * 0.55, cx - rx * 0.78, top, cx, top);
    cairo_close_path(cr);
}

// A V-shaped opening of the clothes below the neck, filled with what shows in it.
void vNeck(const Canvas& canvas, double cx, double top, double half, double depth, const Colour& colour,
           double line) {
    cairo_t* cr = canvas.cr();
    // The upper edge lies one pixel above the clothes, outside the clip that garment() sets, so
    // its ink does not show and only the two slanting sides are seen.
    cairo_move_to(cr, cx - half, top - 1);
    cairo_line_to(cr, cx, top + depth);
    cairo_line_to(cr, cx + half, top - 1);
    cairo_close_path(cr);
    fillAndOutline(canvas, colour, line);
}

// The shoulders and chest, from below the neck to the bottom edge.
void bodyPath(cairo_t* cr, double cx, double top, double half) {
    // Starts and ends one pixel below the picture, so the outline along the bottom is clipped away
    // and the body seems to continue.
    cairo_move_to(cr, cx - half - 4, H + 1);
    cairo_curve_to(cr, cx - half - 2, top + 8, cx - half + 4, top + 1, cx - 9, top);
    cairo_line_to(cr, cx + 9, top);
    cairo_curve_to(cr, cx + half - 4, top + 1, cx + half + 2, top + 8, cx + half + 4, H + 1);
    cairo_close_path(cr);
}

// From the current point at (left, base), a dome over to (right, base) whose top reaches `apex`;
// `spread` widens its shoulders.
void dome(cairo_t* cr, double left, double right, double base, double apex, double spread) {
    // A cubic curve with both handles at one height rises three quarters of the way to them, so
    // they are set 4/3 of the way up. From base 32 to apex 13.5 the handles lie at 7.33, and the
    // middle of the curve is 32 / 4 + 7.33 * 3 / 4 = 13.5.
    const double control = base + (apex - base) * 4 / 3;
    cairo_curve_to(cr, left - spread, control, right + spread, control, right, base);
}

// Must run before the neck, clothes and head are painted, since they cover the middle of these
// shapes. The darker tone sets this hair back from the hair on top, and styles without a case have
// nothing behind the head.
void hairBehind(const Canvas& canvas, const Look& l, double cx, double cy) {
    cairo_t* cr = canvas.cr();
    const double rx = l.headWidth, ry = l.headHeight;
    switch (l.hairStyle) {
    case Hair::Bob:
        // The lower edge is always at cy + 11, whatever the head's height: with a height of 15 the
        // box starts at cy - 18 and is 29 high. That leaves the hair ending above the chin.
        canvas.roundedRect(cx - rx - 4, cy - ry - 3, 2 * rx + 8, ry + 14, 9);
        fillAndOutline(canvas, shadowOf(l.hair));
        break;
    case Hair::Long:
        cairo_move_to(cr, cx - rx - 3, cy - 4);
        // Ends at cy + 27, which is y 57. The clothes start at 52 and are painted later, so they
        // hide the straight cut across the bottom.
        cairo_curve_to(cr, cx - rx - 6, cy + 10, cx - rx - 5, cy + 20, cx - rx - 8, cy + 27);
        cairo_line_to(cr, cx + rx + 8, cy + 27);
        cairo_curve_to(cr, cx + rx + 5, cy + 20, cx + rx + 6, cy + 10, cx + rx + 3, cy - 4);
        cairo_close_path(cr);
        fillAndOutline(canvas, shadowOf(l.hair));
        break;
    case Hair::Waves:
        cairo_move_to(cr, cx - rx - 2, cy - 8);
        // Each wave starts where the one before it ended. The ends lie 6, 14, 22 and 30 below the
        // centre, and the last one meets the line across the bottom.
        for (int i = 0; i < 4; ++i)
            cairo_curve_to(cr, cx - rx - 7, cy - 2 + 8 * i, cx - rx - 1, cy + 2 + 8 * i, cx - rx - 6,
                           cy + 6 + 8 * i);
        cairo_line_to(cr, cx + rx + 6, cy + 30);
        // Counts down so that the right side is walked upwards and the whole mass stays one closed
        // outline. The ends are at 16, 8, 0 and -8 from the centre, the last level with the
        // starting point on the left.
        for (int i = 3; i >= 0; --i)
            cairo_curve_to(cr, cx + rx + 1, cy + 2 + 8 * i, cx + rx + 7, cy - 2 + 8 * i, cx + rx + 2,
                           cy - 8 + 8 * i);
        cairo_close_path(cr);
        fillAndOutline(canvas, shadowOf(l.hair));
        break;
    case Hair::Curls:
        // A cloud of curls round the crown, and more down both sides of the face to the jaw.
        for (int i = 0; i <= 10; ++i) {
            // With y pointing down, the angles from 0.85 to 2.15 pi pass over the crown, and step
            // 5 at 1.5 pi is the very top. The first and last curls sit a little below the head's
            // centre.
            const double a = M_PI * (0.85 + i * 0.13);
            // Without a new sub-path, cairo would draw a straight line from the previous circle to
            // the start of this one. The same holds for the other groups of circles here.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + std::cos(a) * (rx + 2), cy - 2 + std::sin(a) * (ry + 1), 5.5, 0, 2 * M_PI);
        }
        // Both sides of the face, down to the jaw.
        for (int side : {-1, 1})
            for (int k = 0; k < 4; ++k) {
                cairo_new_sub_path(cr);
                // The centres are 7 apart and the circles 10.4 across, so they overlap into one
                // mass, drawing in slightly towards the jaw.
                cairo_arc(cr, cx + side * (rx + 2.5 - k * 0.3), cy - 6 + k * 7, 5.2, 0, 2 * M_PI);
            }
        fillAndOutline(canvas, shadowOf(l.hair));
        break;
    default:
        break;
    }
}

// Runs after face(), so fringes lie over the brow, and before hat(), so headgear covers the crown.
// Most styles draw an outer dome from left to right and then come back along the hairline, which
// has to end at the starting point.
void hairOnTop(const Canvas& canvas, const Look& l, double cx, double cy) {
    cairo_t* cr = canvas.cr();
    const double rx = l.headWidth, ry = l.headHeight, top = cy - ry;
    switch (l.hairStyle) {
    case Hair::Bob:
    case Hair::Long:
        // A cap of hair with a side parting and a sweep across the brow.
        cairo_move_to(cr, cx - rx - 1.5, cy + 2);
        dome(cr, cx - rx - 1.5, cx + rx + 1.5, cy + 2, top - 1.5, 1.5);
        // The hairline is deliberately uneven: it lifts off the brow right of the centre and
        // sweeps down to the left, which reads as the parting.
        cairo_curve_to(cr, cx + rx - 2, cy - 6, cx + 2, cy - 9, cx - 4, cy - 5);
        cairo_curve_to(cr, cx - 8, cy - 3, cx - rx, cy - 2, cx - rx - 1.5, cy + 2);
        cairo_close_path(cr);
        fillAndOutline(canvas, l.hair);
        cairo_move_to(cr, cx + 3, top + 1);
        cairo_curve_to(cr, cx + 1, cy - 10, cx - 4, cy - 7, cx - 6, cy - 5);
        canvas.strokeWith(lightOf(l.hair), 0.9);
        break;
    case Hair::Waves:
        cairo_move_to(cr, cx - rx - 2, cy + 3);
        dome(cr, cx - rx - 2, cx + rx + 2, cy + 3, top - 2, 2);
        cairo_curve_to(cr, cx + rx - 3, cy - 7, cx + 6, cy - 6, cx + 2, cy - 9);
        cairo_curve_to(cr, cx - 2, cy - 4, cx - rx + 1, cy - 6, cx - rx - 2, cy + 3);
        cairo_close_path(cr);
        fillAndOutline(canvas, l.hair);
        break;
    case Hair::Receding:
        // White tufts above the ears, a few strands over the crown.
        for (int side : {-1, 1}) {
            cairo_move_to(cr, cx + side * (rx + 1.5), cy + 2);
            cairo_curve_to(cr, cx + side * (rx + 5), cy - 4, cx + side * (rx + 2), cy - 10,
                           cx + side * (rx - 3), cy - 11);
            cairo_curve_to(cr, cx + side * (rx - 1), cy - 6, cx + side * (rx - 1), cy - 2,
                           cx + side * (rx + 1.5), cy + 2);
            cairo_close_path(cr);
            fillAndOutline(canvas, l.hair, 0.9);
        }
        cairo_move_to(cr, cx - 5, top + 2.5);
        cairo_curve_to(cr, cx - 1, top + 0.5, cx + 3, top + 1.5, cx + 6, top + 3.5);
        canvas.strokeWith(shadowOf(l.hair), 1.0);
        break;
    case Hair::Bun:
        cairo_new_sub_path(cr);
        // The bun comes first so that the hair cap overlaps its lower part. With a head height of
        // 14 it spans y 6.5 to 19.5, and the cap's top at 15 cuts across it.
        cairo_arc(cr, cx, top - 3, 6.5, 0, 2 * M_PI);
        fillAndOutline(canvas, shadowOf(l.hair));
        cairo_move_to(cr, cx - rx - 1, cy + 1);
        dome(cr, cx - rx - 1, cx + rx + 1, cy + 1, top - 1, 1);
        cairo_curve_to(cr, cx + rx - 3, cy - 8, cx - rx + 3, cy - 8, cx - rx - 1, cy + 1);
        cairo_close_path(cr);
        fillAndOutline(canvas, l.hair);
        cairo_move_to(cr, cx - 6, top + 3);
        cairo_curve_to(cr, cx - 2, top + 1, cx + 2, top + 1, cx + 6, top + 3);
        canvas.strokeWith(shadowOf(l.hair), 0.8);
        break;
    case Hair::Cropped:
    case Hair::Short:
    case Hair::Tufts:
        cairo_move_to(cr, cx - rx - 0.5, cy);
        dome(cr, cx - rx - 0.5, cx + rx + 0.5, cy, top - 1.5, 1);
        cairo_line_to(cr, cx + rx - 1.5, cy - 5);
        cairo_curve_to(cr, cx + 4, cy - 9, cx - 4, cy - 9, cx - rx + 1.5, cy - 5);
        cairo_close_path(cr);
        fillAndOutline(canvas, l.hair);
        if (l.hairStyle == Hair::Tufts)
            for (int side : {-1, 1}) {
                // These points begin at cy - 6, about where the backward cap ends at cy - 5, so
                // they stay visible below its edge.
                cairo_move_to(cr, cx + side * rx, cy - 6);
                cairo_line_to(cr, cx + side * (rx + 4), cy - 5);
                cairo_line_to(cr, cx + side * (rx + 1), cy - 2);
                cairo_line_to(cr, cx + side * (rx + 4), cy);
                cairo_line_to(cr, cx + side * rx, cy + 1);
                cairo_close_path(cr);
                fillAndOutline(canvas, l.hair, 0.8);
            }
        break;
    case Hair::Tousled:
        cairo_move_to(cr, cx - rx - 1, cy);
        dome(cr, cx - rx - 1, cx + rx + 1, cy, top - 2, 1.5);
        // A ragged fringe.
        for (int i = 6; i >= 0; --i) {
            // Runs from right to left because the dome ended on the right. Even steps lie at cy -
            // 8 and odd ones at cy - 4.5, so four high points and three low ones make the zigzag;
            // with a head radius of 11.5 they are 3.5 apart.
            const double x = cx - rx + 1 + (2 * rx - 2) * i / 6.0;
            cairo_line_to(cr, x + 1.5, cy - 8 + (i % 2) * 3.5);
        }
        cairo_close_path(cr);
        fillAndOutline(canvas, l.hair);
        // Loose spikes painted over the finished crown, so their feet hide its outline where they
        // grow out of it.
        for (double dx : {-7.0, 0.0, 6.0}) {
            cairo_move_to(cr, cx + dx, top - 1.5);
            cairo_line_to(cr, cx + dx + 3, top - 5);
            cairo_line_to(cr, cx + dx + 4, top + 1);
            cairo_close_path(cr);
            fillAndOutline(canvas, l.hair, 0.8);
        }
        break;
    case Hair::Curls:
        for (int i = 0; i < 7; ++i) {
            cairo_new_sub_path(cr);
            // Seven curls span the head less one pixel at each side, alternating between 1 and 3.5
            // below the top. They use the plain hair colour, which lifts them off the darker cloud
            // behind.
            cairo_arc(cr, cx - rx + 1 + i * (2 * rx - 2) / 6.0, top + 1 + (i % 2) * 2.5, 4.6, 0, 2 * M_PI);
        }
        fillAndOutline(canvas, l.hair, 0.8);
        break;
    }
}

// Painted last, over the hair. The crowns are slightly higher than the hair beneath them, so
// changing a hair style's height can make it poke through the hat worn with it.
void hat(const Canvas& canvas, const Look& l, double cx, double cy) {
    cairo_t* cr = canvas.cr();
    const double rx = l.headWidth, ry = l.headHeight, top = cy - ry;
    switch (l.hat) {
    case Hat::KnitCap:
        cairo_move_to(cr, cx - rx - 1.5, cy - 5);
        dome(cr, cx - rx - 1.5, cx + rx + 1.5, cy - 5, top - 4, 1);
        cairo_close_path(cr);
        fillAndOutline(canvas, l.hatColour);
        // The cuff spans cy - 9 to cy - 3 and so hides the crown's straight lower edge at cy - 5.
        canvas.roundedRect(cx - rx - 2.5, cy - 9, 2 * rx + 5, 6, 2);
        fillAndOutline(canvas, shadowOf(l.hatColour));
        for (int i = 1; i < 7; ++i) {
            // Six ribs divide the cuff into seven parts: with a head radius of 13.5 they are 31 /
            // 7, or about 4.4, apart. They are gathered into one path and stroked together.
            cairo_move_to(cr, cx - rx - 2 + i * (2 * rx + 4) / 7.0, cy - 8.5);
            cairo_line_to(cr, cx - rx - 2 + i * (2 * rx + 4) / 7.0, cy - 3.5);
        }
        canvas.strokeWith(lightOf(shadowOf(l.hatColour)), 0.7);
        break;
    case Hat::WideBrim:
        // The brim goes first, because the crown has to stand in front of its middle; the band
        // then goes over the crown. A head radius of 12.5 gives a brim 53 wide.
        canvas.ellipse(cx, cy - 8.5, rx + 14, 4.5);
        fillAndOutline(canvas, l.hatColour);
        cairo_move_to(cr, cx - rx + 0.5, cy - 8.5);
        dome(cr, cx - rx + 0.5, cx + rx - 0.5, cy - 8.5, top - 6, 0);
        cairo_close_path(cr);
        fillAndOutline(canvas, lightOf(l.hatColour));
        cairo_rectangle(cr, cx - rx + 0.5, cy - 12.5, 2 * rx - 1, 3);
        canvas.fillWith(shadowOf(shadowOf(l.hatColour)));
        break;
    case Hat::BackwardCap:
        // The bill sticks out behind, the strap's opening shows above the brow.
        canvas.ellipse(cx + rx - 1, top + 4, 5, 2.2);
        fillAndOutline(canvas, shadowOf(l.hatColour));
        cairo_move_to(cr, cx - rx - 1, cy - 5);
        dome(cr, cx - rx - 1, cx + rx + 1, cy - 5, top - 2, 1);
        cairo_close_path(cr);
        fillAndOutline(canvas, l.hatColour);
        cairo_move_to(cr, cx - 4, cy - 5);
        cairo_curve_to(cr, cx - 4, cy - 10, cx + 4, cy - 10, cx + 4, cy - 5);
        cairo_close_path(cr);
        // Skin colour is painted on top of the cap, because a real gap would show the front hair,
        // which comes down to about cy - 8 there.
        fillAndOutline(canvas, l.skin, 0.8);
        break;
    case Hat::Headband:
        cairo_rectangle(cr, cx - rx - 0.5, cy - 9, 2 * rx + 1, 4.5);
        fillAndOutline(canvas, l.hatColour, 0.8);
        // The white stripe stops half a pixel short of the band at either side, which keeps it off
        // the outline's ends.
        cairo_rectangle(cr, cx - rx, cy - 7.3, 2 * rx, 1.1);
        canvas.fillWith(Colour{250, 250, 250});
        break;
    case Hat::None:
        break;
    }
}

// Features sit at fixed distances from the head's centre and do not scale with the head; only the
// stubble follows its width. A head much narrower than the present smallest radius of 11 would
// crowd the brows, which reach out to 7.5.
void face(const Canvas& canvas, const Look& l, double cx, double cy) {
    cairo_t* cr = canvas.cr();
    // Brows take a darkened hair colour so that they match the sitter yet stand out from the skin.
    // The receding style gets a fixed light grey instead, to go with white hair.
    const Colour dark = mixColour(l.hair, INK, 0.55f);
    // Brows, eyes with a glint, nose, mouth.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * 2.5, cy - 3.2);
        cairo_line_to(cr, cx + side * 7.5, cy - 3.8);
        canvas.strokeWith(l.hairStyle == Hair::Receding ? Colour{200, 200, 204} : dark, 1.3);
        canvas.ellipse(cx + side * 5, cy + 0.6, 1.5, 1.9);
        canvas.fillWith(INK);
        // The glint is not mirrored: it sits at the same place in both eyes, as one light source
        // would put it.
        cairo_rectangle(cr, cx + side * 5 - 0.2, cy - 0.6, 0.9, 0.9);
        canvas.fillWith(Colour{250, 250, 250});
    }
    cairo_move_to(cr, cx + 0.5, cy + 2);
    cairo_line_to(cr, cx + 2, cy + 6.5);
    cairo_line_to(cr, cx - 0.5, cy + 7);
    canvas.strokeWith(shadowOf(l.skin), 1.0);
    if (l.rosy)
        for (int side : {-1, 1}) {
            canvas.ellipse(cx + side * 7.5, cy + 6, 2.6, 1.8);
            // Partly transparent, so the blush takes on the skin below it. Stubble and smudge are
            // laid on in the same way.
            canvas.setColour(Colour{236, 120, 128}, 0.55);
            cairo_fill(cr);
        }
    if (l.freckles)
        for (int side : {-1, 1})
            for (int k = 0; k < 3; ++k) {
                cairo_rectangle(cr, cx + side * (5 + k * 1.6) - 0.5, cy + 4.5 + (k % 2) * 1.4, 1, 1);
                canvas.fillWith(Colour{170, 90, 50});
            }
    if (l.stubble) {
        cairo_move_to(cr, cx - l.headWidth + 1, cy + 4);
        // A crescent: the outer curve sinks to cy + 11.5 in the middle and the way back only to cy
        // + 7. It is painted before the mouth so that the mouth stays clear on top of it.
        cairo_curve_to(cr, cx - l.headWidth + 2, cy + 14, cx + l.headWidth - 2, cy + 14, cx + l.headWidth - 1,
                       cy + 4);
        cairo_curve_to(cr, cx + 6, cy + 8, cx - 6, cy + 8, cx - l.headWidth + 1, cy + 4);
        canvas.setColour(Colour{70, 56, 48}, 0.35);
        cairo_fill(cr);
    }
    if (l.smudge) {
        canvas.ellipse(cx - 6.5, cy + 7, 2.5, 1.3);
        canvas.setColour(Colour{50, 46, 44}, 0.7);
        cairo_fill(cr);
    }
    if (l.grin) {
        cairo_move_to(cr, cx - 5, cy + 9.5);
        cairo_curve_to(cr, cx - 2, cy + 14, cx + 2, cy + 14, cx + 5, cy + 9.5);
        cairo_close_path(cr);
        fillAndOutline(canvas, Colour{120, 30, 30}, 0.9);
        // The teeth start just under the grin's upper edge, so the outline stays whole above them.
        cairo_rectangle(cr, cx - 3.5, cy + 9.8, 7, 1.4);
        canvas.fillWith(Colour{250, 248, 240});
    } else {
        cairo_move_to(cr, cx - 4, cy + 10);
        cairo_curve_to(cr, cx - 1.5, cy + 12.3, cx + 1.5, cy + 12.3, cx + 4, cy + 10);
        canvas.strokeWith(Colour{130, 50, 44}, 1.2);
    }
    // Comes after the mouth, since its tips reach cy + 10 and must lie over the corners of the
    // lips.
    if (l.moustache) {
        cairo_move_to(cr, cx, cy + 7.3);
        cairo_curve_to(cr, cx + 3, cy + 6, cx + 7, cy + 7, cx + 7.5, cy + 10);
        cairo_curve_to(cr, cx + 4, cy + 8.6, cx + 2, cy + 9.4, cx, cy + 9.2);
        cairo_curve_to(cr, cx - 2, cy + 9.4, cx - 4, cy + 8.6, cx - 7.5, cy + 10);
        cairo_curve_to(cr, cx - 7, cy + 7, cx - 3, cy + 6, cx, cy + 7.3);
        fillAndOutline(canvas, l.hair, 0.8);
    }
    if (l.glasses) {
        for (int side : {-1, 1}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + side * 5, cy + 0.8, 3.3, 0, 2 * M_PI);
        }
        // The lenses are centred 5 from the middle with a radius of 3.3, so their inner edges are
        // at 1.7, which is where the bridge starts and ends.
        cairo_move_to(cr, cx - 1.7, cy + 0.3);
        cairo_line_to(cr, cx + 1.7, cy + 0.3);
        canvas.strokeWith(Colour{120, 84, 40}, 0.9);
    }
}

// Fills the body in the plain cloth colour, then adds the details of one garment under a clip.
// `top` is the height of the neckline, and the details are placed from it and from the centre
// line.
void garment(const Canvas& canvas, const Look& l, double cx, double top) {
    cairo_t* cr = canvas.cr();
    const double half = l.shoulders;
    bodyPath(cr, cx, top, half);
    // fillAndOutline uses up the path, so a copy is kept for the clip. cairo allocates the copy,
    // and it must be destroyed below.
    cairo_path_t* body = cairo_copy_path(cr);
    fillAndOutline(canvas, l.cloth);
    // Everything else stays on the clothes.
    cairo_save(cr);
    cairo_append_path(cr, body);
    cairo_clip(cr);
    switch (l.garment) {
    case Garment::Blouse:
        vNeck(canvas, cx, top, 8, 9, l.skin, 0.9);
        if (l.pearls)
            for (int i = 0; i <= 6; ++i) {
                const double t = i / 6.0;
                cairo_new_sub_path(cr);
                // Seven pearls hang on half a sine wave, from top + 1 at the ends to top + 6.5 in
                // the middle. They are 2.33 apart and 2.5 across, so they just touch.
                cairo_arc(cr, cx - 7 + 14 * t, top + 1 + 5.5 * std::sin(t * M_PI), 1.25, 0, 2 * M_PI);
            }
        // Stands outside the test for pearls: without them the path is empty here and nothing is
        // painted.
        canvas.fillWith(Colour{252, 247, 226});
        cairo_move_to(cr, cx - half * 0.55, H);
        cairo_curve_to(cr, cx - half * 0.5, top + 14, cx - half * 0.6, top + 8, cx - half * 0.75, top + 5);
        canvas.strokeWith(shadowOf(l.cloth), 1.0);
        break;
    case Garment::Polo:
        cairo_move_to(cr, cx - 5, top);
        cairo_line_to(cr, cx, top + 9);
        cairo_line_to(cr, cx + 5, top);
        cairo_close_path(cr);
        fillAndOutline(canvas, l.skin, 0.9);
        for (int side : {-1, 1}) {
            cairo_move_to(cr, cx + side * 9, top - 1);
            cairo_line_to(cr, cx + side * 1, top + 9);
            cairo_line_to(cr, cx + side * 11, top + 6);
            cairo_close_path(cr);
            fillAndOutline(canvas, l.trim, 0.9);
        }
        break;
    case Garment::Tweed:
        // Deeper than the 18 rows left below the neckline, so the point of the V and the lower
        // ends of the lapels run off the picture, as on an open jacket.
        vNeck(canvas, cx, top, 9, 20, Colour{248, 246, 238}, 0.9);
        for (int side : {-1, 1}) { // lapels
            cairo_move_to(cr, cx + side * 9, top - 1);
            cairo_line_to(cr, cx + side * 1, top + 20);
            cairo_line_to(cr, cx + side * 6, top + 22);
            cairo_line_to(cr, cx + side * 13, top + 6);
            cairo_close_path(cr);
            fillAndOutline(canvas, shadowOf(l.cloth), 0.9);
        }
        for (int i = 0; i < 6; ++i) { // the weave
            cairo_move_to(cr, cx - half - 4 + i * 7, H);
            cairo_line_to(cr, cx - half + 6 + i * 7, top + 4);
        }
        canvas.setColour(shadowOf(l.cloth), 0.35);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
        // The bow tie is two triangles meeting at one point, painted after shirt and lapels so
        // that it lies in front of both.
        cairo_move_to(cr, cx, top + 3.5);
        cairo_line_to(cr, cx - 6, top);
        cairo_line_to(cr, cx - 6, top + 7);
        cairo_close_path(cr);
        cairo_move_to(cr, cx, top + 3.5);
        cairo_line_to(cr, cx + 6, top);
        cairo_line_to(cr, cx + 6, top + 7);
        cairo_close_path(cr);
        fillAndOutline(canvas, l.trim, 0.8);
        break;
    case Garment::Cardigan:
        for (int side : {-1, 1}) { // the blouse's round collar
            canvas.ellipse(cx + side * 4, top + 1.5, 5, 3);
            fillAndOutline(canvas, l.trim, 0.8);
        }
        cairo_move_to(cr, cx, top + 4);
        cairo_line_to(cr, cx, H);
        canvas.strokeWith(shadowOf(l.cloth), 1.0);
        for (int i = 0; i < 3; ++i) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + 2.5, top + 9 + i * 6, 1.2, 0, 2 * M_PI);
        }
        canvas.fillWith(Colour{250, 240, 220});
        break;
    case Garment::Plaid:
        for (int i = -5; i <= 5; ++i) {
            // Upright and level stripes go into one path and are filled at once, so the
            // half-transparent colour is not doubled where they cross. Of the level ones only
            // those at 3, 10 and 17 below the neckline fall inside the picture.
            cairo_rectangle(cr, cx + i * 7 - 1.5, top - 2, 3, H - top + 2);
            cairo_rectangle(cr, cx - half - 4, top + 3 + (i + 5) * 7 - 1.5, 2 * half + 8, 3);
        }
        canvas.setColour(l.trim, 0.45);
        cairo_fill(cr);
        // Painted after the stripes, so that none of them crosses the skin.
        vNeck(canvas, cx, top, 7, 7, l.skin, 0.9);
        break;
    case Garment::StripedVest:
        vNeck(canvas, cx, top, 10, 18, Colour{248, 246, 238}, 0.9);
        for (int i = -6; i <= 6; ++i) {
            // Leaves out the three middle stripes to keep the shirt front clear; the nearest ones
            // left stand 9 from the centre line.
            if (std::abs(i) < 2)
                continue;
            cairo_rectangle(cr, cx + i * 4.5 - 0.8, top, 1.6, H - top);
        }
        canvas.fillWith(l.trim);
        vNeck(canvas, cx, top, 5, 5, l.skin, 0.8);
        break;
    case Garment::Jersey:
        cairo_move_to(cr, cx - 8, top - 1);
        cairo_line_to(cr, cx, top + 8);
        cairo_line_to(cr, cx + 8, top - 1);
        cairo_close_path(cr);
        canvas.setColour(l.skin);
        // The neckline has no ink outline: the path is kept so that the same edge can be stroked
        // as a broad ribbed collar in the trim colour.
        cairo_fill_preserve(cr);
        canvas.strokeWith(l.trim, 2.2);
        for (int side : {-1, 1}) { // the shoulders' stripes
            cairo_move_to(cr, cx + side * (half - 5), top + 3);
            // Follows the curve of the body's edge a few pixels further in, using the same
            // shoulder width, so the stripes move with it.
            cairo_curve_to(cr, cx + side * (half + 1), top + 9, cx + side * (half + 3), top + 16,
                           cx + side * (half + 4), H);
            canvas.strokeWith(l.trim, 2.0);
        }
        break;
    case Garment::Smock:
        cairo_move_to(cr, cx - 7, top - 1);
        cairo_curve_to(cr, cx - 6, top + 6, cx + 6, top + 6, cx + 7, top - 1);
        cairo_close_path(cr);
        fillAndOutline(canvas, l.skin, 0.9);
        {
            const Colour flecks[] = {
                {232, 40, 40}, {40, 96, 200}, {250, 200, 50}, {40, 180, 70}, {200, 50, 130}};
            const double spots[][2] = {{-18, 10}, {-9, 16}, {6, 12}, {15, 7},
                                       {21, 15},  {-22, 4}, {1, 17}, {-13, 6}};
            int k = 0;
            for (const auto& s : spots) {
                canvas.ellipse(cx + s[0], top + s[1], 1.6, 1.2);
                // Eight spots share five colours, so the sixth starts again with the first colour.
                // The positions are fixed, which makes the smock look the same each time it is
                // drawn.
                canvas.fillWith(flecks[k++ % 5]);
            }
        }
        break;
    case Garment::Shawl:
        cairo_move_to(cr, cx - 7, top - 1);
        cairo_curve_to(cr, cx - 6, top + 7, cx + 6, top + 7, cx + 7, top - 1);
        cairo_close_path(cr);
        fillAndOutline(canvas, l.skin, 0.9);
        for (int band = 0; band < 3; ++band) {
            const Colour colours[] = {l.trim, {40, 130, 134}, {230, 150, 40}};
            // The bands are 6 apart and 4 thick, so a strip of cloth 2 high shows between them.
            // Their ends lie beyond the body's edge, where the clip removes them. The loop's count
            // must match the list of colours.
            const double y = top + 6 + band * 6;
            cairo_move_to(cr, cx - half - 6, y);
            cairo_curve_to(cr, cx - 10, y + 10, cx + 10, y + 10, cx + half + 6, y);
            cairo_line_to(cr, cx + half + 6, y + 4);
            cairo_curve_to(cr, cx + 10, y + 14, cx - 10, y + 14, cx - half - 6, y + 4);
            cairo_close_path(cr);
            fillAndOutline(canvas, colours[band], 0.8);
        }
        break;
    case Garment::Safari:
        vNeck(canvas, cx, top, 8, 13, l.skin, 0.9);
        for (int side : {-1, 1}) { // the open collar's wings
            cairo_move_to(cr, cx + side * 8, top - 1.5);
            cairo_line_to(cr, cx + side * 2, top + 13);
            cairo_line_to(cr, cx + side * 14, top + 5);
            cairo_close_path(cr);
            fillAndOutline(canvas, l.trim, 0.9);
            // The pocket has the colour of the cloth, so only its outline shows.
            canvas.roundedRect(cx + side * 13 - 4, top + 11, 8, 7, 1);
            fillAndOutline(canvas, l.cloth, 0.8);
        }
        break;
    case Garment::Overalls:
        vNeck(canvas, cx, top, 6, 6, l.skin, 0.9);
        // The shirt shows round the bib and its straps.
        cairo_rectangle(cr, cx - half - 6, top - 2, 2 * half + 12, H - top + 2);
        canvas.roundedRect(cx - 12, top + 12, 24, H - top, 2);
        // Under the even-odd rule the area inside both shapes is left unpainted, so the bib keeps
        // the cloth colour already there while the shirt colour fills the rest. The winding rule
        // is set again straight after for the shapes that follow.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        canvas.fillWith(l.trim);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        // As tall as the whole visible chest but starting 12 lower, so the bib runs off the bottom
        // and shows no lower edge.
        canvas.roundedRect(cx - 12, top + 12, 24, H - top, 2);
        canvas.strokeWith(INK, 0.9);
        for (int side : {-1, 1}) {
            cairo_move_to(cr, cx + side * 10, top + 13);
            cairo_line_to(cr, cx + side * 16, top + 1);
            cairo_line_to(cr, cx + side * 21, top + 2);
            cairo_line_to(cr, cx + side * 13, top + 14);
            cairo_close_path(cr);
            fillAndOutline(canvas, l.cloth, 0.8);
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + side * 9, top + 15, 1.5, 0, 2 * M_PI);
            canvas.fillWith(Colour{250, 232, 110});
        }
        // A wrench in the bib pocket.
        cairo_rectangle(cr, cx + 2, top + 15, 2, 9);
        canvas.fillWith(Colour{200, 204, 208});
        break;
    }
    // Ends the clip before the outline is drawn again; otherwise the outer half of that line would
    // be cut off.
    cairo_restore(cr);
    cairo_path_destroy(body);
    // The details have painted over the inner half of the first outline, so the edge is drawn once
    // more on top.
    bodyPath(cr, cx, top, half);
    canvas.strokeWith(INK, 1.0);
}

// The empty chair that stands for nobody.
void emptyChair(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const Colour wood{146, 92, 48}, light{194, 140, 84}, dark{70, 36, 16};
    for (double x : {16.0, 52.0}) {
        canvas.roundedRect(x, 12, 5, 58, 1.5);
        fillAndOutline(canvas, wood, 0.9);
    }
    cairo_move_to(cr, 12, 18);
    cairo_curve_to(cr, 26, 7, 46, 7, 60, 18);
    cairo_line_to(cr, 60, 25);
    cairo_curve_to(cr, 46, 16, 26, 16, 12, 25);
    cairo_close_path(cr);
    fillAndOutline(canvas, light, 0.9);
    for (double y : {32.0, 42.0}) {
        // The slats start at 20, inside the left post, and end at 52, where the right post begins,
        // so no gap opens at either side.
        canvas.roundedRect(20, y, 32, 5, 1.5);
        fillAndOutline(canvas, mixColour(wood, dark, 0.25f), 0.8);
    }
    cairo_move_to(cr, 6, 66);
    cairo_line_to(cr, 66, 66);
    cairo_line_to(cr, 61, 56);
    cairo_line_to(cr, 11, 56);
    cairo_close_path(cr);
    fillAndOutline(canvas, light, 0.9);
}

} // namespace

// The paint order is what makes the layers fit, so new parts must be slotted in by what should
// cover them. The canvas state is saved first and restored on both ways out, which keeps the shift
// and the clip from leaking into the caller's drawing.
void drawPortrait(const Canvas& canvas, double x, double y, Sitter sitter, int which) {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    // From here on the picture's corner is the origin, and the clip below keeps wide shoulders and
    // brims out of neighbouring drawings.
    cairo_translate(cr, x, y);
    cairo_rectangle(cr, 0, 0, W, H);
    cairo_clip(cr);
    // A lamp-lit green backdrop, as if seen across the table.
    cairo_rectangle(cr, 0, 0, W, H);
    canvas.fillWith(Colour{18, 84, 46});
    canvas.ellipse(W / 2, 30, 30, 27);
    canvas.fillWith(Colour{30, 116, 62});
    // Tested before lookOf, which would treat Nobody as a character and choose a look by number.
    if (sitter == Sitter::Nobody) {
        emptyChair(canvas);
        cairo_restore(cr);
        return;
    }
    const Look l = lookOf(sitter, which);
    const double cx = W / 2, cy = 30;
    hairBehind(canvas, l, cx, cy);
    // The neck goes under the collar, the ears and the head over both.
    cairo_rectangle(cr, cx - 5, cy + l.headHeight - 6, 10, 52 - (cy + l.headHeight - 6) + 6);
    fillAndOutline(canvas, shadowOf(l.skin), 0.9);
    garment(canvas, l, cx, 52);
    for (int side : {-1, 1}) {
        // Centred on the head's edge, so the head painted later hides the inner half.
        canvas.ellipse(cx + side * l.headWidth, cy + 2, 2.4, 3.6);
        fillAndOutline(canvas, l.skin, 0.9);
    }
    if (l.hoops)
        for (int side : {-1, 1}) {
            cairo_new_sub_path(cr);
            // The hoop's top at cy + 5.5 meets the bottom of the ear at cy + 5.6, so it appears to
            // hang from the lobe. The head, coming next, covers what lies behind the jaw.
            cairo_arc(cr, cx + side * (l.headWidth + 0.5), cy + 8.5, 3, 0, 2 * M_PI);
            canvas.strokeWith(Colour{240, 200, 60}, 1.2);
        }
    headPath(cr, cx, cy, l.headWidth, l.headHeight, l.jaw);
    fillAndOutline(canvas, l.skin);
    face(canvas, l, cx, cy);
    hairOnTop(canvas, l, cx, cy);
    hat(canvas, l, cx, cy);
    cairo_restore(cr);
}

// The returned text is static, so the caller must not free it and may keep the pointer.
const char* characterName(int personality) {
    // The characters' names by personality number.
    static const char* const names[10] = {"Rosalind", "Thaddeus", "Mrs. Bramble", "Sully", "Felix",
                                          "Dunk",     "Isla",     "Moira",        "Ozzie", "Lugnut"};
    // Personalities count from 1 and the array from 0, so 1 reads entry 0 and 10 reads entry 9.
    // The range test keeps other numbers from reading outside the array.
    return personality >= 1 && personality <= 10 ? names[personality - 1] : "";
}

} // namespace assets
