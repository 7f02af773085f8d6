#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

// The program's icon at the sizes a desktop asks for: a corner of green felt in a wooden rail, an
// ace of spades fanned over a red card, and a chip. Below 32 pixels the fan gives way to one card,
// which still reads at that size.
constexpr int ICON_SIZES[] = {16, 24, 32, 48, 64, 128, 256};

// The icon of size x size pixels, RGBA (not premultiplied), top row first.
std::vector<uint8_t> drawIcon(int size);

// Writes <folder>/<size>x<size>/apps/<name>.png for every size, in the hicolor theme's layout.
bool writeIcons(const std::string& folder, const std::string& name);

} // namespace assets
