#pragma once

#include "assets/Art.h"
#include "assets/FontArt.h"

#include <vector>

namespace assets {

class PaletteMatcher;

// The panels of hand play in the common panel style: the action panel (3300-3307), the match-pot
// panel (3330, 3331), the bet panel in its two colour sets (3400-3490, 3500-3590), the draw panel
// (3802, its card placeholder 2105 and discard mark 3800), the declare panel (3816, the cross's lines
// 3815 and 3817, the radio advice frame 3308) and the dealer's choice panel (3806). Words are
// printed with the drawn fonts; without them the pictures come out without words.
void addPlayPanelPictures(std::vector<ArtPicture>& pictures, PaletteMatcher& matcher,
                          const std::vector<FontResource>& fonts);

} // namespace assets
