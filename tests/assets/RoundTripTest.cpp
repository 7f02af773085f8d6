/*
 * Encodes pictures, a palette, a sound and raw records, packs them into one archive in memory, and
 * reads them back through the engine's library to compare with the originals. The main test runs
 * the whole path twice, once for each byte order, with a new application and library each time.
 * Such a comparison cannot notice a mistake that writer and reader share, so two smaller tests
 * compare the encoded wave and the reversed words with bytes written out by hand.
 */
#include "assets/ArchiveWriter.h"
#include "assets/ByteWriter.h"
#include "assets/ResourceEncoders.h"
#include "engine/CelBitmap.h"
#include "engine/DibBitmap.h"
#include "engine/Memory.h"
#include "engine/Palette.h"
#include "engine/SymbolTable.h"
#include "engine/WaveSample.h"
#include "support/ResourceFixtures.h"

#include <gtest/gtest.h>

using assets::ArchiveWriter;
using assets::ByteOrder;
using assets::ByteWriter;
using assets::Image8;
using assets::Palette256;
using assets::Rgb;
using assets::SymbolLayout;
using assets::TextureCelImage;
using fixtures::MemoryArchives;
using fixtures::TestApplication;

namespace {

// The seed must not be 0, because index 0 stands for transparency. The other indices run from 45
// to 243, so with the small seeds used here no pixel is ever 250, the ground colour that the
// texture is later drawn over.
Image8 pattern(int width, int height, int seed) {
    Image8 image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // With seed 3, the pixel at x 5, y 0 gives (155 + 0 + 21) % 23 = 15 and so index 15 *
            // 11 + 1 = 166. At x 2 the remainder by 11 is below 4, and the pixel is the seed, 3.
            const int v = (x * 31 + y * 17 + seed * 7) % 23;
            // Stretches of one colour, of transparency and of noise.
            image.at(x, y) = uint8_t(x % 11 < 4 ? seed : v < 4 ? 0 : v * 11 % 255 + 1);
        }
    return image;
}

Palette256 colours() {
    Palette256 palette{};
    // Green wraps at 256: entry 60 is red 60, green 300 - 256 = 44, blue 195. Red alone makes all
    // 256 entries different, so a misplaced entry shows up.
    for (int i = 0; i < 256; ++i)
        palette[size_t(i)] = Rgb{uint8_t(i), uint8_t(i * 5), uint8_t(255 - i)};
    return palette;
}

// Raw records of the kinds the writer takes as plain bytes, each with the layout that a big-endian
// archive needs to reverse it.
struct RawKind {
    const char* tag;
    int type;
    std::vector<uint8_t> bytes;
    // Empty when the record is plain bytes; no layout is then added for it.
    std::vector<int16_t> codes;
};

// Called once to fill the archive and again for each byte order to compare, so it must build the
// same records every time.
std::vector<RawKind> rawKinds() {
    ByteWriter layout; // a view layout: i16 id, i16 x, i16 y, i32 flags
    layout.put16(8313);
    layout.put16(-20);
    layout.put16(300);
    // The two halves of this value differ, so reversing it as two 16-bit words would not restore
    // it.
    layout.put32(0x80000001u);
    ByteWriter sync; // a 16-bit count of {i16 cel, i16 ticks, i16 sound}
    // The elements are (0, 1, 0), (1, 7, 0) and (2, 13, -1), where 0xFFFF is -1 as a signed word.
    // With the count the record is 20 bytes.
    sync.put16(3);
    for (int i = 0; i < 3; ++i) {
        sync.put16(i);
        sync.put16(6 * i + 1);
        sync.put16(i == 2 ? 0xFFFF : 0);
    }
    ByteWriter font; // i16 height, i16 sheet, 32-bit count of glyph bytes
    font.put16(14);
    font.put16(5001);
    font.put32(5);
    for (int b : {1, 2, 3, 4, 5})
        font.put8(b);
    return {
        {"CW  ", RESOURCE_LAYOUT, layout.bytes, {CODE_16, CODE_16, CODE_16, CODE_32}},
        {"SYNC", RESOURCE_SYNC, sync.bytes, {CODE_COUNT_16, 0}},
        {"FONT", RESOURCE_FONT, font.bytes, {CODE_16, CODE_16, CODE_COUNT_32, CODE_BYTE}},
        {"POPL", RESOURCE_CHARACTER, {1, 2, 3, 4, 5, 6}, {}},
    };
}

