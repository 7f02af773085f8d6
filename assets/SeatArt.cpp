#include "assets/SeatArt.h"

#include "assets/Canvas.h"
#include "assets/PaletteMatcher.h"
#include "assets/SuitShape.h"
#include "assets/TextFace.h"

#include <cmath>
#include <string>
#include <utility>

namespace assets {

namespace {

const Colour OUTLINE{26, 22, 20};

void verticalGradient(const Canvas& canvas, double top, double bottom, const Colour& a, const Colour& b) {
    canvas.fillGradient({0, top}, {0, bottom}, a, b);
}

// ---- name plates ---------------------------------------------------------------------------------

struct PlateStyle {
    Colour frameLight, frameDark; // the frame, lit from above
    Colour trim;                  // the fine line round the label field
    Colour fieldTop, fieldBottom; // the plain field the two labels print on
    bool rivets;
};

// The labels print light text with a dark edge, so every field is dark and calm.
const PlateStyle PLATE_STYLES[4] = {
    {{150, 92, 48}, {58, 28, 12}, {224, 190, 92}, {34, 40, 30}, {20, 24, 18}, false},     // walnut and brass
    {{140, 50, 34}, {52, 14, 10}, {236, 200, 110}, {42, 24, 22}, {24, 12, 12}, false},    // mahogany and gold
    {{214, 170, 110}, {146, 92, 48}, {250, 238, 200}, {46, 62, 54}, {30, 42, 36}, false}, // pine round a
                                                                                          // slate
    {{150, 154, 158}, {66, 70, 74}, {30, 30, 32}, {70, 76, 82}, {50, 54, 60}, true},      // riveted steel
};

Image8 plate(int scheme, PaletteMatcher& matcher) {
    const PlateStyle& s = PLATE_STYLES[scheme];
    Canvas canvas(NAME_PLATE_WIDTH, NAME_PLATE_HEIGHT);
    cairo_t* cr = canvas.cr();
    const double w = NAME_PLATE_WIDTH, h = NAME_PLATE_HEIGHT;
    canvas.roundedRect(0.5, 0.5, w - 1, h - 1, 6);
    verticalGradient(canvas, 0, h, s.frameLight, s.frameDark);
    // A highlight along the top edge of the frame.
    cairo_move_to(cr, 6, 1.6);
    cairo_line_to(cr, w - 6, 1.6);
    canvas.setColour(mixColour(s.frameLight, Colour{255, 255, 255}, 0.35f));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // The label field: x 4-92, y 5-41 holds both labels (86x20 at +5,+7 and +5,+22).
    canvas.roundedRect(3.5, 4.5, w - 7, h - 8, 3);
    canvas.setColour(s.trim);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke_preserve(cr);
    verticalGradient(canvas, 5, h - 4, s.fieldTop, s.fieldBottom);
    // A soft inner shadow under the field's top edge makes it look set into the frame.
    cairo_rectangle(cr, 4.5, 5.2, w - 9, 1.2);
    canvas.setColour(Colour{0, 0, 0}, 0.35);
    cairo_fill(cr);
    if (s.rivets)
        for (double x : {2.8, w - 2.8})
            for (double y : {2.8, h - 2.8}) {
                cairo_arc(cr, x, y, 1.5, 0, 2 * M_PI);
                canvas.fillWith(Colour{200, 204, 208});
            }
    // Light diffusion keeps the frame's gradient from banding; the field is nearly flat anyway.
    return canvas.toSprite(matcher, OUTLINE, 0.5f);
}

// ---- balloons ------------------------------------------------------------------------------------

// A speech balloon whose tail points down at the seat's name plate.
void balloonShape(const Canvas& canvas, const Colour& body, const Colour& rim) {
    cairo_t* cr = canvas.cr();
    canvas.roundedRect(0.8, 0.8, BALLOON_WIDTH - 1.6, 15.4, 6);
    cairo_move_to(cr, 7, 15);
    cairo_line_to(cr, 6.2, 20.4);
    cairo_line_to(cr, 13, 15);
    cairo_close_path(cr);
    canvas.setColour(body);
    cairo_fill_preserve(cr);
    canvas.setColour(rim);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Fill the join of tail and body again so the rim shows only outside.
    cairo_move_to(cr, 7.6, 15.6);
    cairo_line_to(cr, 12, 15.6);
    cairo_line_to(cr, 7.2, 18.6);
    cairo_close_path(cr);
    cairo_rectangle(cr, 7.4, 14, 5, 2);
    canvas.setColour(body);
    cairo_fill(cr);
}

Image8 wordBalloon(const char* text, const Colour& body, const Colour& rim, const Colour& ink, double size,
                   PaletteMatcher& matcher) {
    Canvas canvas(BALLOON_WIDTH, BALLOON_HEIGHT);
    balloonShape(canvas, body, rim);
    TextFace font(FontStyle::SansCondensedBold);
    font.use(canvas, size);
    TextFace::centredPath(canvas, BALLOON_WIDTH / 2.0, 8.4 + size * 0.36, text);
    canvas.fillWith(ink);
    return canvas.toSprite(matcher, OUTLINE, 0.0f);
}

Image8 suitBalloon(Suit suit, PaletteMatcher& matcher) {
    Canvas canvas(BALLOON_WIDTH, BALLOON_HEIGHT);
    balloonShape(canvas, Colour{250, 248, 240}, Colour{70, 64, 60});
    suitPath(canvas.cr(), suit, BALLOON_WIDTH / 2.0, 8.5, 11);
    canvas.fillWith(isRedSuit(suit) ? Colour{204, 18, 34} : Colour{0, 0, 0});
    return canvas.toSprite(matcher, OUTLINE, 0.0f);
}

// ---- card markers --------------------------------------------------------------------------------

// Cel 0 marks the high hand of a high-low game (an arrow up), cel 1 the low hand (an arrow down),
// cel 2 the best hand or a stud hand's hole cards (a star). Each starts low enough in its cel to stay
// clear of the card's index wherever the table places it (cel 0 lies 2 pixels higher than cel 2).
Image8 markerCel(int cel, PaletteMatcher& matcher) {
    Canvas canvas(MARKER_WIDTH, MARKER_HEIGHT);
    cairo_t* cr = canvas.cr();
    const Colour dark{30, 24, 20};
    if (cel == 0) { // up, its point 4 rows down the cel
        canvas.polygon({{6.5, 4.2}, {12, 9.2}, {9, 9.2}, {9, 13.2}, {4, 13.2}, {4, 9.2}, {1, 9.2}});
        canvas.setColour(Colour{250, 200, 50});
    } else if (cel == 1) { // down
        canvas.polygon({{6.5, 13}, {12, 6.5}, {9, 6.5}, {9, 1}, {4, 1}, {4, 6.5}, {1, 6.5}});
        canvas.setColour(Colour{70, 150, 230});
    } else {
        for (int i = 0; i < 10; ++i) {
            double a = -M_PI / 2 + i * M_PI / 5, r = (i & 1) ? 2.5 : 6.0;
            double x = 6.5 + r * std::cos(a), y = 8.0 + r * std::sin(a);
            if (i == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
        canvas.setColour(Colour{250, 200, 50});
    }
    cairo_fill_preserve(cr);
    canvas.strokeWith(dark, 1.0);
    return canvas.toSprite(matcher, OUTLINE, 0.0f);
}

ArtPicture markerPicture(int number, PaletteMatcher& matcher) {
    ArtPicture p{number, number == 3700 ? "Card markers 0-3" : "Card markers 4-6", PictureKind::Texture,
                 false, markerCel(0, matcher)};
    p.cels = {markerCel(1, matcher), markerCel(2, matcher)};
    return p;
}

// ---- dealer button, split marker ----------------------------------------------------------------

Image8 dealerButton(PaletteMatcher& matcher) {
    Canvas canvas(DEALER_BUTTON_SIZE, DEALER_BUTTON_SIZE);
    cairo_t* cr = canvas.cr();
    const double c = DEALER_BUTTON_SIZE / 2.0;
    // A white disc with a rolled edge, darker toward the lower right.
    cairo_arc(cr, c, c, 9.4, 0, 2 * M_PI);
    canvas.fillGradient({2, 2}, {18, 18}, Colour{255, 255, 255}, Colour{140, 140, 143});
    cairo_arc(cr, c, c, 7.6, 0, 2 * M_PI);
    canvas.fillWith(Colour{244, 242, 236});
    cairo_arc(cr, c, c, 6.9, 0, 2 * M_PI);
    canvas.strokeWith(Colour{190, 30, 40}, 0.8);
    TextFace font(FontStyle::SerifBold);
    font.use(canvas, 11);
    TextFace::centredPath(canvas, c, c + 4.0, "D");
    canvas.fillWith(Colour{0, 0, 0});
    return canvas.toSprite(matcher, OUTLINE, 0.0f);
}

Image8 splitMarker(PaletteMatcher& matcher) {
    Canvas canvas(SPLIT_MARKER_WIDTH, SPLIT_MARKER_HEIGHT);
    cairo_t* cr = canvas.cr();
    canvas.polygon({{4, 1}, {9, 1}, {9, 7}, {12.2, 7}, {6.5, 14.2}, {0.8, 7}, {4, 7}});
    cairo_path_t* arrow = cairo_copy_path(cr);
    canvas.fillGradient({0, 0}, {13, 0}, Colour{255, 230, 115}, Colour{204, 140, 26});
    cairo_append_path(cr, arrow);
    cairo_path_destroy(arrow);
    canvas.strokeWith(Colour{40, 28, 10}, 1.0);
    return canvas.toSprite(matcher, OUTLINE, 0.0f);
}

// ---- seat button ---------------------------------------------------------------------------------

// An empty chair waiting at the table, in a dashed frame that says the place can be taken; pressed,
// the frame lights up.
Image8 emptySeat(bool pressed, PaletteMatcher& matcher) {
    Canvas canvas(SEAT_BUTTON_WIDTH, SEAT_BUTTON_HEIGHT);
    cairo_t* cr = canvas.cr();
    const Colour wood{146, 92, 48}, woodLight{194, 140, 84}, woodDark{70, 36, 16};
    const Colour lift = pressed ? Colour{255, 236, 180} : Colour{0, 0, 0};
    auto tone = [&](const Colour& c) { return pressed ? mixColour(c, lift, 0.25f) : c; };

    // The chair: two back posts, a curved top rail, two slats, the seat and the front legs.
    for (double x : {21.0, 55.0}) {
        canvas.roundedRect(x, 14, 4.5, 60, 1.5);
        canvas.fillWith(tone(wood));
        cairo_rectangle(cr, x + 0.8, 16, 1.2, 56);
        canvas.fillWith(tone(woodLight));
    }
    cairo_move_to(cr, 18, 20);
    cairo_curve_to(cr, 30, 10, 50, 10, 62, 20);
    cairo_line_to(cr, 62, 27);
    cairo_curve_to(cr, 50, 18, 30, 18, 18, 27);
    cairo_close_path(cr);
    canvas.fillWith(tone(wood));
    cairo_move_to(cr, 20, 20.5);
    cairo_curve_to(cr, 31, 12.5, 49, 12.5, 60, 20.5);
    canvas.strokeWith(tone(woodLight), 1.2);
    for (double y : {34.0, 44.0}) {
        canvas.roundedRect(25, y, 30, 4, 1.5);
        canvas.fillWith(tone(mixColour(wood, woodDark, 0.3f)));
    }
    cairo_move_to(cr, 14, 62);
    cairo_line_to(cr, 66, 62);
    cairo_line_to(cr, 62, 55);
    cairo_line_to(cr, 18, 55);
    cairo_close_path(cr);
    canvas.fillWith(tone(woodLight));
    canvas.roundedRect(13.5, 61.5, 53, 5, 1.5);
    canvas.fillWith(tone(wood));
    for (double x : {15.0, 61.0}) {
        cairo_rectangle(cr, x, 66, 4, 17);
        canvas.fillWith(tone(woodDark));
    }

    // The frame: dashed when waiting, solid and lit when pressed.
    canvas.roundedRect(2, 2, SEAT_BUTTON_WIDTH - 4, SEAT_BUTTON_HEIGHT - 4, 8);
    if (pressed) {
        canvas.strokeWith(Colour{255, 214, 90}, 2.2);
    } else {
        const double dash[] = {5.0, 4.0};
        cairo_set_dash(cr, dash, 2, 0);
        canvas.strokeWith(Colour{236, 224, 180}, 1.4);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    return canvas.toSprite(matcher, OUTLINE, 0.0f);
}

} // namespace

Image8 drawNamePlate(int scheme, PaletteMatcher& matcher) {
    return plate(scheme, matcher);
}

void addSeatPictures(std::vector<ArtPicture>& pictures, PaletteMatcher& matcher) {
    const char* plates[4] = {"Name plate, green felt", "Name plate, red felt", "Name plate, kitchen table",
                             "Name plate, warehouse"};
    for (int scheme = 0; scheme < 4; ++scheme)
        pictures.push_back(
            {3105 + scheme, plates[scheme], PictureKind::Texture, false, plate(scheme, matcher)});
    pictures.push_back({3115, "Dealer button", PictureKind::Texture, false, dealerButton(matcher)});
    pictures.push_back({3122, "Split marker", PictureKind::Texture, false, splitMarker(matcher)});

    ArtPicture seat{3142, "Seat button", PictureKind::Texture, false, emptySeat(false, matcher)};
    // Cel 2 is an occupied seat: the button lies behind the figure and shows nothing.
    seat.cels = {emptySeat(true, matcher), Image8(SEAT_BUTTON_WIDTH, SEAT_BUTTON_HEIGHT, 0)};
    pictures.push_back(std::move(seat));

    const Colour halfRim{50, 60, 80};
    pictures.push_back(
        {3470, "Winner balloon", PictureKind::Texture, false,
         wordBalloon("WIN", Colour{250, 210, 70}, Colour{120, 80, 10}, Colour{60, 30, 0}, 9, matcher)});
    // The two halves of a split pot are told apart by colour, not by words: which balloon means which
    // half is for the play scripts to say.
    pictures.push_back(
        {3471, "Half-pot balloon", PictureKind::Texture, false,
         wordBalloon("\u00BD", Colour{170, 206, 250}, halfRim, Colour{20, 40, 90}, 12, matcher)});
    pictures.push_back(
        {3472, "Other-half balloon", PictureKind::Texture, false,
         wordBalloon("\u00BD", Colour{170, 230, 170}, halfRim, Colour{10, 70, 30}, 12, matcher)});
    const Suit balloonSuits[4] = {Suit::Hearts, Suit::Clubs, Suit::Spades, Suit::Diamonds};
    const char* suitNames[4] = {"hearts", "clubs", "spades", "diamonds"};
    for (int n = 1; n <= 4; ++n)
        pictures.push_back({3472 + n, std::string("Split balloon, ") + suitNames[n - 1], PictureKind::Texture,
                            false, suitBalloon(balloonSuits[n - 1], matcher)});

    pictures.push_back(markerPicture(3700, matcher));
    pictures.push_back(markerPicture(3710, matcher));
}

} // namespace assets
