#include "assets/MasterPalette.h"

#include "assets/Art.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace assets {

namespace {

// Fills a ramp by interpolating evenly through its key colours (darkest first).
void fillRamp(Palette256& p, pal::Ramp ramp, std::initializer_list<Rgb> keys) {
    std::vector<Rgb> k(keys);
    for (int i = 0; i < ramp.count; ++i) {
        double t = ramp.count == 1 ? 0.0 : double(i) / (ramp.count - 1) * double(k.size() - 1);
        int a = int(t);
        if (a >= int(k.size()) - 1)
            a = int(k.size()) - 2;
        double f = t - a;
        auto mix = [f](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * f)); };
        p[ramp.first + i] = Rgb{mix(k[a].r, k[a + 1].r), mix(k[a].g, k[a + 1].g), mix(k[a].b, k[a + 1].b)};
    }
}

// Sets consecutive entries one by one, for ramps made of short families.
void fillList(Palette256& p, pal::Ramp ramp, std::initializer_list<Rgb> colours) {
    int i = ramp.first;
    for (const Rgb& c : colours)
        p[i++] = c;
}

// The colours as designed, before the gamma compensation of the corrected range.
Palette256 designedPalette() {
    Palette256 p{};
    using namespace pal;

    p[BLACK] = {0, 0, 0};
    p[INK] = {0, 0, 0};
    p[OUTLINE] = {30, 24, 22};
    p[UI_DARK] = {64, 64, 64};
    p[UI_GREY] = {128, 128, 128};
    p[UI_MID] = {160, 160, 164};
    p[UI_LIGHT] = {192, 192, 192};
    p[CARD_RED] = {204, 18, 34};
    p[CARD_RED_DARK] = {120, 12, 22};
    p[UI_GOLD] = {255, 208, 64};
    p[UI_PALE] = {214, 214, 218};
    p[UI_FACE] = {232, 232, 232};
    p[CARD_IVORY] = {250, 248, 240};
    p[CARD_RED_LIGHT] = {236, 120, 128};
    p[UI_YELLOW] = {255, 240, 120};
    p[UI_BLUE] = {40, 96, 200};
    p[UI_GREEN] = {48, 200, 72};
    p[UI_RED] = {240, 48, 40};
    p[UI_SILVER] = {242, 242, 244};
    p[WHITE] = {255, 255, 255};

    fillRamp(p, GREY, {{14, 14, 14}, {246, 246, 246}});
    fillRamp(p, FELT_GREEN,
             {{4, 22, 12}, {10, 50, 28}, {18, 84, 46}, {30, 116, 62}, {52, 146, 84}, {110, 190, 132}});
    fillRamp(p, FELT_RED,
             {{26, 4, 8}, {66, 10, 20}, {112, 20, 32}, {156, 36, 46}, {198, 76, 82}, {238, 156, 156}});
    fillRamp(p, PANEL, {{10, 14, 22}, {40, 52, 72}, {90, 106, 130}, {172, 186, 206}});
    fillRamp(p, WOOD,
             {{22, 10, 4}, {58, 28, 12}, {100, 56, 26}, {146, 92, 48}, {194, 140, 84}, {236, 198, 144}});
    fillRamp(p, BRASS, {{48, 32, 8}, {110, 78, 20}, {178, 138, 46}, {224, 190, 92}, {252, 238, 176}});
    // clang-format off
    fillList(p, SKIN,
             {{170, 120, 100}, {214, 164, 138}, {240, 198, 172}, {252, 226, 206},  // pale
              {150, 96, 64},   {196, 136, 96},  {224, 170, 128}, {242, 204, 168},  // medium
              {112, 70, 44},   {156, 102, 66},  {190, 134, 92},  {216, 170, 128},  // tan
              {56, 34, 24},    {90, 56, 38},    {124, 82, 56},   {160, 116, 86}}); // dark
    fillList(p, HAIR,
             {{20, 14, 12},  {48, 36, 30},   {80, 62, 50},     // black
              {70, 40, 20},  {112, 70, 36},  {150, 104, 60},   // brown
              {110, 40, 18}, {160, 70, 32},  {200, 110, 60},   // auburn
              {170, 130, 70}, {214, 178, 110}, {240, 218, 160}}); // blond
    fillList(p, CLOTHES,
             {{14, 20, 48}, {26, 40, 90}, {44, 70, 140}, {70, 104, 180}, {110, 146, 210}, {160, 190, 236}, // blues
              {40, 20, 56}, {80, 40, 106}, {124, 70, 156}, {176, 130, 206},                              // purples
              {10, 44, 48}, {20, 86, 92}, {40, 130, 134}, {100, 180, 180},                               // teals
              {56, 52, 24}, {100, 92, 46}, {150, 140, 84}, {200, 190, 136},                              // khaki
              {120, 60, 10}, {190, 100, 20}, {230, 150, 40}, {250, 200, 110},                            // mustard
              {200, 90, 130}, {240, 160, 190}});                                                         // pinks
    fillList(p, CHIP,
             {{150, 120, 10}, {220, 190, 30}, {250, 232, 110},  // yellow
              {170, 70, 0},   {230, 112, 12}, {250, 162, 64},   // orange
              {130, 20, 80},  {200, 50, 130}, {240, 132, 190},  // magenta
              {20, 90, 160},  {60, 150, 220}, {150, 210, 250},  // sky blue
              {180, 0, 12},   {232, 40, 40},                    // bright red
              {0, 120, 40},   {40, 180, 70}});                  // bright green
    // clang-format on
    fillRamp(p, CASH, {{24, 36, 26}, {96, 118, 88}, {170, 190, 150}, {228, 234, 212}});
    // clang-format off
    fillList(p, WARM_LIGHT,
             {{84, 64, 36},   {128, 102, 62},  {170, 140, 92},  {204, 176, 124},  // lamp-lit cream, dim to bright
              {226, 204, 152}, {240, 224, 180}, {248, 238, 204}, {252, 247, 226},
              {255, 226, 150}, {255, 206, 100}, {255, 244, 200}, {255, 252, 238}}); // bulb glow
    // clang-format on
    fillRamp(p, CONCRETE, {{28, 27, 25}, {92, 88, 82}, {150, 144, 134}, {206, 200, 188}});
    // SPARE stays black: ties go to the lowest index, so nothing maps there.
    return p;
}

