/*
 * Paints a wait screen with Cairo and builds two small cursor images directly from palette
 * constants. The wait screen is layered back to front on one canvas: felt, wooden frame, title,
 * fanned cards, chips and message, so the order of the steps decides what covers what. The helpers
 * for cards and chips add to that same canvas and share its drawing context. Only the finished
 * canvas goes through the matcher to become palette indices; the cursors need neither canvas nor
 * matcher.
 */
#include "assets/EngineArt.h"

#include "assets/Canvas.h"
#include "assets/MasterPalette.h"
#include "assets/Noise.h"
#include "assets/PaletteMatcher.h"
#include "assets/TextFace.h"

#include <cmath>

namespace assets {

namespace {

constexpr int STARTUP_WIDTH = 203;
constexpr int STARTUP_HEIGHT = 224;

// One card of the fan: a white face with a rounded corner index and a big centre suit.
void drawFanCard(Canvas& canvas, const TextFace& face, const char* suit, bool red, double angle) {
    cairo_t* cr = canvas.cr();
    const double w = 50, h = 70;
    cairo_save(cr);
    cairo_translate(cr, 101.5, 162);
    cairo_rotate(cr, angle);
    // The card's bottom edge sits 22 above the pivot (101.5, 162), which all cards of the fan
    // share. At angle 0 it covers x 76.5 to 126.5 and y 70 to 140; a positive angle leans it to
    // the right.
    cairo_translate(cr, -w / 2, -h - 22);
    // Soft shadow to the lower right, then the card.
    canvas.roundedRect(2, 2, w, h, 5);
    canvas.setColour(Colour{0, 0, 0}, 0.35);
    cairo_fill(cr);
    canvas.roundedRect(0, 0, w, h, 5);
    canvas.setColour(Colour{250, 248, 240});
    cairo_fill_preserve(cr);
    canvas.setColour(Colour{90, 90, 90});
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    Colour ink = red ? Colour{204, 18, 34} : Colour{16, 16, 16};
    canvas.setColour(ink);
    face.use(canvas, 13);
    cairo_move_to(cr, 4, 14);
    cairo_show_text(cr, "A");
    face.use(canvas, 11);
    cairo_move_to(cr, 4, 26);
    cairo_show_text(cr, suit);
    face.use(canvas, 30);
    // Centred by half the advance, measured after the large size is selected: an advance of 24
    // would start the suit at 25 - 12 = 13.
    cairo_move_to(cr, w / 2 - TextFace::advance(canvas, suit) / 2, h / 2 + 12);
    cairo_show_text(cr, suit);
    cairo_restore(cr);
}

// A short stack of chips with edge stripes.
void drawChipStack(Canvas& canvas, double cx, double baseY, int count, const Colour& colour) {
    cairo_t* cr = canvas.cr();
    // Showing text leaves a current point that cairo_restore does not clear; without a new path
    // the first arc would be joined to it by a line.
    cairo_new_path(cr);
    for (int i = 0; i < count; ++i) {
        // Built from the bottom up, so each chip covers part of the one below: a base of 180 with
        // four chips gives 180, 176, 172 and 168.
        double y = baseY - i * 4.0;
        cairo_save(cr);
        cairo_translate(cr, cx, y);
        cairo_scale(cr, 14, 5);
        // Two half circles in a space scaled to 14 by 5. Their centres are 0.6 apart, so the lines
        // joining them make a chip side 3 pixels high.
        cairo_arc(cr, 0, 0.45, 1, 0, M_PI);
        cairo_arc(cr, 0, -0.15, 1, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        // The path survives the restore, but the scale does not, so the outline is stroked with an
        // even width.
        cairo_restore(cr);
        canvas.setColour(scaleColour(colour, 0.7f));
        cairo_fill_preserve(cr);
        canvas.setColour(Colour{20, 12, 8}, 0.8);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
        // Edge stripes.
        for (double sx : {-9.0, -2.5, 4.5}) {
            cairo_rectangle(cr, cx + sx, y - 0.2, 2.5, 2.2);
            canvas.setColour(Colour{240, 236, 226});
            cairo_fill(cr);
        }
        // Top face.
        canvas.ellipse(cx, y - 0.8, 14, 5);
        canvas.setColour(colour);
        cairo_fill_preserve(cr);
        canvas.setColour(Colour{20, 12, 8}, 0.8);
        cairo_stroke(cr);
        canvas.ellipse(cx, y - 0.8, 9, 3.2);
        canvas.setColour(Colour{240, 236, 226}, 0.8);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
}

} // namespace

Image8 drawStartupPicture(PaletteMatcher& matcher) {
    Canvas canvas(STARTUP_WIDTH, STARTUP_HEIGHT);
    cairo_t* cr = canvas.cr();
    Noise noise(8060);

    // Felt with a frame of dark wood, lit from the top.
    canvas.shade([&](int x, int y) {
        float dx = (x - 101.5f) / 120.0f, dy = (y - 100.0f) / 140.0f;
        // Brightest at (101.5, 100) with 1.15, falling to about 0.60 in the bottom corners; the
        // constant term keeps it above 0.55.
        float light = 0.55f + 0.6f * std::exp(-(dx * dx + dy * dy) * 1.6f);
        float texture = 1.0f + noise.grain(x, y) * 0.035f + noise.fractal(x / 30.0f, y / 30.0f, 2) * 0.04f;
        return scaleColour(Colour{28, 112, 58}, light * texture);
    });
    canvas.roundedRect(3, 3, STARTUP_WIDTH - 6, STARTUP_HEIGHT - 6, 10);
    cairo_rectangle(cr, 0, 0, STARTUP_WIDTH, STARTUP_HEIGHT);
    // With both shapes in one path, even-odd fills only the area between them: the border and the
    // corners outside the rounded frame.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    canvas.setColour(Colour{60, 30, 12});
    cairo_fill(cr);
    // The fill rule stays set in the context, so it is put back before the glyph paths are filled;
    // overlapping contours would otherwise show holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // A stroke lies half on each side of its path: 7 wide and 3.5 in, it covers the outer 7
    // pixels. The thin gold line at 7.5 then fits exactly against its inner edge.
    canvas.roundedRect(3.5, 3.5, STARTUP_WIDTH - 7, STARTUP_HEIGHT - 7, 10);
    cairo_pattern_t* frame = cairo_pattern_create_linear(0, 0, 0, STARTUP_HEIGHT);
    cairo_pattern_add_color_stop_rgb(frame, 0, 0.80, 0.56, 0.30);
    cairo_pattern_add_color_stop_rgb(frame, 1, 0.36, 0.18, 0.07);
    cairo_set_source(cr, frame);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_pattern_destroy(frame);
    canvas.roundedRect(7.5, 7.5, STARTUP_WIDTH - 15, STARTUP_HEIGHT - 15, 7);
    canvas.setColour(Colour{226, 190, 92});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);

    // The title.
    TextFace serif(FontStyle::SerifBold);
    // The shadow goes first, one pixel right and down, so the gold letters cover all but its rim.
    productTitlePath(canvas, serif, 23, 102.5, 42);
    canvas.setColour(Colour{0, 0, 0}, 0.55);
    cairo_fill(cr);
    productTitlePath(canvas, serif, 23, 101.5, 41);
    // The gradient is fixed in canvas coordinates, not tied to the letters, so it must move along
    // if the title's height changes.
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, 24, 0, 42);
    cairo_pattern_add_color_stop_rgb(gold, 0, 1.0, 0.95, 0.70);
    cairo_pattern_add_color_stop_rgb(gold, 1, 0.86, 0.62, 0.18);
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);

