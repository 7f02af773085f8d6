#pragma once

#include "assets/Art.h"
#include "assets/FontArt.h"

#include <string>
#include <vector>

namespace assets {

// For every panel: the green felt with the panel at its place, its views, standard buttons and labels
// (sample texts in our fonts) laid where the panel's code lays them, as "mockup-<panel>.png", and the
// panel alone at twice the size as "mockup-<panel>-2x.png". False when a file could not be written.
bool writePanelMockups(const std::vector<ArtPicture>& pictures, const std::vector<FontResource>& fonts,
                       const Palette256& shown, const std::string& folder);

} // namespace assets
