#include "assets/PotArt.h"

#include "assets/Canvas.h"
#include "assets/PaletteMatcher.h"
#include "assets/TextFace.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace assets {

namespace {

const Colour OUTLINE{26, 22, 20};

// ---- chips ---------------------------------------------------------------------------------------

// Casino colours by value, lowest first.
const ChipColours CHIP_COLOURS[POT_CHIP_CLASSES] = {
    {{236, 234, 226}, {40, 90, 180}},  // under $5: white, blue spots
    {{200, 30, 36}, {246, 242, 232}},  // $5 red
    {{30, 140, 64}, {246, 242, 232}},  // $25 green
    {{40, 40, 44}, {246, 242, 232}},   // $100 black
    {{112, 50, 150}, {246, 242, 232}}, // $500 purple
    {{232, 196, 40}, {40, 36, 30}},    // $1,000 yellow, dark spots
    {{232, 112, 20}, {246, 242, 232}}, // $5,000 orange
    {{60, 150, 220}, {250, 236, 170}}, // $25,000 sky blue, gold spots
};

// An annular sector of the unit ellipse, between radii inner and 1, for edge spots.
void ringSector(cairo_t* cr, double from, double to, double inner) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, from, to);
    cairo_arc_negative(cr, 0, 0, inner, to, from);
    cairo_close_path(cr);
}

// ---- banknotes -----------------------------------------------------------------------------------

constexpr double NOTE_W = 42, NOTE_H = 19;
const Colour NOTE_PAPER{206, 220, 190};
const Colour NOTE_INK{34, 76, 50};
const Colour NOTE_EDGE{120, 140, 110};
const Colour BAND{232, 210, 150};

// A small deterministic generator, so every picture comes out the same on every build.
class Lcg {
public:
    explicit Lcg(uint32_t seed) : state_(seed * 2654435761U + 12345U) {}
    double unit() { // [0, 1)
        state_ = state_ * 1664525U + 1013904223U;
        return double(state_ >> 8) / double(1U << 24);
    }
    double range(double a, double b) { return a + (b - a) * unit(); }
    int below(int n) { return int(unit() * n); }

private:
    uint32_t state_;
};

