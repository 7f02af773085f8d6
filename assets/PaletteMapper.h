#pragma once

#include <cstddef> // before Image8.h, which uses size_t without including it

#include "assets/Image8.h"

#include <cstdint>
#include <unordered_map>

namespace assets {

// Maps true colours to the nearest entry of a palette. Index 0 is never answered: pictures use
// it for transparent pixels, so an opaque black must come out as some other black.
class PaletteMapper {
public:
    explicit PaletteMapper(const Palette256& palette) : palette(palette) {}

    uint8_t indexOf(Rgb colour);

private:
    const Palette256& palette;
    std::unordered_map<uint32_t, uint8_t> cache;
};

} // namespace assets
