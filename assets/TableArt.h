#pragma once

#include "assets/Image8.h"

namespace assets {

class PaletteMatcher;

// The four table backgrounds, 640x480 and opaque: scheme 0 green felt, 1 red felt, 2 kitchen table,
// 3 warehouse.
Image8 drawTableBackground(int scheme, PaletteMatcher& matcher);

} // namespace assets