void noteFace(const Canvas& canvas, const TextFace& font, int denomination) {
    cairo_t* cr = canvas.cr();
    const double w = NOTE_W, h = NOTE_H;
    cairo_rectangle(cr, -w / 2, -h / 2, w, h);
    canvas.setColour(NOTE_PAPER);
    cairo_fill(cr);
    // An engraved border and frame.
    cairo_rectangle(cr, -w / 2 + 1.5, -h / 2 + 1.5, w - 3, h - 3);
    canvas.setColour(NOTE_INK, 0.8);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_rectangle(cr, -w / 2 + 3, -h / 2 + 3, w - 6, h - 6);
    canvas.setColour(NOTE_INK, 0.35);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    // The centre oval with the value, a seal to the left.
    canvas.ellipse(2, 0, 8.5, 6);
    canvas.setColour(Colour{228, 236, 214});
    cairo_fill_preserve(cr);
    canvas.setColour(NOTE_INK, 0.7);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    cairo_arc(cr, -12, 0, 3.6, 0, 2 * M_PI);
    canvas.setColour(NOTE_INK, 0.75);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    const std::string value = std::to_string(denomination);
    font.use(canvas, 8.5);
    TextFace::centredPath(canvas, 2, 3.1, value);
    canvas.setColour(NOTE_INK);
    cairo_fill(cr);
    font.use(canvas, 5.0);
    TextFace::centredPath(canvas, w / 2 - 6, -h / 2 + 7.5, value);
    TextFace::centredPath(canvas, -w / 2 + 6.5, h / 2 - 3.5, value);
    cairo_fill(cr);
    cairo_rectangle(cr, -w / 2, -h / 2, w, h);
    canvas.setColour(NOTE_EDGE);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

// What lies in picture `index` of a cash class: more and bigger notes for bigger bets, bundles from
// $1,000. Each picture differs in its notes' values, angles and overlaps.
std::vector<CashItem> cashLayout(int cashClass, int index) {
    Lcg random(uint32_t(cashClass * 97 + index * 13 + 7));
    std::vector<CashItem> items;
    auto tilt = [&](double most) { return random.range(-most, most) * M_PI / 180; };
    auto loose = [&](int denomination, double x, double y, double most) {
        items.push_back({false, denomination, x, y, tilt(most)});
    };
    auto bundle = [&](int denomination, double x, double y, double most) {
        items.push_back({true, denomination, x, y, tilt(most)});
    };
    switch (cashClass) {
    case 0:
        loose(1, 0, 0, 25);
        break;
    case 1:
        if (index % 3 == 2) {
            loose(1, -3, 2, 20);
            loose(5, 3, -2, 20);
        } else {
            loose(index % 2 ? 10 : 5, 0, 0, 25);
        }
        break;
    case 2:
        loose(index % 2 ? 5 : 10, -4, 2, 25);
        loose(20, 4, -2, 25);
        break;
    case 3:
        loose(index % 3 == 0 ? 20 : 50, -6, 3, 20);
        loose(index % 2 ? 50 : 100, 1, 0, 20);
        if (index >= 3)
            loose(100, 7, -3, 20);
        break;
    case 4: {
        // A fan of hundreds.
        int count = 4 + index % 2;
        double base = tilt(20);
        for (int k = 0; k < count; ++k)
            items.push_back({false, 100, -6 + k * 3.0, 4 - k * 2.0, base + (k - count / 2.0) * 0.22});
        break;
    }
    case 5:
        bundle(100, 0, 0, 30);
        if (index % 4 == 3)
            loose(index % 8 == 3 ? 50 : 100, random.range(-8, 8), random.range(-6, 6), 40);
        break;
    case 6:
        // Compact piles: these lie at fixed points near the seats' cards.
        bundle(100, -7, 4, 12);
        bundle(100, 6, -2, 15);
        if (index % 2 == 0)
            bundle(100, random.range(-4, 4), random.range(-6, -3), 15);
        break;
    default:
        // A heap of bundles: a bottom row of two or three, more on top.
        for (int k = 0; k < 2 + index % 2; ++k)
            bundle(100, -10 + k * 12.0 + random.range(-2, 2), 8 + random.range(-2, 2), 12);
        bundle(100, random.range(-6, 0), random.range(-2, 1), 18);
        bundle(100, random.range(2, 8), random.range(-9, -5), 18);
        break;
    }
    return items;
}

} // namespace

const ChipColours& chipColours(int valueClass) {
    return CHIP_COLOURS[valueClass];
}

void drawCashItem(const Canvas& canvas, const TextFace& font, const CashItem& item) {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_translate(cr, item.x, item.y);
    cairo_rotate(cr, item.angle);
    if (item.bundle) {
        // The edges of the notes under the top one, then the top note and its paper band.
        for (int k = 4; k >= 1; --k) {
            cairo_rectangle(cr, -NOTE_W / 2, -NOTE_H / 2 + k * 0.9, NOTE_W, NOTE_H);
            canvas.setColour(k % 2 ? Colour{150, 170, 136} : Colour{186, 204, 170});
            cairo_fill(cr);
        }
        noteFace(canvas, font, item.denomination);
        cairo_rectangle(cr, -12.5, -NOTE_H / 2 - 0.5, 7, NOTE_H + 4.6);
        canvas.setColour(BAND);
        cairo_fill_preserve(cr);
        canvas.setColour(Colour{150, 120, 60});
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
    } else {
        noteFace(canvas, font, item.denomination);
    }
    cairo_restore(cr);
}

