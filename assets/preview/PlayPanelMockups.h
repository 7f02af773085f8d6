#pragma once

#include "assets/Art.h"
#include "assets/FontArt.h"

#include <string>
#include <vector>

namespace assets {

// For every play panel state: the table with the panel at its place, its views, standard buttons and
// labels (sample texts in our fonts) laid where the panel's code lays them, as
// "play-<state>.png", and the panel alone at three times the size as "play-<state>-3x.png". False
// when a file could not be written.
bool writePlayPanelMockups(const std::vector<ArtPicture>& pictures, const std::vector<FontResource>& fonts,
                           const Palette256& shown, const std::string& folder);

} // namespace assets
