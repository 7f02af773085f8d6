/*
 * Checks pictures stored as textures: loops of cels whose lines are coded as transparent, literal,
 * fill and blended runs. Some tests hand single coded lines to the line decoder, others load whole
 * textures from an archive held in memory and draw or query them. Drawing needs a screen palette
 * with its colour cube built, which the screen helper sets up and links to the application. Gamma
 * and the choice of blending method are globals, so whoever changes them puts them back. Damaged
 * textures must yield no data and one error, after which the library falls back to a BMP.
 */
#include "engine/CelBitmap.h"
#include "assets/ArchiveWriter.h"
#include "assets/ByteWriter.h"
#include "assets/ResourceEncoders.h"
#include "engine/Palette.h"
#include "support/ResourceFixtures.h"
#include "support/SerialOf.h"

#include <gtest/gtest.h>

using assets::ByteWriter;
using assets::Image8;
using assets::Palette256;
using assets::Rgb;
using assets::TextureCelImage;
using fixtures::MemoryArchives;
using fixtures::TestApplication;
using fixtures::TraceCapture;

namespace {

// Writes a run as a kind byte, a 16-bit length and the payload. The length is not checked against
// the payload, which lets tests build broken runs. A literal carries one byte per pixel, a fill
// one byte in all, and a blend an index and an alpha per pixel.
void putRun(ByteWriter& line, int kind, int length, std::initializer_list<int> payload = {}) {
    line.put8(kind);
    line.put16(length);
    for (int b : payload)
        line.put8(b);
}

// A texture of one loop and one cel made of the given lines.
std::vector<uint8_t> textureOf(int width, const std::vector<std::vector<uint8_t>>& lines) {
    // Starts with zeros up to the loop table. From there the loop count is at 0, the cel count at
    // 2, the width at 4, the height at 6, four zero words at 8 and the byte count of the first
    // line at 16. Tests that damage a texture patch these places.
    ByteWriter out;
    out.bytes.resize(TEXTURE_LOOPS_OFFSET, 0);
    out.put16(1);
    out.put16(1);
    out.put16(width);
    out.put16(int(lines.size()));
    for (int i = 0; i < 4; ++i)
        out.put16(0);
    for (const auto& line : lines) {
        out.put16(int(line.size()));
        out.putBytes(line);
    }
    return out.bytes;
}

Palette256 gridColours() {
    // Colours on the colour cube's grid, so that blends through the cube land on exact entries.
    Palette256 palette{};
    // Red and green together encode the index, so all entries differ. Entry 30, for example, is
    // (224, 16, 32).
    for (int i = 1; i < 256; ++i)
        palette[size_t(i)] = Rgb{uint8_t(16 * (i % 16)), uint8_t(16 * (i / 16 % 16)), uint8_t(16 * (i % 7))};
    return palette;
}

// The application stand-in with a screen palette of the given colours, gamma 1.0, cube built.
struct Screen {
    TestApplication app;
    Palette palette{0, nullptr};
    explicit Screen(const Palette256& colours) {
        // Must come before the cube is built, and the entries must be filled before that too, so
        // that the cube matches the colours set here.
        gammaValue = 1.0;
        for (int i = 0; i < 256; ++i) {
            palette.entries[i][0] = colours[size_t(i)].b;
            palette.entries[i][1] = colours[size_t(i)].g;
            palette.entries[i][2] = colours[size_t(i)].r;
        }
        palette.buildColourCube();
        app.palette = &palette;
    }
    // Puts back the value that tests without this helper run with.
    ~Screen() { gammaValue = 1.1; }
};

struct Loaded {
    MemoryArchives memory;
    ResourceLibrary* library;
    CelBitmap* texture;
    Loaded(const std::vector<uint8_t>& tex, int install = 0) {
        assets::ArchiveWriter writer;
        writer.add("TEX ", 3, tex);
        library = memory.library({writer.bytes()});
        texture = new CelBitmap(3, library, install);
    }
    // The texture goes before its library, and the archives in memory outlast both, being
    // destroyed after this body.
    ~Loaded() {
        delete texture;
        delete library;
    }
};

std::vector<int> decode(const std::vector<uint8_t>& line, int skip, int count, std::vector<int> under,
                        const PaletteResource& palette) {
    // What lies under the line is the starting content of the destination, so a pixel the decoder
    // leaves alone keeps its old value. It needs at least count entries.
    std::vector<uint8_t> destination(under.begin(), under.end());
    decodePictureLine(destination.data(), line.data(), skip, count, palette.entries, palette.cubeBits,
                      palette.colourCube);
    return std::vector<int>(destination.begin(), destination.end());
}

TEST(CelBitmapTest, SkippingEntersTheRunThatReachesPastTheSkipPoint) {
    Screen screen(gridColours());
    ByteWriter line;
    putRun(line, RUN_TRANSPARENT, 4);
    putRun(line, RUN_LITERAL, 8, {1, 2, 3, 4, 5, 6, 7, 8});
    // 10 pixels in: the transparent run goes whole, the literal is entered 6 bytes in.
    EXPECT_EQ(decode(line.bytes, 10, 2, {0, 0}, screen.palette), (std::vector<int>{7, 8}));
    // The skip ends exactly where the transparent run does, so the literal starts with its first
    // byte.
    EXPECT_EQ(decode(line.bytes, 4, 3, {0, 0, 0}, screen.palette), (std::vector<int>{1, 2, 3}));
    // Two transparent pixels are still to come after the skip, so two nines stay before the
    // literal begins.
    EXPECT_EQ(decode(line.bytes, 2, 4, {9, 9, 9, 9}, screen.palette), (std::vector<int>{9, 9, 1, 2}));
}

TEST(CelBitmapTest, OnlyTransparentRunsLeavePixelsAlone) {
    Screen screen(gridColours());
    ByteWriter line;
    putRun(line, RUN_TRANSPARENT, 2);
    // Index 0 is an ordinary colour inside a literal or fill run and overwrites what is beneath.
    putRun(line, RUN_LITERAL, 2, {0, 5});
    putRun(line, RUN_FILL, 3, {0});
    EXPECT_EQ(decode(line.bytes, 0, 7, {9, 9, 9, 9, 9, 9, 9}, screen.palette),
              (std::vector<int>{9, 9, 0, 5, 0, 0, 0}));
}

TEST(CelBitmapTest, BlendedRunsMixWithThePixelBeneath) {
    const Palette256 colours = gridColours();
    Screen screen(colours);
    ByteWriter line;
    // Over index 30: index 30 itself, index 20 opaque, index 20 invisible, half of 20 over 30.
    putRun(line, RUN_BLEND, 4, {30, 128, 20, 255, 20, 0, 20, 128});
    // Goes through both ways of blending, which must agree on the first three pixels: a colour
    // over itself, full alpha and zero alpha.
    for (int exact : {0, 1}) {
        estimateAlpha = exact ? 0 : 1;
        const std::vector<int> result = decode(line.bytes, 0, 4, {30, 30, 30, 30}, screen.palette);
        EXPECT_EQ(result[0], 30);
        EXPECT_EQ(result[1], 20);
        EXPECT_EQ(result[2], 30);
        // The expected value comes from the blend function itself. This checks that the decoder
        // hands it the source 20, the pixel beneath 30 and the alpha 128, not the arithmetic of
        // mixing.
        EXPECT_EQ(result[3], blendColour(screen.palette.entries, 20, 30, 128, 4, screen.palette.colourCube));
    }
    estimateAlpha = 1;
}

TEST(CelBitmapTest, LoopsAndCelsSelectWhatIsShown) {
    std::vector<std::vector<TextureCelImage>> loops(2);
    for (int c = 0; c < 3; ++c)
        loops[0].push_back({Image8(1 + c, 2, 5), {}});
    for (int c = 0; c < 5; ++c)
        loops[1].push_back({Image8(10 + c, 3 + c, 6), {}});
    // Loop 0 has three cels, 1 to 3 wide and 2 high. Loop 1 has five, 10 to 14 wide and 3 to 7
    // high, so its cel 4 is 14 by 7.
    Loaded loaded(assets::encodeTexture(loops, {}));
    CelBitmap& texture = *loaded.texture;
    EXPECT_EQ(texture.loopCount(), 2);
    EXPECT_EQ(texture.celCount(), 3);
    EXPECT_EQ(texture.width(), 1);
    texture.setLoop(1);
    EXPECT_EQ(texture.celCount(), 5);
    texture.setCel(4);
    EXPECT_EQ(texture.width(), 14);
    EXPECT_EQ(texture.height(), 7);
    EXPECT_EQ(texture.stride, 16);
    // Out of the tables: an empty cel that draws nothing.
    texture.setLoop(0);
    // Changing the loop keeps cel 4, and loop 0 ends at cel 2.
    EXPECT_EQ(texture.width(), 0);
    texture.setLoop(7);
    EXPECT_EQ(texture.celCount(), 0);
    EXPECT_EQ(texture.height(), 0);
}

TEST(CelBitmapTest, DrawsItsVisiblePartOverTheDestination) {
    Screen screen(gridColours());
    Image8 image(9, 5);
    // Every third diagonal is transparent, the left part repeats one value per row and the right
    // part changes from pixel to pixel, which gives the encoder different kinds of runs.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x)
            image.at(x, y) = uint8_t((x + y) % 3 == 0 ? 0 : x < 5 ? 40 + y : 50 + x);
    Loaded loaded(assets::encodeTexture(image, {}));
    ASSERT_NE(loaded.texture->data(), nullptr);
    DibBitmap destination(7, 4);
    destination.fill(platform::Rect{0, 0, 7, 4}, 3);
    // The texture's columns 2..8 and rows 1..4 at (0, 0).
    loaded.texture->copyRect(&destination, platform::Rect{0, 0, 7, 4}, platform::Rect{2, 1, 9, 5}, 1);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 7; ++x) {
            // The source starts at (2, 1), hence the shift. Where the image holds 0, the fill of 3
            // must show through.
            const int expected = image.at(x + 2, y + 1) ? image.at(x + 2, y + 1) : 3;
            EXPECT_EQ(destination.getPixel(x, y), expected) << x << "," << y;
        }

