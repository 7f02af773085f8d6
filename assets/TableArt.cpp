#include "assets/TableArt.h"

#include "assets/Canvas.h"
#include "assets/Noise.h"
#include "assets/PaletteMatcher.h"
#include "assets/TableLayout.h"
#include "assets/TextFace.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;

// ---- shape and light helpers -------------------------------------------------------------------

// Signed distance to a rounded rectangle (negative inside), in pixels.
float roundRectDistance(float px, float py, float cx, float cy, float hx, float hy, float r) {
    float qx = std::fabs(px - cx) - (hx - r);
    float qy = std::fabs(py - cy) - (hy - r);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float smoothstep(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// How much of a pixel lies inside a shape, from its signed distance: anti-aliased edges.
float inside(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// A soft pool of light: 1 at the centre, falling off over the radii.
float pool(float x, float y, float cx, float cy, float rx, float ry) {
    float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return std::exp(-(dx * dx + dy * dy));
}

// 1 over the places where seats, cards and the pot lie, fading softly to 0 around them.
float playAreas(float x, float y) {
    float best = 0.0f;
    auto spot = [&](const table::Box& b, float grow) {
        float dx = (x - float(b.centreX())) / (float(b.right - b.left) / 2 + grow);
        float dy = (y - float(b.centreY())) / (float(b.bottom - b.top) / 2 + grow);
        float r = dx * dx * dx * dx + dy * dy * dy * dy; // a squarish ellipse, like a seat's patch of felt
        best = std::max(best, std::exp(-r * 1.4f));
    };
    for (int seat = 0; seat < 8; ++seat)
        spot(table::seatArea(seat), 4.0f);
    spot(table::POT_AREA, 0.0f);
    return best;
}

// Wood: grain lines run along, growth rings across; both warped so they never look ruled.
struct WoodTone {
    Colour dark, light;
};

Colour woodAt(float along, float across, const Noise& noise, const WoodTone& tone, float ringsPerPixel) {
    float warp = noise.fractal(along * 0.006f, across * 0.03f, 3) * 3.0f;
    float ring = 0.5f + 0.5f * std::sin((across * ringsPerPixel + warp) * 6.2832f);
    ring = ring * ring;
    float streak = noise.fractal(along * 0.01f, across * 0.45f, 3);
    float fleck = noise.grain(int(along), int(across)) * 0.04f;
    float t = std::clamp(0.55f - 0.35f * ring + 0.35f * streak + fleck, 0.0f, 1.0f);
    return mixColour(tone.dark, tone.light, t);
}

// Felt: a faint twill, fine fibres and a slow mottling.
float feltTexture(int x, int y, const Noise& noise) {
    float twill = (((x + y) & 3) < 2 ? 1.0f : -1.0f) * 0.012f;
    float fibre = noise.grain(x, y) * 0.03f;
    float mottle = noise.fractal(x / 45.0f, y / 45.0f, 3) * 0.04f;
    return 1.0f + twill + fibre + mottle;
}

// ---- the casino tables (green and red felt) ----------------------------------------------------

struct CasinoStyle {
    Colour felt;
    WoodTone rail;
    Colour carpet, carpetPattern;
    uint32_t seed;
};

// The rail's outer and inner (felt) edges: the near rail at the bottom is the widest.
float outerEdge(float x, float y) {
    return roundRectDistance(x, y, 320, 240, 320, 240, 110);
}
float feltEdge(float x, float y) {
    return roundRectDistance(x, y, 320, 221, 308, 211, 96);
}

Colour carpetAt(int x, int y, const CasinoStyle& s, const Noise& noise) {
    // A woven diamond lattice with small rosettes, dim because it lies outside the table light.
    float u = (x + y) / 22.0f, v = (x - y) / 22.0f;
    float fu = u - std::floor(u), fv = v - std::floor(v);
    float line = std::max(1.0f - std::fabs(fu - 0.5f) * 9.0f, 1.0f - std::fabs(fv - 0.5f) * 9.0f);
    float corner = std::hypot(std::min(fu, 1.0f - fu), std::min(fv, 1.0f - fv));
    float dot = 1.0f - std::min(1.0f, corner * 5.0f);
    float pattern = std::clamp(std::max(line * 0.6f, dot), 0.0f, 1.0f);
    Colour c = mixColour(s.carpet, s.carpetPattern, pattern * 0.7f);
    float k = 1.0f + noise.grain(x, y) * 0.06f;
    float shadow = 1.0f - 0.6f * std::exp(-outerEdge(float(x), float(y)) / 10.0f);
    return scaleColour(c, k * shadow);
}

Colour railAt(int x, int y, const CasinoStyle& s, const Noise& noise) {
    float outer = outerEdge(float(x), float(y));
    float inner = feltEdge(float(x), float(y));
    float t = std::clamp(inner / std::max(inner - outer, 1.0f), 0.0f, 1.0f); // 0 felt side, 1 outside
    float along = std::atan2(y - 221.0f, x - 320.0f) * 420.0f;
    Colour wood = woodAt(along, inner, noise, s.rail, 0.11f);
    // A rounded profile with a long highlight where the overhead light catches the top of the rail.
    float profile = std::pow(std::sin(3.14159f * std::clamp(t * 0.92f + 0.04f, 0.0f, 1.0f)), 0.7f);
    float highlight = std::exp(-std::pow((t - 0.36f) / 0.1f, 2.0f)) * 0.45f;
    float lit = 0.55f + 0.25f * pool(float(x), float(y), 320, 200, 420, 300);
    Colour c = scaleColour(wood, (0.35f + 0.75f * profile) * lit);
    c = mixColour(c, Colour{255, 236, 200}, highlight * lit);
    return c;
}

Colour casinoFeltAt(int x, int y, const CasinoStyle& s, const Noise& noise) {
    float fx = float(x), fy = float(y);
    float light = 0.5f + 0.7f * pool(fx, fy, 320, 215, 330, 250);
    float areas = 1.0f + 0.15f * playAreas(fx, fy);
    float railShadow = 1.0f - 0.55f * std::exp(feltEdge(fx, fy) / 6.0f);
    return scaleColour(s.felt, light * areas * railShadow * feltTexture(x, y, noise));
}

void drawCasinoTable(Canvas& canvas, const CasinoStyle& s) {
    Noise noise(s.seed);
    canvas.shade([&](int x, int y) {
        float fx = x + 0.5f, fy = y + 0.5f;
        float onTable = inside(outerEdge(fx, fy));
        float onFelt = inside(feltEdge(fx, fy));
        Colour c = carpetAt(x, y, s, noise);
        if (onTable > 0.0f)
            c = mixColour(c, railAt(x, y, s, noise), onTable);
        if (onFelt > 0.0f) {
            // A thin dark lip where the felt meets the wood.
            Colour lip = scaleColour(s.rail.dark, 0.5f);
            c = mixColour(c, lip, inside(feltEdge(fx, fy) - 1.5f));
            c = mixColour(c, casinoFeltAt(x, y, s, noise), inside(feltEdge(fx, fy) + 1.5f));
        }
        return c;
    });

    cairo_t* cr = canvas.cr();
    // The printed line around the pot, as on a real layout; faint so the pot and hint texts stay clear.
    canvas.ellipse(320, 222, 198, 112);
    canvas.setColour(Colour{255, 240, 190}, 0.16);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    canvas.ellipse(320, 222, 190, 104);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

// A brass name plate set into the near rail.
void drawRailPlaque(Canvas& canvas, double cx, double cy) {
    cairo_t* cr = canvas.cr();
    double w = 136, h = 22;
    double x = cx - w / 2, y = cy - h / 2;
    // Shadow in the wood, then the plate with a top-lit gradient.
    canvas.roundedRect(x - 1, y - 1, w + 2, h + 3, 5);
    canvas.setColour(Colour{20, 10, 4}, 0.6);
    cairo_fill(cr);
    canvas.roundedRect(x, y, w, h, 4);
    cairo_pattern_t* brass = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(brass, 0.0, 0.98, 0.92, 0.66);
    cairo_pattern_add_color_stop_rgb(brass, 0.35, 0.86, 0.70, 0.32);
    cairo_pattern_add_color_stop_rgb(brass, 1.0, 0.50, 0.36, 0.10);
    cairo_set_source(cr, brass);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(brass);
    canvas.setColour(Colour{70, 48, 12});
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // Screws at both ends.
    for (double sx : {x + 8, x + w - 8}) {
        cairo_arc(cr, sx, cy, 2.5, 0, 2 * M_PI);
        canvas.setColour(Colour{110, 80, 24});
        cairo_fill(cr);
        cairo_move_to(cr, sx - 1.8, cy - 1.2);
        cairo_line_to(cr, sx + 1.8, cy + 1.2);
        canvas.setColour(Colour{60, 40, 10});
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    // Engraved letters: a dark cut with a light lower edge.
    TextFace face(FontStyle::SerifBold);
    productTitlePath(canvas, face, 13.0, cx, cy + 5.3);
    canvas.setColour(Colour{255, 244, 200}, 0.7);
    cairo_fill(cr);
    productTitlePath(canvas, face, 13.0, cx, cy + 4.5);
    canvas.setColour(Colour{64, 42, 8});
    cairo_fill(cr);
}

// ---- the kitchen table ---------------------------------------------------------------------------

float clothEdge(float x, float y) {
    return roundRectDistance(x, y, 320, 224, 314, 220, 10);
}

// How far a point lies in the red bands of the checks (odd units), with anti-aliased edges.
float redBand(float unit, float pixelsPerUnit) {
    float t = unit - 2.0f * std::floor(unit / 2.0f); // 0..2; the red band is 1..2
    float depth = t >= 1.0f ? std::min(t - 1.0f, 2.0f - t) : -std::min(t, 1.0f - t);
    return std::clamp(depth * pixelsPerUnit + 0.5f, 0.0f, 1.0f);
}

// The lamp hangs over the middle of the table: warm light, falling off to the edges.
float lampAt(float x, float y) {
    return 0.34f + 0.74f * pool(x, y, 320, 210, 340, 250);
}

Colour kitchenAt(int x, int y, const Noise& noise) {
    float fx = x + 0.5f, fy = y + 0.5f;
    float lamp = lampAt(fx, fy);
    Colour warm{1.0f, 0.94f, 0.80f};

    // The wooden table top: planks across the table.
    const float plank = 60.0f;
    float row = std::floor(fy / plank);
    float within = fy - row * plank;
    WoodTone honey{Colour{96, 52, 22}, Colour{198, 140, 76}};
    Colour wood = woodAt(fx + row * 137.0f, within + row * 23.0f, noise, honey, 0.09f);
    float groove = std::min(1.0f, std::min(within, plank - within) / 1.5f);
    wood = scaleColour(wood, 0.55f + 0.45f * groove);
    float clothShadow = 1.0f - 0.5f * std::exp(-std::max(clothEdge(fx, fy), 0.0f) / 7.0f);
    Colour c = scaleColour(wood, lamp * clothShadow);

    float cover = inside(clothEdge(fx, fy));
    if (cover > 0.0f) {
        // Gingham: red threads across and along, woven over cream; where both cross the check is red.
        const float check = 26.0f;
        // The cloth lies a little unevenly, so its lines wander gently.
        float u = (fx - 320.0f + 1.6f * std::sin(fy / 71.0f) + 1.2f * noise.smooth(fx / 110.0f, fy / 90.0f)) /
                  check;
        float v = (fy - 224.0f + 1.4f * std::sin(fx / 83.0f + 1.0f)) / check;
        float acrossU = redBand(u, check), acrossV = redBand(v, check);
        float weave = ((x + y) & 1) ? 1.0f : -1.0f;
        Colour cream{244, 234, 212}, red{172, 44, 46};
        // Where one red band crosses cream the check is pink; where two cross it is red. The threads
        // of a single band show a little on alternate pixels, as woven cloth does.
        float single = acrossU * (1.0f - acrossV) + acrossV * (1.0f - acrossU);
        float redness = 0.42f * (acrossU + acrossV) + weave * 0.05f * single;
        Colour cloth = mixColour(cream, red, std::clamp(redness, 0.0f, 1.0f));
        float wrinkle = 1.0f + noise.fractal(fx / 70.0f, fy / 40.0f, 2) * 0.07f;
        float fibre = 1.0f + noise.grain(x, y) * 0.025f;
        float areas = 1.0f + 0.07f * playAreas(fx, fy);
        // The hem: a stitched fold a few pixels in from the edge.
        float edge = -clothEdge(fx, fy);
        float hem = (edge > 4.0f && edge < 5.2f && (int(fx + fy) % 6) < 3) ? 0.8f : 1.0f;
        float fold = edge < 3.0f ? 0.86f + 0.05f * edge : 1.0f;
        Colour lit = scaleColour(cloth, lamp * wrinkle * fibre * areas * hem * fold);
        c = mixColour(c, lit, cover);
    }
    return Colour{c.r * warm.r, c.g * warm.g, c.b * warm.b};
}

// A soft round shadow under something standing on the table, cast away from the lamp.
void dropShadow(Canvas& canvas, double cx, double cy, double radius) {
    cairo_t* cr = canvas.cr();
    double dx = (cx - 320) * 0.02, dy = (cy - 210) * 0.02;
    cairo_pattern_t* shade =
        cairo_pattern_create_radial(cx + dx, cy + dy, radius * 0.6, cx + dx, cy + dy, radius + 5);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0.55);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0);
    cairo_set_source(cr, shade);
    cairo_arc(cr, cx + dx, cy + dy, radius + 5, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
}

// A mug of coffee seen from above, its handle towards the player's right hand.
void drawCoffeeMug(Canvas& canvas, double cx, double cy) {
    cairo_t* cr = canvas.cr();
    float lit = std::max(lampAt(float(cx), float(cy)), 0.7f);
    dropShadow(canvas, cx, cy, 16);
    cairo_new_path(cr);
    canvas.ellipse(cx + 17, cy + 2, 6.5, 4.5);
    canvas.setColour(scaleColour(Colour{40, 70, 130}, lit));
    cairo_set_line_width(cr, 3.2);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, 15, 0, 2 * M_PI);
    cairo_pattern_t* body = cairo_pattern_create_linear(cx - 15, cy - 15, cx + 15, cy + 15);
    Colour light = scaleColour(Colour{96, 136, 206}, lit), dark = scaleColour(Colour{30, 52, 104}, lit);
    cairo_pattern_add_color_stop_rgb(body, 0, light.r / 255, light.g / 255, light.b / 255);
    cairo_pattern_add_color_stop_rgb(body, 1, dark.r / 255, dark.g / 255, dark.b / 255);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // The coffee, with the lamp reflected in it.
    cairo_arc(cr, cx, cy, 11.5, 0, 2 * M_PI);
    canvas.setColour(scaleColour(Colour{62, 34, 16}, lit));
    cairo_fill(cr);
    canvas.ellipse(cx - 3.5, cy - 4, 3.5, 2);
    canvas.setColour(scaleColour(Colour{200, 170, 130}, lit), 0.6);
    cairo_fill(cr);
}

// A bowl of peanuts: a glazed rim and a heap of nuts, each placed by seeded noise.
void drawPeanutBowl(Canvas& canvas, double cx, double cy, const Noise& noise) {
    cairo_t* cr = canvas.cr();
    float lit = std::max(lampAt(float(cx), float(cy)), 0.7f);
    dropShadow(canvas, cx, cy, 20);
    cairo_arc(cr, cx, cy, 20, 0, 2 * M_PI);
    canvas.setColour(scaleColour(Colour{226, 222, 210}, lit));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, 16.5, 0, 2 * M_PI);
    canvas.setColour(scaleColour(Colour{150, 146, 136}, lit));
    cairo_fill(cr);
    for (int i = 0; i < 34; ++i) {
        double angle = (noise.grain(i, 1) + 1.0) * M_PI;
        double reach = std::sqrt((noise.grain(i, 2) + 1.0) / 2.0) * 12.5;
        double nx = cx + std::cos(angle) * reach, ny = cy + std::sin(angle) * reach;
        cairo_save(cr);
        cairo_translate(cr, nx, ny);
        cairo_rotate(cr, noise.grain(i, 3) * M_PI);
        canvas.ellipse(0, 0, 3.2, 2.1);
        cairo_restore(cr);
        float tone = 0.85f + 0.15f * noise.grain(i, 4);
        canvas.setColour(scaleColour(Colour{206, 150, 88}, lit * tone));
        cairo_fill_preserve(cr);
        canvas.setColour(scaleColour(Colour{110, 70, 34}, lit), 0.8);
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
    }
}

// ---- the warehouse -------------------------------------------------------------------------------

float boardEdge(float x, float y) {
    // A sheet of plywood laid a little askew, with a corner broken off at the top right.
    const float c = 0.99987f, s = 0.0162f; // about one degree
    float rx = 320 + (x - 320) * c + (y - 222) * s;
    float ry = 222 - (x - 320) * s + (y - 222) * c;
    x = rx, y = ry;
    float d = roundRectDistance(x, y, 320, 222, 312, 216, 3);
    float chip = ((x - y) - 590.0f) * 0.7071f;
    return std::max(d, chip);
}

struct Crate {
    float left, top, right, bottom;
};
// The crates that hold the board up show beyond its edges.
constexpr Crate CRATES[] = {
    {-20, 396, 132, 500}, {508, 384, 660, 500}, {-30, -30, 64, 70}, {560, -40, 680, 64}};

Colour concreteAt(int x, int y, const Noise& noise) {
    float fx = float(x), fy = float(y);
    float blotch = noise.fractal(fx / 90.0f, fy / 90.0f, 4);
    float grit = noise.grain(x, y) * 0.09f + noise.grain(x / 2, y / 2) * 0.05f;
    float stain = std::max(0.0f, noise.fractal(fx / 50.0f + 40.0f, fy / 50.0f, 3) - 0.25f) * 1.2f;
    float k = 0.9f + 0.16f * blotch + grit - stain * 0.5f;
    return scaleColour(Colour{128, 124, 116}, k);
}

Colour crateAt(int x, int y, const Crate& crate, const Noise& noise) {
    float fx = float(x), fy = float(y);
    // Slats run across the crate top; a frame of darker boards goes round it.
    WoodTone pine{Colour{92, 64, 34}, Colour{176, 136, 84}};
    float border =
        std::min(std::min(fx - crate.left, crate.right - fx), std::min(fy - crate.top, crate.bottom - fy));
    const float slat = 24.0f;
    float within = std::fmod(fy - crate.top, slat);
    Colour wood = woodAt(fx + crate.left * 3, within + crate.top, noise, pine, 0.08f);
    float gap = within < 2.0f ? 0.35f : 1.0f;
    if (border < 9.0f) {
        wood = scaleColour(woodAt(fy + crate.top, fx, noise, pine, 0.08f), 0.8f);
        gap = 1.0f;
    }
    float edgeShade = border < 1.5f ? 0.5f : 1.0f;
    // A nail head at the frame corners of each slat.
    bool nail = border >= 3.0f && border < 9.0f && within > 9.0f && within < 13.0f &&
                (std::fabs(fx - crate.left - 4.5f) < 1.6f || std::fabs(crate.right - fx - 4.5f) < 1.6f);
    Colour c = scaleColour(wood, gap * edgeShade);
    return nail ? Colour{50, 46, 42} : c;
}

Colour plywoodAt(int x, int y, const Noise& noise) {
    float fx = x + 0.5f, fy = y + 0.5f;
    WoodTone ply{Colour{176, 136, 86}, Colour{222, 188, 136}};
    Colour c = woodAt(fx * 0.6f, fy * 1.2f, noise, ply, 0.02f);
    // Wear: a darker, grimy band round the edges and a lighter, rubbed middle.
    float edge = -boardEdge(fx, fy);
    c = scaleColour(c, 0.86f + 0.14f * smoothstep(0.0f, 40.0f, edge));
    // Old coffee rings and a spilt stain.
    struct Ring {
        float x, y, r;
    };
    for (const Ring& ring : {Ring{488, 262, 16}, Ring{503, 274, 15}, Ring{172, 266, 14}}) {
        float d = std::fabs(std::hypot(fx - ring.x, fy - ring.y) - ring.r);
        float mark = std::exp(-d * d / 1.6f) * (0.6f + 0.4f * noise.smooth(fx / 6.0f, fy / 6.0f));
        c = mixColour(c, Colour{96, 62, 30}, mark * 0.5f);
    }
    float spill = std::max(0.0f, noise.fractal(fx / 38.0f + 9.0f, fy / 30.0f + 3.0f, 3) - 0.42f) * 2.2f;
    c = mixColour(c, Colour{120, 84, 46},
                  std::min(spill, 0.5f) * smoothstep(200.0f, 120.0f, std::hypot(fx - 560, fy - 300)));
    float fibre = 1.0f + noise.grain(x, y) * 0.03f;
    float areas = 1.0f + 0.08f * playAreas(fx, fy);
    return scaleColour(c, fibre * areas);
}

// An old army blanket thrown over the middle of the board for the pot: frayed edges, worn nap.
constexpr float BLANKET_X = 322, BLANKET_Y = 220, BLANKET_HALF_W = 128, BLANKET_HALF_H = 86;
constexpr float BLANKET_COS = 0.9986f, BLANKET_SIN = -0.0523f; // turned about three degrees the other way

float blanketEdge(float x, float y, const Noise& noise) {
    float dx = x - BLANKET_X, dy = y - BLANKET_Y;
    float u = dx * BLANKET_COS + dy * BLANKET_SIN;
    float v = -dx * BLANKET_SIN + dy * BLANKET_COS;
    return roundRectDistance(u, v, 0, 0, BLANKET_HALF_W, BLANKET_HALF_H, 10) +
           noise.fractal(x / 9.0f, y / 9.0f, 2) * 3.0f;
}

Colour blanketAt(int x, int y, const Noise& noise) {
    float fx = float(x), fy = float(y);
    float nap = 1.0f + noise.grain(x, y) * 0.05f + noise.fractal(fx / 25.0f, fy / 25.0f, 3) * 0.08f;
    float twill = (((x - y) & 3) < 2 ? 1.0f : -1.0f) * 0.02f;
    float wear = std::max(0.0f, noise.fractal(fx / 60.0f + 17.0f, fy / 60.0f, 3)) * 0.25f;
    Colour c = mixColour(Colour{58, 88, 50}, Colour{104, 118, 78}, wear);
    return scaleColour(c, nap + twill);
}

Colour warehouseAt(int x, int y, const Noise& noise) {
    float fx = x + 0.5f, fy = y + 0.5f;
    // One bare bulb over the table: a hot centre and dark corners.
    float bulb = 0.16f + 0.92f * pool(fx, fy, 320, 205, 320, 240) + 0.14f * pool(fx, fy, 320, 205, 120, 95);
    float onBoard = inside(boardEdge(fx, fy));
    Colour c = concreteAt(x, y, noise);
    for (const Crate& crate : CRATES) {
        float d = roundRectDistance(fx, fy, (crate.left + crate.right) / 2, (crate.top + crate.bottom) / 2,
                                    (crate.right - crate.left) / 2, (crate.bottom - crate.top) / 2, 2);
        float cover = inside(d);
        // Each crate casts a soft shadow on the floor away from the bulb.
        float shadow = 1.0f - 0.45f * std::exp(-std::max(d, 0.0f) / 6.0f);
        c = scaleColour(c, shadow);
        if (cover > 0.0f)
            c = mixColour(c, crateAt(x, y, crate, noise), cover);
    }
    float boardShadow = 1.0f - 0.6f * std::exp(-std::max(boardEdge(fx, fy), 0.0f) / 9.0f);
    c = scaleColour(c, boardShadow);
    if (onBoard > 0.0f) {
        float edge = -boardEdge(fx, fy);
        Colour top = plywoodAt(x, y, noise);
        // The cut edge of the sheet shows its plies.
        if (edge < 2.5f)
            top = scaleColour(top, 0.7f + 0.08f * edge);
        float blanket = blanketEdge(fx, fy, noise);
        top = scaleColour(top, 1.0f - 0.35f * std::exp(-std::max(blanket, 0.0f) / 3.0f));
        if (blanket < 0.5f)
            top = mixColour(top, blanketAt(x, y, noise), inside(blanket));
        c = mixColour(c, top, onBoard);
    }
    Colour tint{1.0f, 0.95f, 0.82f};
    return Colour{c.r * bulb * tint.r, c.g * bulb * tint.g, c.b * bulb * tint.b};
}

// Screws holding the sheet to the crates and pins holding the blanket, dimmer away from the bulb.
void drawBoardFixings(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    auto screw = [&](double x, double y) {
        float light = 0.3f + 0.8f * pool(float(x), float(y), 320, 205, 330, 250);
        cairo_arc(cr, x, y, 2.4, 0, 2 * M_PI);
        canvas.setColour(scaleColour(Colour{150, 146, 138}, light));
        cairo_fill_preserve(cr);
        canvas.setColour(scaleColour(Colour{50, 46, 40}, light), 0.9);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        cairo_move_to(cr, x - 1.6, y);
        cairo_line_to(cr, x + 1.6, y);
        cairo_stroke(cr);
    };
    for (double x = 40; x < 600; x += 80) {
        screw(x, 15);
        screw(x + 20, 430);
    }
    for (double y = 80; y < 400; y += 80) {
        screw(15, y);
        screw(625, y + 10);
    }
    // Drawing pins holding the blanket down at its corners.
    for (const auto& corner : {std::pair{-1.0, -1.0}, {1.0, -1.0}, {-1.0, 1.0}, {1.0, 1.0}}) {
        double u = corner.first * (BLANKET_HALF_W - 9), v = corner.second * (BLANKET_HALF_H - 9);
        double px = BLANKET_X + u * BLANKET_COS - v * BLANKET_SIN;
        double py = BLANKET_Y + u * BLANKET_SIN + v * BLANKET_COS;
        cairo_arc(cr, px, py, 3.2, 0, 2 * M_PI);
        cairo_pattern_t* head = cairo_pattern_create_radial(px - 1, py - 1, 0.5, px, py, 3.2);
        cairo_pattern_add_color_stop_rgb(head, 0, 1.0, 0.93, 0.6);
        cairo_pattern_add_color_stop_rgb(head, 1, 0.55, 0.4, 0.1);
        cairo_set_source(cr, head);
        cairo_fill(cr);
        cairo_pattern_destroy(head);
    }
}

// ---- the pictures --------------------------------------------------------------------------------

const CasinoStyle GREEN_FELT{Colour{30, 120, 62}, WoodTone{Colour{60, 28, 10}, Colour{150, 88, 42}},
                             Colour{62, 14, 22}, Colour{150, 110, 40}, 3100};
const CasinoStyle RED_FELT{Colour{132, 24, 36}, WoodTone{Colour{40, 20, 8}, Colour{120, 70, 34}},
                           Colour{14, 24, 40}, Colour{120, 104, 60}, 3101};

} // namespace

Image8 drawTableBackground(int scheme, PaletteMatcher& matcher) {
    Canvas canvas(WIDTH, HEIGHT);
    switch (scheme) {
    case 0:
    case 1:
        drawCasinoTable(canvas, scheme == 0 ? GREEN_FELT : RED_FELT);
        drawRailPlaque(canvas, 320, 456);
        break;
    case 2: {
        Noise noise(3102);
        canvas.shade([&](int x, int y) { return kitchenAt(x, y, noise); });
        drawCoffeeMug(canvas, 52, 452);
        drawPeanutBowl(canvas, 596, 452, noise);
        break;
    }
    default: {
        Noise noise(3103);
        canvas.shade([&](int x, int y) { return warehouseAt(x, y, noise); });
        drawBoardFixings(canvas);
        break;
    }
    }
    return canvas.toOpaque(matcher, 0.85f);
}

} // namespace assets
