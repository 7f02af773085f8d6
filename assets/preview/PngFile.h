#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

// Writes 8-bit RGB pixels, top row first, as a PNG file; false when the file cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb);

} // namespace assets
