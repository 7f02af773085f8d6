// The bet panel: chips on the left to build the amount, the amount and the money left over on the
// right, the keys below them. On the felts the chips are the casino's; on the kitchen table, where
// the pot is cash, they are banknotes and the panel takes the kitchen's colours.
#include "assets/BetPanelArt.h"

#include "assets/ButtonArt.h"
#include "assets/MasterPalette.h"
#include "assets/PaletteMatcher.h"
#include "assets/PanelStyle.h"
#include "assets/PlayPanelLayout.h"
#include "assets/PotArt.h"
#include "assets/TextFace.h"

#include <cmath>
#include <string>
#include <utility>

namespace assets {

namespace {

using namespace playlayout;
using namespace panel;

// The amounts under the chips: condensed, so that "$25,000" fits a chip's 40 pixels.
constexpr int AMOUNT_FONT = 10;

// The eight steps, their words on a chip's face and under it.
struct Step {
    int offset; // picture number = 3400 or 3500 + offset
    const char* face;
    const char* amount;
};
const Step STEPS[8] = {{10, "1", "$1"},      {20, "5", "$5"},       {30, "25", "$25"},
                       {40, "100", "$100"},  {50, "500", "$500"},   {60, "1K", "$1,000"},
                       {80, "5K", "$5,000"}, {90, "25K", "$25,000"}};

// The kitchen set: a pine frame, a band the red of the checked cloth, a dark wooden inside.
PanelColours kitchenPanelColours() {
    return {pal::WOOD.at(19),    pal::WOOD.at(10),    pal::WOOD.at(23), pal::WOOD.at(5),
            pal::FELT_RED.at(5), pal::FELT_RED.at(2), pal::BRASS.at(6), pal::WOOD.at(6),
            pal::WOOD.at(9),     pal::WOOD.at(1),     pal::WOOD.at(3)};
}

// The amount label (167,38) and the money-left label (167,70) print on fields with their captions
// above them.
Image8 betPanel(const PanelPainter& p, bool raise) {
    return p.panelPicture(
        BET_WIDTH, BET_HEIGHT,
        [&](const Canvas& c) {
            p.field(c, 166, 37, 92, 20);
            p.field(c, 166, 69, 92, 20);
        },
        [&](Image8& image) {
            p.title(image, raise ? "Your Raise" : "Your Bet");
            p.print(image, CAPTION_FONT, 100, 5, BET_WIDTH - 110, 19, RIGHT, "Right-click takes a chip back");
            p.print(image, CAPTION_FONT, 167, 26, 92, 13, LEFT_TOP, raise ? "Raise amount" : "Bet amount");
            p.print(image, CAPTION_FONT, 167, 57, 92, 13, LEFT_TOP,
                    raise ? "Left after raise" : "Left after bet");
        });
}

// A chip seen from above with its value on the face and its amount printed under it.
void chipFace(const Canvas& c, int valueClass, const char* face) {
    cairo_t* cr = c.cr();
    const ChipColours& colours = chipColours(valueClass);
    const double cx = CHIP_WIDTH / 2.0, cy = 19, r = 16.5, inlay = r * 0.66;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    c.setColour(colours.body);
    cairo_fill(cr);
    // Six stripes round the edge.
    for (int k = 0; k < 6; ++k) {
        const double a = k * M_PI / 3 + M_PI / 6;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, a - 0.22, a + 0.22);
        cairo_arc_negative(cr, cx, cy, r * 0.7, a + 0.22, a - 0.22);
        cairo_close_path(cr);
    }
    c.setColour(colours.stripe);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, inlay, 0, 2 * M_PI);
    c.setColour(mixColour(colours.body, Colour{255, 255, 255}, 0.18f));
    cairo_fill_preserve(cr);
    c.setColour(colours.stripe);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r - 0.5, 0, 2 * M_PI);
    c.setColour(EDGE);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Dark words on the light chips, light ones on the rest.
    const double light = 0.3 * colours.body.r + 0.59 * colours.body.g + 0.11 * colours.body.b;
    TextFace font(FontStyle::SansCondensedBold);
    font.use(c, std::string(face).size() > 2 ? 8.5 : 11.5);
    TextFace::centredPath(c, cx, cy + 4, face);
    c.setColour(light > 125 ? Colour{30, 26, 24} : Colour{255, 252, 240});
    cairo_fill(cr);
    cairo_pattern_t* gleam = cairo_pattern_create_radial(cx - 6, cy - 7, 0, cx - 6, cy - 7, 14);
    cairo_pattern_add_color_stop_rgba(gleam, 0, 1, 1, 1, 0.3);
    cairo_pattern_add_color_stop_rgba(gleam, 1, 1, 1, 1, 0);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source(cr, gleam);
    cairo_fill(cr);
    cairo_pattern_destroy(gleam);
}

