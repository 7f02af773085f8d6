#include "assets/PokerArchive.h"

#include "assets/ResourceEncoders.h"

namespace assets {

ArchiveWriter buildPokerArchive(const std::vector<ArtPicture>& pictures, const Palette256& palette,
                                const std::vector<SoundResource>& sounds) {
    ArchiveWriter archive;
    for (const ArtPicture& picture : pictures) {
        if (picture.kind == PictureKind::Texture)
            archive.add("TEX ", picture.number, encodeTexture(picture.image, palette));
        else
            archive.add("BTMP", picture.number, encodeBmp(picture.image, palette));
        if (picture.withPalette)
            archive.add("PAL ", picture.number, encodePalette(palette));
    }
    for (const SoundResource& sound : sounds)
        archive.add("WAVE", sound.number, sound.bytes);
    return archive;
}

} // namespace assets
