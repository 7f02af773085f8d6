#pragma once

#include "assets/Art.h"

#include <cmath>
#include <vector>

namespace assets {

// The picture of a number in a drawn list, or null.
inline const ArtPicture* findPicture(const std::vector<ArtPicture>& pictures, int number) {
    for (const ArtPicture& p : pictures)
        if (p.number == number)
            return &p;
    return nullptr;
}

// Relative luminance as used for contrast ratios (sRGB decoded).
inline double relativeLuminance(const Rgb& c) {
    auto lin = [](double v) {
        v /= 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

} // namespace assets
