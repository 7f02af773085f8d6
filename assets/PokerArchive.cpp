#include "assets/PokerArchive.h"

#include "assets/ResourceEncoders.h"

namespace assets {

ArchiveWriter buildPokerArchive(const std::vector<ArtPicture>& pictures, const Palette256& palette) {
    ArchiveWriter archive;
    for (const ArtPicture& picture : pictures) {
        if (picture.kind == PictureKind::Texture)
            archive.add("TEX ", picture.number, encodeTexture(picture.image, palette));
        else
            archive.add("BTMP", picture.number, encodeBmp(picture.image, palette));
        if (picture.withPalette)
            archive.add("PAL ", picture.number, encodePalette(palette));
    }
    return archive;
}

} // namespace assets
