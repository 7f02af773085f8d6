/*
 * Wraps a cairo image surface for drawing and turns the result into palette pictures. Path helpers
 * add shapes to the context's current path, and the fill and stroke helpers then paint and clear
 * that path. Code that touches pixels directly flushes the surface first, since cairo may still
 * hold pending drawing. The conversion to indices runs in two passes: the wanted colour of each
 * pixel, then the palette match with optional error diffusion.
 */
#include "assets/Canvas.h"

#include "assets/PaletteMatcher.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace assets {

namespace {

// Alpha below which a sprite pixel is left transparent.
constexpr int SPRITE_COVER = 88;
// Largest error carried to a neighbour, so that diffusion never smears across a hard edge.
constexpr float ERROR_LIMIT = 40.0f;

// Rounds to the nearest whole number and clamps, so 254.6 gives 255 and -3 gives 0 rather than
// wrapping round.
uint8_t toByte(float v) {
    return uint8_t(std::clamp(std::lround(v), 0L, 255L));
}

} // namespace

// With t at 0.25, a channel going from 100 to 200 gives 125. Neither t nor the result is clamped.
Colour mixColour(const Colour& a, const Colour& b, float t) {
    return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour scaleColour(const Colour& c, float k) {
    return Colour{c.r * k, c.g * k, c.b * k};
}

Colour toColour(const Rgb& rgb) {
    return Colour{float(rgb.r), float(rgb.g), float(rgb.b)};
}

// The context is created from the surface, so surface_ has to be initialised before cr_.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// Replaces every pixel with an opaque colour, wiping out whatever was drawn before, so it belongs
// ahead of the other drawing.
void Canvas::shade(const std::function<Colour(int, int)>& colourAt) {
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < width_; ++x) {
            Colour c = colourAt(x, y);
            row[x] = 0xFF000000U | uint32_t(toByte(c.r)) << 16 | uint32_t(toByte(c.g)) << 8 | toByte(c.b);
        }
    }
    // Tells cairo that the pixels changed behind its back, so that later drawing starts from them.
    cairo_surface_mark_dirty(surface_);
}

// Colour channels run from 0 to 255 while cairo wants 0 to 1; alpha is passed on as it is.
void Canvas::setColour(const Colour& c, double alpha) const {
    cairo_set_source_rgba(cr_, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

// The radius is cut to half the shorter side, so a 10 by 4 box asked for radius 5 gets 2. Cairo
// joins the four arcs with straight edges by itself, and the new sub-path stops it drawing a line
// from an earlier point to the first arc.
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    double r = std::min(radius, std::min(w, h) / 2.0);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Expects four bytes per pixel. Rows are found by stride, which may exceed the visible width, and
// packed without gaps. Alpha is dropped and the colours stay premultiplied, so half-covered white
// comes out as mid grey.
std::vector<uint8_t> surfaceRgb(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    std::vector<uint8_t> rgb(size_t(w) * size_t(h) * 3);
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            uint32_t v = reinterpret_cast<const uint32_t*>(data + size_t(py) * size_t(stride))[px];
            size_t i = (size_t(py) * size_t(w) + size_t(px)) * 3;
            rgb[i] = uint8_t(v >> 16), rgb[i + 1] = uint8_t(v >> 8), rgb[i + 2] = uint8_t(v);
        }
    return rgb;
}

void Canvas::roundedRect(double x, double y, double w, double h, double radius) const {
    roundedRectPath(cr_, x, y, w, h, radius);
}

// A unit circle stretched by the two radii, neither of which may be zero. The path survives the
// restore but the scaling does not, so a later stroke keeps an even line width.
void Canvas::ellipse(double cx, double cy, double rx, double ry) const {
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr_);
}

void Canvas::polygon(std::initializer_list<PathPoint> points) const {
    bool first = true;
    for (const PathPoint& p : points) {
        if (first)
            cairo_move_to(cr_, p.x, p.y);
        else
            cairo_line_to(cr_, p.x, p.y);
        first = false;
    }
    cairo_close_path(cr_);
}

void Canvas::fillWith(const Colour& colour) const {
    setColour(colour);
    cairo_fill(cr_);
}

void Canvas::strokeWith(const Colour& colour, double width) const {
    setColour(colour);
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
}

