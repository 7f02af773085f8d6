/*
 * Paints the five full-room pictures around the table game: the credits felt, the walnut frame
 * laid over it, the scrolling credits text, the room behind the movie and the closing picture.
 * addShellRoomPictures runs one builder for each, which draws in true colour on its own Canvas and
 * at the end converts the result to palette indices through the shared PaletteMatcher. Cards and
 * chips go the other way first: they arrive as palette images, and imageSurface turns them back
 * into cairo surfaces that can be rotated and stacked. The credits text and the frame agree on the
 * CREDITS_ window constants, so those must change together.
 */
#include "assets/ShellRoomArt.h"

#include "assets/CardArt.h"
#include "assets/Noise.h"
#include "assets/PaletteMatcher.h"
#include "assets/PotArt.h"
#include "assets/TextFace.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

namespace assets {

namespace {

// Text and sprite positions below are written as plain numbers in this 640 by 480 space, as are
// the 320 and 240 in movieBackground, so they don't follow a change here.
constexpr int SCREEN_W = 640;
constexpr int SCREEN_H = 480;

const Colour IVORY{246, 238, 214};
const Colour GOLD{232, 196, 98};
const Colour WALNUT{70, 38, 18};

// Felt lit from above the middle, with the table's woven grain.
void paintFelt(Canvas& canvas, uint32_t seed, float brightness) {
    Noise noise(seed);
    // Offsets are divided by width and height separately, so the pool of light is an ellipse
    // fitting the canvas. The factor is 0.45 + 0.7 = 1.15 in the middle and about 0.59 in a
    // corner, where the squares sum to 0.5; a brightness of 0.75 makes that 0.86 and 0.44.
    const float cx = canvas.width() / 2.0f, cy = canvas.height() / 2.0f;
    canvas.shade([&](int x, int y) {
        const float dx = (x - cx) / canvas.width(), dy = (y - cy) / canvas.height();
        const float light = brightness * (0.45f + 0.7f * std::exp(-(dx * dx + dy * dy) * 3.2f));
        const float texture =
            1.0f + noise.grain(x, y) * 0.03f + noise.fractal(x / 40.0f, y / 40.0f, 2) * 0.04f;
        return scaleColour(Colour{26, 104, 54}, light * texture);
    });
}

// A brass line round a rectangle, lit from the top.
void brassFrame(const Canvas& canvas, double x, double y, double w, double h, double radius, double width) {
    // The stroke is centred on the path, so half of width falls on either side of the given
    // rectangle. Callers move the rectangle outwards to keep the line off what it frames.
    cairo_t* cr = canvas.cr();
    canvas.roundedRect(x, y, w, h, radius);
    cairo_pattern_t* brass = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(brass, 0, 0.95, 0.82, 0.46);
    cairo_pattern_add_color_stop_rgb(brass, 1, 0.55, 0.38, 0.12);
    cairo_set_source(cr, brass);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    // The context holds its own reference to the pattern, so only the one from the create call is
    // dropped here.
    cairo_pattern_destroy(brass);
}

// Dark walnut over the whole canvas, its grain running across.
void paintWalnut(Canvas& canvas, uint32_t seed) {
    Noise noise(seed);
    canvas.shade([&](int x, int y) {
        // The noise is stretched 15 times further across than down, which turns its blobs into
        // horizontal streaks.
        const float grain = noise.fractal(x / 90.0f, y / 6.0f, 3);
        const float light = 0.8f + 0.25f * grain + noise.grain(x, y) * 0.03f;
        // Darkens steadily from full light at the top row to about three quarters at the bottom.
        const float top = 1.0f - 0.25f * float(y) / float(canvas.height());
        return scaleColour(WALNUT, light * top);
    });
}

void centredText(const Canvas& canvas, const TextFace& face, double size, double x, double baseline,
                 const std::string& text, const Colour& colour) {
    // The face and size must be set before either path is built. The black copy, one pixel right
    // and down, is filled first so that the coloured text covers all but its edge.
    face.use(canvas, size);
    TextFace::centredPath(canvas, x + 1, baseline + 1, text);
    canvas.fillWith(Colour{0, 0, 0});
    TextFace::centredPath(canvas, x, baseline, text);
    canvas.fillWith(colour);
}

// A card or chip sprite laid on a canvas, turned by an angle about its centre.
void laySprite(const Canvas& canvas, cairo_surface_t* sprite, double cx, double cy, double angle) {
    // Moving the origin to the centre before rotating makes the sprite turn about its own middle.
    // The save and restore keep the transform and the source from leaking into the next drawing.
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_set_source_surface(cr, sprite, -cairo_image_surface_get_width(sprite) / 2.0,
                             -cairo_image_surface_get_height(sprite) / 2.0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// A royal flush in spades fanned about a point below the cards.
void fanRoyalFlush(const Canvas& canvas, PaletteMatcher& matcher, double cx, double cy, double spread) {
    // Ten, jack, queen, king and then the ace, which is face 0. Later cards cover earlier ones, so
    // the ace lies on top.
    const int faces[5] = {9, 10, 11, 12, 0};
    for (int i = 0; i < 5; ++i) {
        cairo_surface_t* card = imageSurface(drawCardFace(0, faces[i], matcher), matcher, true);
        // Card centres lie on a circle of radius 60 about (cx, cy), with the middle card upright.
        // A spread of 0.2 gives angles from -0.4 to 0.4 radians, which puts the outer centres
        // about 23 pixels to the side and 55 above the point.
        const double angle = (i - 2) * spread;
        laySprite(canvas, card, cx + 60 * std::sin(angle), cy - 60 * std::cos(angle), angle);
        cairo_surface_destroy(card);
    }
}

// Chips stacked upright, seen from above at a slant.
void chipStack(const Canvas& canvas, PaletteMatcher& matcher, int valueClass, double x, double y, int count) {
    // One surface serves the whole stack. The lowest chip is centred on y and drawn first, each
    // next one 4 pixels higher and over it: six chips at 300 end at 280.
    cairo_surface_t* chip = imageSurface(drawPotChip(valueClass, matcher), matcher, true);
    for (int i = 0; i < count; ++i)
        laySprite(canvas, chip, x, y - 4 * i, 0);
    cairo_surface_destroy(chip);
}

Image8 creditsBackground(PaletteMatcher& matcher) {
    // The seed equals the picture's number, as in the other painted rooms, and the felt is dimmer
    // than the closing picture's 0.95.
    Canvas canvas(SCREEN_W, SCREEN_H);
    paintFelt(canvas, 8178, 0.75f);
    return canvas.toOpaque(matcher, 0.6f);
}

Image8 creditsFrame(PaletteMatcher& matcher) {
    Canvas canvas(SCREEN_W, SCREEN_H);
    paintWalnut(canvas, 8179);
    cairo_t* cr = canvas.cr();
    // The window the credits rise through: cleared, so the picture is transparent there.
    const double top = CREDITS_WINDOW_TOP, bottom = CREDITS_WINDOW_BOTTOM;
    // The hole has to be cut after the walnut, which covers the whole canvas. CLEAR wipes alpha as
    // well as colour, and OVER must be restored or everything drawn later would erase too.
    canvas.roundedRect(CREDITS_X, top, CREDITS_WIDTH, bottom - top, 14);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // A 4-wide line on a path 3.5 outside the window covers 1.5 to 5.5 pixels from its edge, so
    // none of it reaches into the opening.
    brassFrame(canvas, CREDITS_X - 3.5, top - 3.5, CREDITS_WIDTH + 7, bottom - top + 7, 16, 4);

    paintGoldTitle(canvas, 34, SCREEN_W / 2.0, 48);
    TextFace sans(FontStyle::Sans);
    centredText(canvas, sans, 13, SCREEN_W / 2.0, 452, "Click or press a key to return to the table", IVORY);

    // A fanned hand on the left, chips on the right.
    fanRoyalFlush(canvas, matcher, 44, 300, 0.08);
    chipStack(canvas, matcher, 3, 596, 300, 6);
    chipStack(canvas, matcher, 4, 612, 332, 4);
    chipStack(canvas, matcher, 2, 584, 348, 3);
    return canvas.toSprite(matcher, Colour{20, 10, 4}, 0.3f);
}

// The credits as they rise: headings in gold, lines in ivory, on nothing.
Image8 creditsText(PaletteMatcher& matcher) {
    Canvas canvas(CREDITS_WIDTH, CREDITS_HEIGHT);
    TextFace serif(FontStyle::SerifBold);
    TextFace sans(FontStyle::Sans);
    TextFace sansBold(FontStyle::SansBold);
    const double cx = CREDITS_WIDTH / 2.0;
    // The baseline of the next text, moved down as each piece is drawn; it is 204 when the list of
    // roles starts.
    double y = 90;
    paintGoldTitle(canvas, 40, cx, y);
    y += 34;
    centredText(canvas, sans, 15, cx, y, "A game of cards, chips and characters", IVORY);
    y += 80;

    // Made-up roles of the house: who does what in our card room.
    const struct {
        const char* role;
        std::vector<const char*> lines;
    } credits[] = {
        {"Head Dealer", {"shuffles, deals and keeps every pot honest"}},
        {"Pit Boss", {"watches the limits, the blinds and the antes"}},
        {"Card Painter", {"fifty-two faces and twenty backs"}},
        {"Keeper of the Felt", {"green, red, the kitchen table", "and the warehouse under the bulb"}},
        {"Chip Minter", {"eight colours of chips and a stack of cash"}},
        {"The Regulars",
         {"Rosalind, Thaddeus, Mrs. Bramble, Sully,", "Felix, Dunk, Isla, Moira, Ozzie and Lugnut",
          "as themselves"}},
        {"Voice Coach", {"taught the regulars to talk at the table"}},
        {"House Band", {"the tune you are hearing now"}},
        {"Strategist", {"taught the regulars when to hold and when to fold"}},
        {"Bookkeeper", {"the bank, the loans and the Hall of Fame"}},
        {"Night Manager", {"the tournaments and the high scores"}},
        {"Wire Runner", {"five card draw over the network"}},
        {"Floor Testers", {"played a great many hands so you could play yours"}},
        {"Special Thanks", {"to everyone who ever said", "\u201Cdeal me in\u201D"}},
    };
    // The roles are spread over the picture so that the last has risen out of sight when the last
    // page stops in the window.
    constexpr double HEADING = 28, LINE = 22;
    // The height of the list without gaps is summed first, so the space left over can be shared
    // out: 14 headings and 18 lines make 14 * 28 + 18 * 22 = 788.
    double lines = 0;
    for (const auto& credit : credits)
        lines += HEADING + LINE * double(credit.lines.size());
    const double count = double(std::size(credits));
    // With the divided gap, the list and its last gap end 60 rows above the row at the window's
    // top edge during the pause. The minimum of 38 takes precedence over that fit, so a longer
    // list could grow down towards the last page.
    const double gap = std::max(38.0, (CREDITS_PAUSE_TOP + CREDITS_WINDOW_TOP - 60 - y - lines) / count);
    for (const auto& credit : credits) {
        centredText(canvas, sansBold, 19, cx, y, credit.role, GOLD);
        y += HEADING;
        for (const char* line : credit.lines) {
            centredText(canvas, sans, 15, cx, y, line, IVORY);
            y += LINE;
        }
        y += gap;
    }

    // The last page, shown through the pause.
    const double page = CREDITS_PAUSE_TOP + (CREDITS_WINDOW_TOP + CREDITS_WINDOW_BOTTOM) / 2.0;
    // During the pause, picture row CREDITS_PAUSE_TOP lies on screen row 0, so page is the row in
    // the middle of the window. The three baselines sit around it, and the canvas must be tall
    // enough to hold the lowest, at page + 58.
    paintGoldTitle(canvas, 44, cx, page - 24);
    centredText(canvas, serif, 22, cx, page + 22, "Thanks for playing", IVORY);
    centredText(canvas, sans, 14, cx, page + 58, "See you at the tables.", IVORY);
    return canvas.toSprite(matcher, Colour{8, 24, 12}, 0.0f);
}

Image8 movieBackground(PaletteMatcher& matcher) {
    Canvas canvas(SCREEN_W, SCREEN_H);
    Noise noise(9998);
    // A tighter, dimmer pool of light than the felt's: about 0.8 in the middle, falling to 0.32 in
    // the corners.
    canvas.shade([&](int x, int y) {
        const float dx = (x - 320.0f) / 640.0f, dy = (y - 240.0f) / 480.0f;
        const float light = 0.25f + 0.55f * std::exp(-(dx * dx + dy * dy) * 4.0f);
        return scaleColour(Colour{40, 30, 24}, light * (1.0f + noise.grain(x, y) * 0.04f));
    });
    // The movie's place, centred on the screen. The dark mount reaches 6 pixels beyond it and the
    // brass covers the outer 3 of those, leaving a dark strip of 3 next to the movie.
    const double x = (SCREEN_W - MOVIE_WIDTH) / 2.0, y = (SCREEN_H - MOVIE_HEIGHT) / 2.0;
    canvas.roundedRect(x - 6, y - 6, MOVIE_WIDTH + 12, MOVIE_HEIGHT + 12, 6);
    canvas.fillWith(Colour{12, 8, 6});
    brassFrame(canvas, x - 4.5, y - 4.5, MOVIE_WIDTH + 9, MOVIE_HEIGHT + 9, 5, 3);
    paintGoldTitle(canvas, 30, SCREEN_W / 2.0, 82);
    TextFace sans(FontStyle::Sans);
    centredText(canvas, sans, 13, SCREEN_W / 2.0, 410, "Click or press a key to go straight to the table",
                IVORY);
    return canvas.toOpaque(matcher, 0.6f);
}

Image8 closingPicture(PaletteMatcher& matcher) {
    Canvas canvas(SCREEN_W, SCREEN_H);
    paintFelt(canvas, 9999, 0.95f);
    cairo_t* cr = canvas.cr();
    // The rail round the felt.
    cairo_rectangle(cr, 0, 0, SCREEN_W, SCREEN_H);
    // Both rectangles belong to one path. Under the even-odd rule the inner one counts as outside,
    // so the gradient colours only the rim and leaves the felt showing. The winding rule is then
    // put back for later fills.
    canvas.roundedRect(18, 18, SCREEN_W - 36, SCREEN_H - 36, 40);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    canvas.fillGradient({0, 0}, {0, SCREEN_H}, Colour{120, 70, 34}, Colour{52, 26, 10});
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    brassFrame(canvas, 18.5, 18.5, SCREEN_W - 37, SCREEN_H - 37, 40, 2);

    paintGoldTitle(canvas, 60, SCREEN_W / 2.0, 150);
    TextFace serif(FontStyle::SerifBold);
    TextFace sans(FontStyle::Sans);
    centredText(canvas, serif, 28, SCREEN_W / 2.0, 205, "Thanks for playing!", IVORY);
    fanRoyalFlush(canvas, matcher, 320, 380, 0.2);
    chipStack(canvas, matcher, 3, 150, 360, 7);
    chipStack(canvas, matcher, 5, 182, 384, 5);
    chipStack(canvas, matcher, 4, 490, 370, 6);
    chipStack(canvas, matcher, 2, 462, 394, 4);
    centredText(canvas, sans, 15, SCREEN_W / 2.0, 440, "The cards will be waiting. See you at the tables.",
                IVORY);
    return canvas.toOpaque(matcher, 0.6f);
}

} // namespace

// Shadow, fill and outline all scale with size: at 60 the shadow is offset by 3 and the outline is
// 1.5 wide. The path is built twice because cairo_fill consumes it, while cairo_fill_preserve
// keeps the second one for the stroke. The gradient spans the 0.8 of size above the baseline.
void paintGoldTitle(const Canvas& canvas, double size, double centreX, double baseline) {
    cairo_t* cr = canvas.cr();
    TextFace serif(FontStyle::SerifBold);
    productTitlePath(canvas, serif, size, centreX + size / 20, baseline + size / 20);
    canvas.setColour(Colour{0, 0, 0}, 0.6);
    cairo_fill(cr);
    productTitlePath(canvas, serif, size, centreX, baseline);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, baseline - size * 0.8, 0, baseline);
    cairo_pattern_add_color_stop_rgb(gold, 0, 1.0, 0.95, 0.70);
    cairo_pattern_add_color_stop_rgb(gold, 1, 0.86, 0.62, 0.18);
    cairo_set_source(cr, gold);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gold);
    canvas.setColour(Colour{90, 56, 10});
    cairo_set_line_width(cr, size / 40);
    cairo_stroke(cr);
}

// The caller owns the returned surface and must destroy it. With transparentZero set, index 0
// becomes a clear pixel; otherwise it gets its palette colour like the rest.
cairo_surface_t* imageSurface(const Image8& image, PaletteMatcher& matcher, bool transparentZero) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    cairo_surface_flush(surface);
    uint8_t* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        // The stride is in bytes and may exceed the row's pixels, so the row is found from the
        // byte pointer before the cast.
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < image.width; ++x) {
            const uint8_t index = image.at(x, y);
            const Rgb& c = matcher.colour(index);
            // ARGB32 expects colours multiplied by alpha. Alpha here is only 0 or 255, so no
            // multiplication is needed: 255, 214, 90 becomes 0xFFFFD65A.
            row[x] = transparentZero && index == 0
                         ? 0u
                         : 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
        }
    }
    // Cairo must be told that the pixels were written directly, just as the flush had to come
    // before touching them.
    cairo_surface_mark_dirty(surface);
    return surface;
}

// The flag is true for the three pictures made with toOpaque and false for the frame and text made
// with toSprite. Those two also carry a layout: the frame at the screen's corner, the text in the
// window's column starting at row 400.
void addShellRoomPictures(std::vector<ArtPicture>& pictures, PaletteMatcher& matcher) {
    pictures.push_back({8178, "Credits background", PictureKind::Texture, true, creditsBackground(matcher)});
    pictures.push_back(
        {8179, "Credits frame", PictureKind::Texture, false, creditsFrame(matcher), {}, ArtLayout{0, 0}});
    pictures.push_back(
        {8180, "Credits", PictureKind::Texture, false, creditsText(matcher), {}, ArtLayout{CREDITS_X, 400}});
    pictures.push_back({9998, "Movie room", PictureKind::Texture, true, movieBackground(matcher)});
    pictures.push_back({9999, "Closing picture", PictureKind::Texture, true, closingPicture(matcher)});
}

} // namespace assets