TEST(RoundTripTest, EveryKindReadsBackEqualInBothByteOrders) {
    const Palette256 palette = colours();
    // A width of 13 is not a multiple of four, so the rows of the plain BMP need padding; the
    // run-length picture has a width of 20.
    const Image8 plain = pattern(13, 7, 3), packed = pattern(20, 9, 4);
    std::vector<std::vector<TextureCelImage>> loops(2);
    // The loops get one and two cels, so the cel count shows whether setLoop took effect.
    loops[0].push_back({pattern(17, 5, 5), {}});
    // One alpha byte for each of the 9 * 4 pixels. Cels with an empty alpha list are opaque except
    // where the index is 0.
    TextureCelImage blended{pattern(9, 4, 6), std::vector<uint8_t>(36)};
    // Cycles through clear, opaque and partial: bytes 0, 1 and 2 are 0, 255 and 90, and byte 5 is
    // 10.
    for (size_t i = 0; i < blended.alpha.size(); ++i)
        blended.alpha[i] = uint8_t(i % 3 == 0 ? 0 : i % 3 == 1 ? 255 : 40 * (i % 5) + 10);
    loops[1].push_back(blended);
    loops[1].push_back({pattern(3, 11, 7), {}});
    const std::vector<uint8_t> texture = assets::encodeTexture(loops, palette);

    ArchiveWriter writer;
    writer.add("BTMP", 1, assets::encodeBmp(plain, palette));
    writer.add("BTMP", 2, assets::encodeBmpRle8(packed, palette));
    writer.add("TEX ", 3, texture);
    writer.add("PAL ", 4, assets::encodePalette(palette));
    // RIFF data is little-endian in either archive: stored as it stands.
    writer.add("WAVE", 6, assets::encodeWave({128, 140, 150}, 22050, 8, 1));
    // Three 16-bit words, the shape of one element of the SYNC record.
    writer.addLayout(SymbolLayout::codeList("FRAME", {CODE_16, CODE_16, CODE_16}));
    for (const RawKind& kind : rawKinds()) {
        writer.add(kind.tag, 5, kind.bytes);
        if (!kind.codes.empty())
            writer.addLayout(SymbolLayout::codeList(kind.tag, kind.codes));
    }

    for (ByteOrder order : {ByteOrder::Little, ByteOrder::Big}) {
        SCOPED_TRACE(order == ByteOrder::Big ? "big-endian" : "little-endian");
        TestApplication app;
        MemoryArchives memory;
        app.library = memory.library({writer.bytes(order)});
        ResourceLibrary& library = *app.library;

        auto* bitmap = static_cast<Bitmap*>(library.get(RESOURCE_BITMAP, 1));
        auto* rle = static_cast<Bitmap*>(library.get(RESOURCE_BITMAP, 2));
        for (auto [picture, image] : {std::pair{bitmap, &plain}, std::pair{rle, &packed}}) {
            ASSERT_NE(picture->data(), nullptr);
            ASSERT_EQ(picture->width(), image->width);
            ASSERT_EQ(picture->height(), image->height);
            for (int y = 0; y < image->height; ++y)
                for (int x = 0; x < image->width; ++x)
                    ASSERT_EQ(picture->getPixel(x, y), image->at(x, y)) << x << "," << y;
        }

        uint8_t* bytes = nullptr;
        int size = 0;
        // Reads the stored bytes without decoding them. The buffer belongs to the caller, who
        // frees it with memFree.
        ASSERT_TRUE(library.readResource("TEX ", 3, &bytes, &size));
        EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + size), texture);
        memFree(bytes);

        auto* pal = static_cast<Palette*>(library.get(RESOURCE_PALETTE, 4));
        ASSERT_NE(pal->data(), nullptr);
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ((std::vector<int>{pal->entries[i][2], pal->entries[i][1], pal->entries[i][0]}),
                      (std::vector<int>{palette[size_t(i)].r, palette[size_t(i)].g, palette[size_t(i)].b}));

        // The texture decoded cel by cel over a ground of index 250.
        gammaValue = 1.0;
        // This and the gamma value are globals. They are set before the texture is fetched and put
        // back after the cels are compared.
        estimateAlpha = 0;
        app.palette = pal;
        // The palette is made current and its colour cube built before the texture is fetched and
        // drawn.
        pal->buildColourCube();
        auto* cels = static_cast<CelBitmap*>(library.get(RESOURCE_BITMAP, 3));
        ASSERT_EQ(cels->loopCount(), 2);
        for (int l = 0; l < 2; ++l) {
            cels->setLoop(l);
            ASSERT_EQ(cels->celCount(), int(loops[size_t(l)].size()));
            for (int c = 0; c < cels->celCount(); ++c) {
                cels->setCel(c);
                const TextureCelImage& cel = loops[size_t(l)][size_t(c)];
                DibBitmap ground(cel.image.width, cel.image.height);
                ground.fill(platform::Rect{0, 0, cel.image.width, cel.image.height}, 250);
                cels->copyRect(&ground, platform::Rect{0, 0, cel.image.width, cel.image.height},
                               platform::Rect{0, 0, cel.image.width, cel.image.height}, 1);
                for (int y = 0; y < cel.image.height; ++y)
                    for (int x = 0; x < cel.image.width; ++x) {
                        const int index = cel.image.at(x, y);
                        const int alpha = cel.alpha.empty() ? (index ? 255 : 0)
                                                            : cel.alpha[size_t(y * cel.image.width + x)];
                        // In the blended cel the first three pixels all have index 6. Alpha 0
                        // leaves the ground at 250, alpha 255 gives 6 exactly, and alpha 90 must
                        // match the engine's own blend of 6 over 250.
                        const int expected = alpha == 0 ? 250
                                             : alpha == 255
                                                 ? index
                                                 : blendColour(pal->entries, index, 250, alpha, 4, nullptr);
                        ASSERT_EQ(ground.getPixel(x, y), expected) << l << "/" << c << " " << x << "," << y;
                    }
            }
        }
        gammaValue = 1.1;
        estimateAlpha = 1;
        // The palette came from the library that is deleted at the end of this pass, so the
        // application must not keep pointing to it.
        app.palette = nullptr;

        auto* sound = static_cast<WaveSample*>(library.get(RESOURCE_WAVE, 6));
        ASSERT_NE(sound->data(), nullptr);
        EXPECT_EQ(sound->formatCode, SOUND_8BIT_MONO);
        // Three data bytes are stored with a pad byte, which must not be counted as a frame.
        EXPECT_EQ(sound->frames, 3u);
        EXPECT_EQ(sound->rate, 22050);

        for (const RawKind& kind : rawKinds()) {
            Resource* raw = library.get(kind.type, 5);
            ASSERT_NE(raw->data(), nullptr) << kind.tag;
            // The same bytes are expected from both archives, so the reader has to undo the
            // reversal of the big-endian one.
            EXPECT_EQ(std::vector<uint8_t>(raw->bytes, raw->bytes + raw->size), kind.bytes) << kind.tag;
        }
        delete app.library;
    }
}

