#pragma once

#include "platform/Rect.h"

#include <cstdint>

namespace platform {

constexpr uint32_t rgb(int red, int green, int blue) {
    return 0xFF000000u | (uint32_t(red) << 16) | (uint32_t(green) << 8) | uint32_t(blue);
}

// A true-colour picture to draw our own chrome on (menus, message boxes), clipped to its size.
class Canvas {
public:
    Canvas(uint32_t* pixels, int width, int height) : pixels_(pixels), width_(width), height_(height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    void fill(const Rect& rect, uint32_t color);
    // Mixes color over the pixel by coverage 0..255.
    void blend(int x, int y, uint32_t color, int coverage);
    void horizontalLine(int x0, int x1, int y, uint32_t color) { fill({x0, y, x1, y + 1}, color); }
    void verticalLine(int x, int y0, int y1, uint32_t color) { fill({x, y0, x + 1, y1}, color); }
    // The two-tone edge of a raised (or, pressed, sunken) face.
    void bevel(const Rect& rect, bool raised);
    void frame(const Rect& rect, uint32_t color);

private:
    uint32_t* pixels_;
    int width_;
    int height_;
};

// The colours of our chrome: the same whatever the game's palette.
namespace chrome {
constexpr uint32_t FACE = rgb(212, 208, 200);
constexpr uint32_t LIGHT = rgb(255, 255, 255);
constexpr uint32_t SHADOW = rgb(128, 128, 128);
constexpr uint32_t DARK = rgb(64, 64, 64);
constexpr uint32_t TEXT = rgb(0, 0, 0);
constexpr uint32_t GREY_TEXT = rgb(128, 128, 128);
constexpr uint32_t HIGHLIGHT = rgb(10, 36, 106);
constexpr uint32_t HIGHLIGHT_TEXT = rgb(255, 255, 255);
constexpr uint32_t CAPTION = rgb(10, 36, 106);
constexpr uint32_t CAPTION_END = rgb(166, 202, 240);
} // namespace chrome

} // namespace platform