Image8 drawPotChip(int valueClass, PaletteMatcher& matcher) {
    const ChipColours& colours = CHIP_COLOURS[valueClass];
    Canvas canvas(POT_CHIP_WIDTH, POT_CHIP_HEIGHT);
    cairo_t* cr = canvas.cr();
    const double cx = 12, cy = 7.4, rx = 11.2, ry = 6.6, thickness = 3.4;
    const Colour side = scaleColour(colours.body, 0.62f);

    // The edge: the top ellipse swept down by the chip's thickness.
    canvas.ellipse(cx, cy + thickness, rx, ry);
    cairo_rectangle(cr, cx - rx, cy, 2 * rx, thickness);
    canvas.setColour(side);
    cairo_fill(cr);
    // Edge spots where the stripes run down the side.
    cairo_save(cr);
    canvas.ellipse(cx, cy + thickness, rx, ry);
    cairo_rectangle(cr, cx - rx, cy, 2 * rx, thickness);
    cairo_clip(cr);
    for (double a : {0.35, 1.57, 2.79}) {
        double x = cx + rx * std::cos(a);
        cairo_rectangle(cr, x - 1.4, cy, 2.8, ry + thickness + 1);
    }
    canvas.setColour(scaleColour(colours.stripe, 0.85f));
    cairo_fill(cr);
    cairo_restore(cr);

    // The top face with its rim of six spots and a ringed inlay.
    canvas.ellipse(cx, cy, rx, ry);
    canvas.setColour(colours.body);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    for (int k = 0; k < 6; ++k) {
        double a = k * M_PI / 3 + M_PI / 6;
        ringSector(cr, a - 0.24, a + 0.24, 0.72);
    }
    canvas.setColour(colours.stripe);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 0.56, 0, 2 * M_PI);
    canvas.setColour(mixColour(colours.body, Colour{255, 255, 255}, 0.22f));
    cairo_fill(cr);
    cairo_restore(cr);
    canvas.ellipse(cx, cy, rx * 0.56, ry * 0.56);
    canvas.setColour(colours.stripe, 0.8);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    // A soft gleam from the table light, upper left.
    cairo_pattern_t* gleam = cairo_pattern_create_radial(cx - 4, cy - 3, 0, cx - 4, cy - 3, 7);
    cairo_pattern_add_color_stop_rgba(gleam, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(gleam, 1, 1, 1, 1, 0);
    canvas.ellipse(cx, cy, rx, ry);
    cairo_set_source(cr, gleam);
    cairo_fill(cr);
    cairo_pattern_destroy(gleam);
    return canvas.toSprite(matcher, OUTLINE, 0.0f);
}

Image8 drawCash(int cashClass, int index, PaletteMatcher& matcher) {
    std::vector<CashItem> items = cashLayout(cashClass, index);
    // The picture is just big enough for what lies in it.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const CashItem& item : items) {
        double c = std::fabs(std::cos(item.angle)), s = std::fabs(std::sin(item.angle));
        double hw = (NOTE_W * c + (NOTE_H + 5) * s) / 2, hh = (NOTE_W * s + (NOTE_H + 5) * c) / 2;
        left = std::min(left, item.x - hw), right = std::max(right, item.x + hw);
        top = std::min(top, item.y - hh), bottom = std::max(bottom, item.y + hh);
    }
    int width = int(std::ceil(right - left)) + 2, height = int(std::ceil(bottom - top)) + 2;
    Canvas canvas(width, height);
    cairo_translate(canvas.cr(), 1 - left, 1 - top);
    TextFace font(FontStyle::SerifBold);
    for (const CashItem& item : items)
        drawCashItem(canvas, font, item);
    return canvas.toSprite(matcher, OUTLINE, 0.0f);
}

void addPotPictures(std::vector<ArtPicture>& pictures, PaletteMatcher& matcher) {
    // The plain chips' picture names, smallest first.
    static const char* const chipNames[POT_CHIP_CLASSES] = {"Chip $1",     "Chip $5",     "Chip $25",
                                                            "Chip $100",   "Chip $500",   "Chip $1,000",
                                                            "Chip $5,000", "Chip $25,000"};
    for (int c = 0; c < POT_CHIP_CLASSES; ++c)
        pictures.push_back(
            {potChipNumber(c), chipNames[c], PictureKind::Texture, false, drawPotChip(c, matcher)});
    for (int c = 0; c < 8; ++c)
        for (int i = 0; i < CASH_CLASSES[c].count; ++i)
            pictures.push_back({CASH_CLASSES[c].first + i,
                                "Cash " + std::to_string(c) + "." + std::to_string(i), PictureKind::Texture,
                                false, drawCash(c, i, matcher)});
}

} // namespace assets
