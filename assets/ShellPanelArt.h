#pragma once

#include "assets/Art.h"
#include "assets/FontArt.h"

#include <vector>

namespace assets {

class PaletteMatcher;

// The shell's panels and the controls every panel shares: the radio marker (8313), check box
// (8314), arrows (8315-8318) and slider knob (8319); player selection (8325-8327, with the layouts
// of Delete and New), new player (8328), controls (8330), reset player (8345) and statistics
// (8360, 8362-8364), in the shared panel style.
void addShellPanelPictures(std::vector<ArtPicture>& pictures, PaletteMatcher& matcher,
                           const std::vector<FontResource>& fonts);

} // namespace assets
