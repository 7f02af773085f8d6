#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace assets {

// An 8-bit picture of palette indices, top row first, no row padding.
struct Image8 {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Image8() = default;
    Image8(int w, int h, uint8_t fill = 0) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}
    uint8_t& at(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    uint8_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};

using Palette256 = std::array<Rgb, 256>;

} // namespace assets
