#pragma once

#include "assets/ArchiveWriter.h"
#include "assets/Art.h"

namespace assets {

// The archive of the drawn pictures: textures as "TEX ", pictures as "BTMP", and a "PAL " of the
// same number where a picture asks for one, all against the one palette.
ArchiveWriter buildPokerArchive(const std::vector<ArtPicture>& pictures, const Palette256& palette);

} // namespace assets