// The gradient stays the context's source after the fill, so the next drawing must set its own
// colour. Destroying the pattern here only gives up this function's reference.
void Canvas::fillGradient(PathPoint from, PathPoint to, const Colour& start, const Colour& end) const {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    cairo_pattern_add_color_stop_rgb(gradient, 0, start.r / 255.0, start.g / 255.0, start.b / 255.0);
    cairo_pattern_add_color_stop_rgb(gradient, 1, end.r / 255.0, end.g / 255.0, end.b / 255.0);
    cairo_set_source(cr_, gradient);
    cairo_fill(cr_);
    cairo_pattern_destroy(gradient);
}

Image8 Canvas::toOpaque(PaletteMatcher& matcher, float diffusion) const {
    return map(matcher, nullptr, diffusion);
}

Image8 Canvas::toSprite(PaletteMatcher& matcher, const Colour& outline, float diffusion) const {
    return map(matcher, &outline, diffusion);
}

// A null outline means an opaque picture; otherwise thinly covered pixels keep index 0 and the
// remaining soft edges are blended toward the outline.
Image8 Canvas::map(PaletteMatcher& matcher, const Colour* outline, float diffusion) const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    Image8 image(width_, height_, 0);

    // Wanted colours first (premultiplied colour over black, or over the outline for sprite edges),
    // with a flag for the pixels that stay transparent.
    std::vector<Colour> wanted(size_t(width_) * size_t(height_));
    std::vector<bool> clear(wanted.size(), false);
    for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < width_; ++x) {
            uint32_t p = row[x];
            int a = int(p >> 24);
            size_t i = size_t(y) * size_t(width_) + size_t(x);
            Colour c{float((p >> 16) & 0xFF), float((p >> 8) & 0xFF), float(p & 0xFF)};
            if (outline) {
                if (a < SPRITE_COVER) {
                    clear[i] = true;
                    continue;
                }
                float rest = 1.0f - float(a) / 255.0f;
                // The colour is already multiplied by alpha, so only the outline's share is added.
                // At alpha 128 an outline channel of 20 adds about 10.
                c = Colour{c.r + outline->r * rest, c.g + outline->g * rest, c.b + outline->b * rest};
            }
            wanted[i] = c;
        }
    }

    // Serpentine Floyd-Steinberg over the opaque pixels.
    std::vector<Colour> error(wanted.size());
    for (int y = 0; y < height_; ++y) {
        // Every second row runs right to left, which keeps the diffused error from drifting to one
        // side in visible streaks.
        bool forward = (y % 2) == 0;
        for (int n = 0; n < width_; ++n) {
            int x = forward ? n : width_ - 1 - n;
            size_t i = size_t(y) * size_t(width_) + size_t(x);
            // Clear pixels pass nothing on, so any error spread into them is dropped.
            if (clear[i])
                continue;
            Colour w{wanted[i].r + error[i].r, wanted[i].g + error[i].g, wanted[i].b + error[i].b};
            uint8_t index =
                matcher.nearest(int(std::lround(w.r)), int(std::lround(w.g)), int(std::lround(w.b)));
            image.pixels[i] = index;
            // Without diffusion the error stays zero and each pixel is matched on its own.
            if (diffusion <= 0.0f)
                continue;
            const Rgb& got = matcher.colour(index);
            // The limit applies before the weights: an error of 100 at diffusion 0.5 becomes 50,
            // is cut to 40, and gives the next pixel at most 17.5.
            auto limit = [diffusion](float e) {
                return std::clamp(e * diffusion, -ERROR_LIMIT, ERROR_LIMIT);
            };
            Colour e{limit(w.r - got.r), limit(w.g - got.g), limit(w.b - got.b)};
            int dx = forward ? 1 : -1;
            // Error falling outside the picture is lost. Only this row and the one below are ever
            // targets, so py needs no lower check.
            auto spread = [&](int px, int py, float weight) {
                if (px < 0 || px >= width_ || py >= height_)
                    return;
                size_t j = size_t(py) * size_t(width_) + size_t(px);
                error[j].r += e.r * weight;
                error[j].g += e.g * weight;
                error[j].b += e.b * weight;
            };
            // The weights add up to 16/16, and dx mirrors them with the row's direction so that
            // error goes only to pixels not yet matched.
            spread(x + dx, y, 7.0f / 16);
            spread(x - dx, y + 1, 3.0f / 16);
            spread(x, y + 1, 5.0f / 16);
            spread(x + dx, y + 1, 1.0f / 16);
        }
    }
    return image;
}

} // namespace assets
