#pragma once

#include "assets/Image8.h"

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

// Writes 8-bit RGB pixels (3 bytes each, top row first) as a PNG, through a temporary name.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb);
// The same with an alpha channel (4 bytes a pixel, not premultiplied).
bool writePngRgba(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
// An indexed picture seen through its palette.
std::vector<uint8_t> toRgb(const Image8& image, const Palette256& palette);

} // namespace assets