    EXPECT_EQ(loaded.texture->getPixel(6, 2), image.at(6, 2));
    EXPECT_EQ(loaded.texture->getPixel(1, 2), 0); // transparent
    EXPECT_EQ(loaded.texture->getPixel(9, 0), 0); // outside

    // Without a screen palette nothing is drawn.
    screen.app.palette = nullptr;
    // Wipes the result of the first copy, so that an old pixel can't pass for a new one.
    destination.fill(platform::Rect{0, 0, 7, 4}, 3);
    loaded.texture->copyRect(&destination, platform::Rect{0, 0, 7, 4}, platform::Rect{2, 1, 9, 5}, 1);
    // This pixel comes from (3, 1) of the image, which is 41, so a 3 proves that nothing was
    // drawn.
    EXPECT_EQ(destination.getPixel(1, 0), 3);
}

TEST(CelBitmapTest, DamagedTexturesAreRefusedWithOneMessage) {
    ByteWriter ok;
    putRun(ok, RUN_LITERAL, 4, {1, 2, 3, 4});
    ByteWriter badKind;
    putRun(badKind, 3, 4);
    ByteWriter shortOfWidth;
    // Covers 3 of the 4 pixels.
    putRun(shortOfWidth, RUN_FILL, 3, {7});
    ByteWriter endsEarly;
    // The lengths 2, 0 and 2 add up to the full width, so it is the empty run in the middle that
    // gets the line refused.
    putRun(endsEarly, RUN_FILL, 2, {7});
    putRun(endsEarly, RUN_FILL, 0, {7});
    putRun(endsEarly, RUN_FILL, 2, {7});
    ByteWriter payloadOut;
    // Claims four literal pixels but brings two.
    putRun(payloadOut, RUN_LITERAL, 4, {1, 2});
    std::vector<uint8_t> truncated = textureOf(4, {ok.bytes, ok.bytes});
    truncated.resize(truncated.size() - 3);
    std::vector<uint8_t> negativeWidth = textureOf(4, {ok.bytes});
    // Sets the high byte of the width, turning 4 into 0x8004, which is negative as a signed 16-bit
    // number.
    negativeWidth[TEXTURE_LOOPS_OFFSET + 5] = 0x80;
    std::vector<uint8_t> noLoops = textureOf(4, {ok.bytes});
    noLoops[TEXTURE_LOOPS_OFFSET] = 0;
    std::vector<uint8_t> lineCountOut = textureOf(4, {ok.bytes});
    // Claims 127 bytes for a line that has 7.
    lineCountOut[TEXTURE_LOOPS_OFFSET + 16] = 0x7F;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"unknown run kind", textureOf(4, {ok.bytes, badKind.bytes})},
        {"runs short of the width", textureOf(4, {shortOfWidth.bytes})},
        {"a run of length 0 before the width", textureOf(4, {endsEarly.bytes})},
        {"payload past its line", textureOf(4, {payloadOut.bytes})},
        {"tables cut short", truncated},
        {"negative width", negativeWidth},
        {"no loops", noLoops},
        {"line byte count past the end", lineCountOut},
        {"shorter than the palette", std::vector<uint8_t>(100, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new application for each case starts with an empty error list, so the counts below
        // belong to this case alone.
        TestApplication app;
        TraceCapture traces;
        Loaded loaded(c.bytes);
        EXPECT_EQ(loaded.texture->data(), nullptr);
        EXPECT_EQ(app.errors, (std::vector<std::string>{"Error: Texture decompression failed!"}));
        EXPECT_TRUE(traces.contains("Texture 3 is damaged"));
        // The picture request then falls back to the BMP of that id.
        loaded.library->addArchive(loaded.memory.open([] {
            assets::ArchiveWriter writer;
            writer.add("BTMP", 3, assets::encodeBmp(Image8(2, 2, 1), {}));
            return writer.bytes();
        }()));
        // The library tries the texture of this id once more, which reports the second error, and
        // then turns to the BMP added above.
        Resource* picture = loaded.library->get(RESOURCE_BITMAP, 3);
        ASSERT_NE(picture->data(), nullptr);
        EXPECT_EQ(static_cast<Bitmap*>(picture)->width(), 2);
        const int32_t serial = picture->serial;
        // Compares serials rather than addresses, since a rebuilt object could land where a freed
        // one was.
        EXPECT_EQ(serialOf(loaded.library->get(RESOURCE_BITMAP, 3)), serial);
        // One error comes from the texture loaded directly, one from the first request to the
        // library; the second request finds the BMP and adds none.
        EXPECT_EQ(app.errors.size(), 2u); // once for the cached attempt, never again per use
    }
    // The same builder with an intact line decodes, so the refusals above come from the damage and
    // not from the hand-made layout.
    Loaded good(textureOf(4, {ok.bytes}));
    EXPECT_NE(good.texture->data(), nullptr);
}

} // namespace
