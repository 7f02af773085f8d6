/*
 * Packs drawn pictures, sounds and fonts into an archive, encoding each picture by its kind and
 * filing each entry under a type and a number, so that entries of different types can share a
 * number.
 */
#include "assets/PokerArchive.h"

#include "assets/ResourceEncoders.h"

namespace assets {

ArchiveWriter buildPokerArchive(const std::vector<ArtPicture>& pictures, const Palette256& palette,
                                const std::vector<SoundResource>& sounds) {
    ArchiveWriter archive;
    for (const ArtPicture& picture : pictures) {
        if (picture.kind == PictureKind::Texture) {
            // Every cel of a picture goes into its one loop, in order.
            std::vector<TextureCelImage> cels;
            for (int cel = 0; cel < picture.celCount(); ++cel)
                cels.push_back(TextureCelImage{picture.cel(cel), {}});
            // The braces round cels make the list of loops, here a single loop holding all the
            // cels.
            archive.add("TEX ", picture.number, encodeTexture({cels}, palette));
        } else {
            archive.add("BTMP", picture.number, encodeBmp(picture.image, palette));
        }
        if (picture.withPalette)
            archive.add("PAL ", picture.number, encodePalette(palette));
        // The place comes from the layout but the size from the picture itself, so the two cannot
        // disagree.
        if (picture.layout)
            archive.add("CW  ", picture.number,
                        encodeLayout(picture.layout->x, picture.layout->y, picture.image.width,
                                     picture.image.height, picture.number));
    }
    for (const SoundResource& sound : sounds)
        archive.add("WAVE", sound.number, sound.bytes);
    return archive;
}

void addPokerFonts(ArchiveWriter& archive, const std::vector<FontResource>& fonts,
                   const Palette256& palette) {
    for (const FontResource& font : fonts) {
        archive.add("FONT", font.number, font.bytes);
        // The sheet is filed under its own number, which need not be the font's.
        archive.add("TEX ", font.sheet.number, encodeTexture(font.sheet.image, palette));
    }
}

} // namespace assets
