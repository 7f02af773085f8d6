#pragma once

#include "assets/Art.h"

#include <string>
#include <vector>

namespace assets {

// One PNG showing every picture at 1x with its number and name, for reviewing the art at a glance.
// Transparent pixels of textures show as a grey checkerboard.
bool writeContactSheet(const std::vector<ArtPicture>& pictures, const Palette256& palette,
                       const std::string& path);

} // namespace assets