// The inverse of the run-time correction, so that correcting the stored value gives back the design.
uint8_t precompensate(uint8_t design, double gamma) {
    long v = std::lround(256.0 * std::pow(design / 256.0, gamma));
    return uint8_t(v > 255 ? 255 : v);
}

uint8_t correct(uint8_t stored, double gamma) {
    long v = long(256.0 * std::pow(stored / 256.0, 1.0 / gamma) + 0.5);
    return uint8_t(v & 0xFF); // as the game stores it: 256 wraps to 0
}

} // namespace

const Palette256& masterPalette() {
    static const Palette256 palette = [] {
        Palette256 p = designedPalette();
        for (int i = 0; i < 256; ++i) {
            if (pal::isFixed(i))
                continue;
            p[i] = Rgb{precompensate(p[i].r, pal::DEFAULT_GAMMA), precompensate(p[i].g, pal::DEFAULT_GAMMA),
                       precompensate(p[i].b, pal::DEFAULT_GAMMA)};
        }
        return p;
    }();
    return palette;
}

Palette256 displayedPalette(const Palette256& stored, double gamma) {
    Palette256 p = stored;
    for (int i = 0; i < 256; ++i) {
        if (pal::isFixed(i))
            continue;
        p[i] = Rgb{correct(p[i].r, gamma), correct(p[i].g, gamma), correct(p[i].b, gamma)};
    }
    return p;
}

} // namespace assets
