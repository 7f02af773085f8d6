#pragma once

#include "assets/Art.h"
#include "assets/FontArt.h"

#include <string>
#include <vector>

namespace assets {

// For every panel of the table and the shell: its table with the panel at its place, its views,
// standard buttons and labels (sample texts in our fonts) laid where the panel's code lays them, as
// "mockup-<panel>.png", and the panel alone at twice the size as "mockup-<panel>-2x.png". False when
// a file could not be written.
bool writePanelMockups(const std::vector<ArtPicture>& pictures, const std::vector<FontResource>& fonts,
                       const Palette256& shown, const std::string& folder);

// The same for every play panel state, as "play-<state>.png" and at three times the size as
// "play-<state>-3x.png"; then a showdown on the felt and sheets of the keys', chips' and marks' cels.
bool writePlayPanelMockups(const std::vector<ArtPicture>& pictures, const std::vector<FontResource>& fonts,
                           const Palette256& shown, const std::string& folder);

} // namespace assets
