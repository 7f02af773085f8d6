#pragma once

#include "assets/Art.h"
#include "assets/FontArt.h"

#include <vector>

namespace assets {

class PaletteMatcher;

// The table's panels: deal (3315-3317), sit-in (3310-3312), seat selection (3320, 3322, 3323,
// 3327), tournament (3335), card backs (3600, 3610-3644, 3810, 3811), high scores (2345, 8311),
// confirmation (8346), the Hall notices (3160, 3161, 3163) and the tournament winner (2147-2149), in
// the shared panel style. Words are printed with the drawn fonts; without them the pictures come out
// without words.
void addTablePanelPictures(std::vector<ArtPicture>& pictures, PaletteMatcher& matcher,
                           const std::vector<FontResource>& fonts);

} // namespace assets
