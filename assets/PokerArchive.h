#pragma once

#include "assets/ArchiveWriter.h"
#include "assets/Art.h"
#include "assets/FontArt.h"
#include "assets/SoundSynth.h"

namespace assets {

// The archive of the drawn pictures and the game's sounds: textures as "TEX ", pictures as "BTMP",
// and a "PAL " of the same number where a picture asks for one, all against the one palette; the
// sounds as "WAVE".
ArchiveWriter buildPokerArchive(const std::vector<ArtPicture>& pictures, const Palette256& palette,
                                const std::vector<SoundResource>& sounds);

// Each font as "FONT" n with its glyph sheet as "TEX " (its index 0 as transparent runs).
void addPokerFonts(ArchiveWriter& archive, const std::vector<FontResource>& fonts, const Palette256& palette);

} // namespace assets