    // Four aces fanned over the felt, and chips beside them.
    TextFace sans(FontStyle::SansBold);
    // Drawn from left to right, so each card overlaps the right side of the one before and leaves
    // the index in its left corner visible.
    drawFanCard(canvas, sans, "\u2663", false, -0.42);
    drawFanCard(canvas, sans, "\u2665", true, -0.14);
    drawFanCard(canvas, sans, "\u2666", true, 0.14);
    drawFanCard(canvas, sans, "\u2660", false, 0.42);
    drawChipStack(canvas, 34, 180, 4, Colour{200, 30, 40});
    drawChipStack(canvas, 169, 180, 3, Colour{40, 80, 170});

    // The words the player reads while the room is made.
    TextFace plain(FontStyle::Sans);
    plain.use(canvas, 12);
    TextFace::centredPath(canvas, 101.5, 207, "Please wait\u2026");
    canvas.setColour(Colour{0, 0, 0}, 0.6);
    cairo_fill(cr);
    TextFace::centredPath(canvas, 101.5, 206, "Please wait\u2026");
    canvas.setColour(Colour{248, 238, 204});
    cairo_fill(cr);

    return canvas.toOpaque(matcher, 0.5f);
}

Image8 drawCursorSprite() {
    // Drawn pixel by pixel: a cursor must be crisp. Its tip is the hot spot (1,0).
    static const char* const rows[16] = {
        " X              ", " XX             ", " X.X            ", " X..X           ",
        " X...X          ", " X....X         ", " X.....X        ", " X......X       ",
        " X.......X      ", " X........X     ", " X.....XXXXX    ", " X..X..X        ",
        " X.X X..X       ", " XX  X..X       ", " X    X..X      ", "       XX       ",
    };
    // Blank cells take pal::BLACK and outline cells pal::INK; they are separate constants and not
    // interchangeable here. Each row string must keep 16 characters, because the loop reads all 16
    // columns.
    Image8 image(16, 16, pal::BLACK);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.at(x, y) = rows[y][x] == 'X' ? pal::INK : rows[y][x] == '.' ? pal::WHITE : pal::BLACK;
    return image;
}

Image8 drawTextCursor() {
    // A plain bar of opaque black: one line of the name field's text.
    return Image8(2, 14, pal::INK);
}

} // namespace assets
