#pragma once

#include "assets/Image8.h"

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <vector>

namespace assets {

class PaletteMatcher;

// A colour while drawing: channels 0..255, not yet bound to the palette.
struct Colour {
    float r = 0, g = 0, b = 0;
};

struct PathPoint {
    double x = 0, y = 0;
};

Colour mixColour(const Colour& a, const Colour& b, float t);
Colour scaleColour(const Colour& c, float k);
Colour toColour(const Rgb& rgb);

// Adds a closed rounded rectangle to the current path; the radius shrinks to fit a small rectangle.
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);

// A Cairo image surface's pixels as RGB bytes, row by row (for the PNG writer).
std::vector<uint8_t> surfaceRgb(cairo_surface_t* surface);

// A picture being drawn: a Cairo ARGB surface of the exact target size, mapped to the master palette
// when it is done.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }

    // Sets every pixel opaque from a per-pixel function, for textures worked out point by point.
    void shade(const std::function<Colour(int x, int y)>& colourAt);

    // Cairo helpers used by every picture.
    void setColour(const Colour& c, double alpha = 1.0) const;
    void roundedRect(double x, double y, double w, double h, double radius) const;
    void ellipse(double cx, double cy, double rx, double ry) const;
    // Adds a closed polygon through the points to the current path.
    void polygon(std::initializer_list<PathPoint> points) const;
    // Fills or strokes the current path with a colour.
    void fillWith(const Colour& colour) const;
    void strokeWith(const Colour& colour, double width) const;
    // Fills the current path with a linear gradient from one point to another.
    void fillGradient(PathPoint from, PathPoint to, const Colour& start, const Colour& end) const;

    // An opaque picture: pixels composed over black, error diffusion of the given strength (0 none,
    // 1 full) to hide banding in gradients. Index 0 never appears.
    Image8 toOpaque(PaletteMatcher& matcher, float diffusion) const;
    // A sprite with binary transparency: pixels less than about a third covered become index 0; the
    // rest are opaque, their anti-aliased edges blended toward the outline colour, never toward
    // whatever the sprite will be drawn on.
    Image8 toSprite(PaletteMatcher& matcher, const Colour& outline, float diffusion) const;

private:
    Image8 map(PaletteMatcher& matcher, const Colour* outline, float diffusion) const;

    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

} // namespace assets
