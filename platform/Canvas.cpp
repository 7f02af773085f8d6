/*
 * Draws filled rectangles, one-pixel edges and blended pixels into a buffer that it borrows from
 * the caller. Lines, bevels and frames all come down to fill(), which does the clipping for them;
 * blend() checks its own single pixel. Rows lie width_ pixels apart, with no padding between them.
 */
#include "platform/Canvas.h"

namespace platform {

void Canvas::fill(const Rect& rect, uint32_t color) {
    const Rect r = intersect(rect, {0, 0, width_, height_});
    for (int y = r.top; y < r.bottom; ++y) {
        uint32_t* row = pixels_ + static_cast<size_t>(y) * width_;
        for (int x = r.left; x < r.right; ++x)
            row[x] = color;
    }
}

void Canvas::blend(int x, int y, uint32_t color, int coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0)
        return;
    uint32_t& to = pixels_[static_cast<size_t>(y) * width_ + x];
    if (coverage >= 255) {
        to = color;
        return;
    }
    // A weighted mean of one channel, with 127 added so that the division rounds to the nearest
    // value: white over black at coverage 128 gives (255 * 128 + 127) / 255 = 128.
    auto mix = [coverage](uint32_t a, uint32_t b, int shift) {
        const int ca = (a >> shift) & 0xFF;
        const int cb = (b >> shift) & 0xFF;
        return static_cast<uint32_t>((cb * (255 - coverage) + ca * coverage + 127) / 255) << shift;
    };
    to = 0xFF000000u | mix(color, to, 16) | mix(color, to, 8) | mix(color, to, 0);
}

void Canvas::bevel(const Rect& r, bool raised) {
    const uint32_t outerLight = raised ? chrome::LIGHT : chrome::SHADOW;
    const uint32_t outerDark = raised ? chrome::DARK : chrome::LIGHT;
    const uint32_t innerDark = raised ? chrome::SHADOW : chrome::FACE;
    horizontalLine(r.left, r.right, r.top, outerLight);
    verticalLine(r.left, r.top, r.bottom, outerLight);
    // Drawn after the top and left edges, so that this colour takes the corners they share, top
    // right and bottom left.
    horizontalLine(r.left, r.right, r.bottom - 1, outerDark);
    verticalLine(r.right - 1, r.top, r.bottom, outerDark);
    horizontalLine(r.left + 1, r.right - 1, r.bottom - 2, innerDark);
    verticalLine(r.right - 2, r.top + 1, r.bottom - 1, innerDark);
}

void Canvas::frame(const Rect& r, uint32_t color) {
    horizontalLine(r.left, r.right, r.top, color);
    horizontalLine(r.left, r.right, r.bottom - 1, color);
    verticalLine(r.left, r.top, r.bottom, color);
    verticalLine(r.right - 1, r.top, r.bottom, color);
}

} // namespace platform
