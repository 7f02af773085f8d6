#pragma once

#include "assets/Image8.h"

#include <cstdint>
#include <vector>

namespace assets {

// Finds the palette entry nearest to a colour, as the player sees the palette. Index 0 is never chosen
// (it is transparent in sprites and must not appear inside opaque pictures). Answers are cached per
// 6-bit colour cell; error diffusion carries the small remainder.
class PaletteMatcher {
public:
    explicit PaletteMatcher(const Palette256& shown);

    uint8_t nearest(int r, int g, int b);
    const Rgb& colour(uint8_t index) const { return shown_[index]; }

private:
    uint8_t search(int r, int g, int b) const;

    Palette256 shown_;
    std::vector<int16_t> cache_;
};

} // namespace assets