TEST(RoundTripTest, WaveHoldsTheChunksTheSoundReaderTakes) {
    // The "fmt " chunk inside the "WAVE" form with its 16 bytes, then "data", padded to even.
    const std::vector<uint8_t> expected = {'R',  'I',  'F', 'F', 40,   0,    0, 0, 'W', 'A', 'V', 'E',
                                           'f',  'm',  't', ' ', 16,   0,    0, 0, 1,   0,   1,   0,
                                           0x22, 0x56, 0,   0,   0x22, 0x56, 0, 0, 1,   0,   8,   0,
                                           'd',  'a',  't', 'a', 3,    0,    0, 0, 128, 140, 150, 0};
    // The RIFF length 40 is 4 for WAVE, 24 for the format chunk and 12 for data with its pad byte,
    // while the data length stays 3. The rate 22050 is 0x5622, low byte first, and appears twice
    // because a frame is one byte.
    EXPECT_EQ(assets::encodeWave({128, 140, 150}, 22050, 8, 1), expected);
}

TEST(RoundTripTest, BigEndianArchivesReallyAreReversed) {
    ArchiveWriter writer;
    writer.add("CW", 1, {1, 2, 3, 4});
    writer.addLayout(SymbolLayout::codeList("CW  ", {CODE_16, CODE_16}));
    const std::vector<uint8_t> big = writer.bytes(ByteOrder::Big);
    // The record's data starts at byte 24. Two 16-bit codes reverse each pair separately; a single
    // 32-bit code would give 4, 3, 2, 1.
    EXPECT_EQ(std::vector<uint8_t>(big.begin() + 24, big.begin() + 28), (std::vector<uint8_t>{2, 1, 4, 3}));
    const std::vector<uint8_t> little = writer.bytes();
    EXPECT_EQ(std::vector<uint8_t>(little.begin() + 24, little.begin() + 28),
              (std::vector<uint8_t>{1, 2, 3, 4}));
    // The archive's first word is 1 with its low byte in front, which shows that bytes() without
    // an argument writes little-endian.
    EXPECT_EQ(little[0], 1);
    EXPECT_EQ(little[1], 0);
}

} // namespace