// The same amount in cash: loose notes up to $500, banded bundles from $1,000.
void cashFace(const Canvas& c, int step) {
    cairo_t* cr = c.cr();
    TextFace font(FontStyle::SerifBold);
    const int notes[5] = {1, 5, 25, 100, 500};
    cairo_save(cr);
    // A pixel right of the middle keeps the tilted notes of the left column clear of the frame.
    cairo_translate(cr, CHIP_WIDTH / 2.0 + 1, 19);
    cairo_scale(cr, 0.8, 0.8);
    if (step < 5) {
        drawCashItem(c, font, {false, notes[step], -1, 4, 8 * M_PI / 180});
        drawCashItem(c, font, {false, notes[step], 0, -2, -6 * M_PI / 180});
    } else {
        const int bundles = step == 5 ? 1 : step == 6 ? 2 : 3;
        const int denomination = step == 5 ? 100 : 500; // a wider value would run under the band
        for (int k = 0; k < bundles; ++k)
            drawCashItem(
                c, font,
                {true, denomination, 0, (k - (bundles - 1) / 2.0) * -7.0, (k % 2 ? 5 : -4) * M_PI / 180});
    }
    cairo_restore(cr);
}

// A chip key: the chip (or cash) and its amount printed under it; pressed, the chip sinks a pixel
// and darkens.
ArtPicture chipKey(const PanelPainter& p, int set, int step) {
    const Step& s = STEPS[step];
    std::vector<Image8> cels;
    for (bool pressed : {false, true}) {
        Canvas c(CHIP_WIDTH, CHIP_HEIGHT);
        cairo_t* cr = c.cr();
        cairo_save(cr);
        if (pressed)
            cairo_translate(cr, 1, 1);
        if (set == 0)
            chipFace(c, step, s.face);
        else
            cashFace(c, step);
        if (pressed) {
            cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
            cairo_rectangle(cr, -1, -1, CHIP_WIDTH + 2, CHIP_HEIGHT + 2);
            c.setColour(Colour{0, 0, 0}, 0.28);
            cairo_fill(cr);
        }
        cairo_restore(cr);
        Image8 image = c.toSprite(p.matcher(), EDGE, 0.0f);
        p.print(image, AMOUNT_FONT, 0, 38, CHIP_WIDTH, 16, CENTRED, s.amount);
        cels.push_back(std::move(image));
    }
    const std::string name = std::string(set == 0 ? "Chip key " : "Cash key ") + s.amount;
    ArtPicture picture{(set == 0 ? 3400 : 3500) + s.offset, name, PictureKind::Texture, false,
                       std::move(cels[0])};
    picture.cels.push_back(std::move(cels[1]));
    return picture;
}

} // namespace

void addBetPanelPictures(std::vector<ArtPicture>& pictures, const PanelPainter& painter) {
    const PanelPainter kitchen = painter.withColours(kitchenPanelColours());
    pictures.push_back({3400, "Bet panel", PictureKind::Texture, false, betPanel(painter, false)});
    auto key = [](int width, int height, const char* label) {
        return KeySpec{.width = width, .height = height, .label = label, .finish = KeyFinish::Walnut};
    };
    pictures.push_back(keyPicture(painter, 3401, "Bet", key(BET_KEY_WIDTH, BET_KEY_HEIGHT, "Bet"), 2));
    pictures.push_back(
        keyPicture(painter, 3402, "Cancel bet", key(BET_KEY_WIDTH, CANCEL_KEY_HEIGHT, "Cancel"), 2));
    pictures.push_back(keyPicture(painter, 3403, "Bet help", key(CLEAR_WIDTH, CLEAR_HEIGHT, "Help"), 3));
    pictures.push_back(keyPicture(painter, 3404, "Clear bet", key(CLEAR_WIDTH, CLEAR_HEIGHT, "Clear"), 2));
    pictures.push_back({3405, "Raise panel", PictureKind::Texture, false, betPanel(painter, true)});
    for (int step = 0; step < 8; ++step)
        pictures.push_back(chipKey(painter, 0, step));
    pictures.push_back({3500, "Bet panel, kitchen", PictureKind::Texture, false, betPanel(kitchen, false)});
    pictures.push_back({3505, "Raise panel, kitchen", PictureKind::Texture, false, betPanel(kitchen, true)});
    for (int step = 0; step < 8; ++step)
        pictures.push_back(chipKey(painter, 1, step));
}

} // namespace assets
