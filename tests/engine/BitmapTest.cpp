/*
 * Checks how 8-bit pictures are decoded from BMP bytes, mapped to the screen palette, filled,
 * clipped and copied. Pictures are built in memory, encoded, packed into an archive and loaded
 * back through a library, then compared row by row with their source. Pixel rows lie bottom first
 * in memory while getPixel counts from the top, and the tests lean on that difference. Colour
 * mapping goes through the application's current palette and leaves its table in the global
 * pictureColours, which must be read before another picture is decoded.
 */
#include "engine/Bitmap.h"
#include "assets/ArchiveWriter.h"
#include "assets/ResourceEncoders.h"
#include "engine/DibBitmap.h"
#include "engine/Palette.h"
#include "support/ResourceFixtures.h"

#include <gtest/gtest.h>

#include <cstring>

using assets::Image8;
using assets::Palette256;
using assets::Rgb;
using fixtures::MemoryArchives;
using fixtures::TestApplication;
using fixtures::TraceCapture;

namespace {

// Rows of a picture top first, read through getPixel.
std::vector<std::vector<int>> rowsOf(Bitmap& bitmap) {
    std::vector<std::vector<int>> rows(size_t(bitmap.height()));
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            rows[size_t(y)].push_back(bitmap.getPixel(x, y));
    return rows;
}

// The same view of a source image, so that a decoded picture and its original compare directly.
std::vector<std::vector<int>> rowsOf(const Image8& image) {
    std::vector<std::vector<int>> rows(size_t(image.height));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            rows[size_t(y)].push_back(image.at(x, y));
    return rows;
}

// Mixes short runs with single pixels, so that run-length coding has both to handle. Index 0 comes
// only from the first condition; the other values lie in 1 to 250.
Image8 pattern(int width, int height) {
    Image8 image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.at(x, y) = uint8_t((x * 7 + y * 13) % 5 == 0 ? 0 : (x / 3 + y * 11) % 250 + 1);
    return image;
}

// Red equals the index, so no two entries share a colour and a match by colour can't be ambiguous.
Palette256 distinctColours() {
    Palette256 palette{};
    for (int i = 0; i < 256; ++i)
        palette[size_t(i)] = Rgb{uint8_t(i), uint8_t(255 - i), uint8_t(i * 3)};
    return palette;
}

// A picture decoded from BMP bytes, kept with its library.
struct Decoded {
    MemoryArchives memory;
    ResourceLibrary* library = nullptr;
    DibBitmap* bitmap = nullptr;
    explicit Decoded(const std::vector<uint8_t>& bmp) {
        assets::ArchiveWriter writer;
        writer.add("BTMP", 5, bmp);
        library = memory.library({writer.bytes()});
        bitmap = new DibBitmap(5, library);
    }
    // The bitmap goes before the library it was loaded from. The member memory is destroyed after
    // this body, so the archives outlast both.
    ~Decoded() {
        delete bitmap;
        delete library;
    }
};

TEST(BitmapTest, StrideIsTheWidthRoundedUpToFour) {
    // Width 0 still gets 4 bytes, where plain rounding up would give 0.
    const int cases[][2] = {{0, 4}, {1, 4}, {4, 4}, {5, 8}, {13, 16}, {16, 16}, {640, 640}};
    for (const auto& c : cases)
        EXPECT_EQ(Bitmap::strideFor(c[0]), c[1]) << c[0];
}

TEST(BitmapTest, BmpRowsRunFromTheTopAndBothCompressionsAgree) {
    // 13 is not a multiple of four, so each row carries 3 padding bytes that must not show up as
    // pixels.
    const Image8 image = pattern(13, 6);
    for (const auto& bytes :
         {assets::encodeBmp(image, distinctColours()), assets::encodeBmpRle8(image, distinctColours())}) {
        Decoded decoded(bytes);
        ASSERT_NE(decoded.bitmap->data(), nullptr);
        EXPECT_EQ(decoded.bitmap->bytes, nullptr); // the file bytes are given back
        EXPECT_EQ(decoded.bitmap->stride, 16);
        EXPECT_EQ(rowsOf(*decoded.bitmap), rowsOf(image));
        // The first row in memory is the bottom row.
        EXPECT_EQ(decoded.bitmap->pixels[0], image.at(0, 5));
    }
}

TEST(BitmapTest, RleOddLiteralsDeltasAndEndOfPicture) {
    // Hand-made RLE8: row 0 "1 2 3" (odd literal, padded), then a delta one right and two down, a
    // run of 2 fives, end of picture; the rest stays 0.
    std::vector<uint8_t> bmp = assets::encodeBmpRle8(Image8(6, 3), distinctColours());
    // Bytes 10 and 11 of a BMP hold the low half of the offset to the pixel data, low byte first.
    // Cutting there keeps the headers and colour table and drops the encoder's own pixel codes.
    const uint32_t offset = bmp[10] | bmp[11] << 8;
    bmp.resize(offset);
    // The codes in turn: 0 3 announces three literals, 1 2 3, followed by a padding 0; 0 2 1 2
    // moves from column 3 of row 0 to column 4 of row 2; 2 5 writes two fives; 0 1 ends the
    // picture. The first coded row comes out on top.
    for (int b : {0, 3, 1, 2, 3, 0, 0, 2, 1, 2, 2, 5, 0, 1})
        bmp.push_back(uint8_t(b));
    Decoded decoded(bmp);
    ASSERT_NE(decoded.bitmap->data(), nullptr);
    EXPECT_EQ(rowsOf(*decoded.bitmap),
              (std::vector<std::vector<int>>{{1, 2, 3, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 5, 5}}));
}

TEST(BitmapTest, ColoursMapToTheScreenPaletteByExactColour) {
    TestApplication app;
    Palette screen(0, nullptr);
    app.palette = &screen;
    Palette256 colours{};
    colours[0] = Rgb{1, 1, 1};
    colours[1] = Rgb{10, 20, 30};
    colours[2] = Rgb{40, 50, 60};
    colours[3] = Rgb{70, 80, 90};
    // The screen holds colour 1 at 200 and 201 (the lower wins), colour 2 nowhere, colour 0 at 5.
    auto set = [&](int index, Rgb c) {
        // Screen entries are stored blue, green, red.
        screen.entries[index][0] = c.b, screen.entries[index][1] = c.g, screen.entries[index][2] = c.r;
    };
    set(200, colours[1]);
    set(201, colours[1]);
    set(5, colours[0]);
    set(9, colours[3]);
    Image8 image(4, 1);
    image.pixels = {0, 1, 2, 3};
    Decoded decoded(assets::encodeBmp(image, colours, 16));
    // Index 0 stays 0 although its colour is on the screen at 5, so it keeps its role as the
    // transparent index. Index 2 finds no equal colour and keeps its own number.
    EXPECT_EQ(rowsOf(*decoded.bitmap), (std::vector<std::vector<int>>{{0, 200, 2, 9}}));
    // A table of 16 colours: entries 16 to 255 repeat the first colour.
    EXPECT_EQ(std::memcmp(pictureColours[16], pictureColours[0], 4), 0);
    EXPECT_EQ(std::memcmp(pictureColours[255], "\1\1\1\0", 4), 0);
    // The octal escapes are 30, 20, 10: colour 1 as blue, green, red, with a zero fourth byte.
    EXPECT_EQ(std::memcmp(pictureColours[1], "\36\24\12\0", 4), 0);
}

TEST(BitmapTest, DamagedBmpsGiveNoPixels) {
    const Image8 image = pattern(8, 4);
    const std::vector<uint8_t> plain = assets::encodeBmp(image, distinctColours());
    const std::vector<uint8_t> rle = assets::encodeBmpRle8(image, distinctColours());
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool decodes;
    };
    // Takes the bytes by value, so each case patches its own copy and the originals stay intact.
    auto with = [](std::vector<uint8_t> b, size_t at, std::initializer_list<uint8_t> values) {
        for (uint8_t v : values)
            b[at++] = v;
        return b;
    };
    std::vector<uint8_t> rleRunTooLong = rle;
    // 1078 is where the pixel codes start: 14 and 40 bytes of headers plus 256 colours of 4 bytes.
    // A run of 9 can't fit a width of 8.
    rleRunTooLong[1078] = 9; // the first run of row 0 reaches past the width
    std::vector<uint8_t> rleRowsPastBottom = rle;
    rleRowsPastBottom.resize(1078);
    // Five end-of-row codes lead to row 5 of a picture with four rows, so the run of sevens that
    // follows has no row to go to.
    for (int i = 0; i < 5; ++i)
        rleRowsPastBottom.insert(rleRowsPastBottom.end(), {0, 0});
    rleRowsPastBottom.insert(rleRowsPastBottom.end(), {2, 7});
    std::vector<uint8_t> rleLiteralPastEnd = rle;
    rleLiteralPastEnd.resize(1078);
    // Announces eight literal bytes but supplies two.
    rleLiteralPastEnd.insert(rleLiteralPastEnd.end(), {0, 8, 1, 2});
    // The patched header fields are the pixel offset at 10, the width at 18, the compression at 30
    // and the number of colours at 46. Width 65535 rounds up to a stride of 65536, which no longer
    // fits in 16 bits. A colour count of 4096 is the one oddity that is tolerated.
    const Case cases[] = {
        {"shorter than the headers", std::vector<uint8_t>(plain.begin(), plain.begin() + 40), false},
        {"colour table cut short", std::vector<uint8_t>(plain.begin(), plain.begin() + 300), false},
        {"rows cut short", std::vector<uint8_t>(plain.begin(), plain.end() - 1), false},
        {"more than 256 colours", with(plain, 46, {0x00, 0x10}), true},
        {"pixel offset past the end", with(plain, 10, {0xFF, 0xFF, 0, 0}), false},
        {"width whose stride overflows", with(plain, 18, {0xFF, 0xFF}), false},
        {"unknown compression", with(plain, 30, {2}), false},
        {"RLE run past the width", rleRunTooLong, false},
        {"RLE rows past the bottom", rleRowsPastBottom, false},
        {"RLE literal past the data", rleLiteralPastEnd, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set up before decoding so that it catches the message, and anew for each case so that an
        // earlier message can't satisfy a later check.
        TraceCapture traces;
        Decoded decoded(c.bytes);
        EXPECT_EQ(decoded.bitmap->data() != nullptr, c.decodes);
        if (!c.decodes) {
            EXPECT_EQ(decoded.bitmap->width(), 0);
            EXPECT_TRUE(traces.contains("damaged"));
        }
    }
}

TEST(BitmapTest, BlitClipsAgainstBothPicturesAndHonoursTransparency) {
    Bitmap* source = new DibBitmap(4, 3);
    // Stores the rows bottom first, as the bitmap keeps them. Seen from the top they are 1 0 3 4,
    // 11 0 13 14 and 21 0 23 24, with column 1 as the transparent one.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            source->pixels[size_t(2 - y) * source->stride + size_t(x)] = uint8_t(x == 1 ? 0 : 10 * y + x + 1);
    DibBitmap destination(6, 5);
    destination.fill(platform::Rect{-5, -5, 50, 50}, 9);
    // Half off the destination's right and bottom edges: only the overlap is copied.
    source->blitTo(&destination, platform::Rect{4, 3, 8, 6}, platform::Rect{0, 0, 4, 3}, 1);
    // Only destination columns 4 and 5 of rows 3 and 4 are left after clipping. Source column 1
    // falls on column 5 and is transparent, so the 9 stays there.
    EXPECT_EQ(rowsOf(destination), (std::vector<std::vector<int>>{{9, 9, 9, 9, 9, 9},
                                                                  {9, 9, 9, 9, 9, 9},
                                                                  {9, 9, 9, 9, 9, 9},
                                                                  {9, 9, 9, 9, 1, 9},
                                                                  {9, 9, 9, 9, 11, 9}}));
    // Opaque and off the top-left: index 0 is copied too.
    source->blitTo(&destination, platform::Rect{-1, -1, 3, 2}, platform::Rect{0, 0, 4, 3}, 0);
    // One column and one row are cut off at the top left, so source column 1 of row 1 lands at (0,
    // 0).
    EXPECT_EQ(rowsOf(destination)[0], (std::vector<int>{0, 13, 14, 9, 9, 9}));
    EXPECT_EQ(rowsOf(destination)[1], (std::vector<int>{0, 23, 24, 9, 9, 9}));
    // Unequal widths draw nothing; unequal heights copy only the rows both have.
    DibBitmap before(6, 5);
    std::memcpy(before.pixels, destination.pixels, size_t(destination.stride) * 5);
    source->blitTo(&destination, platform::Rect{0, 0, 3, 3}, platform::Rect{0, 0, 4, 3}, 0);
    EXPECT_EQ(std::memcmp(before.pixels, destination.pixels, size_t(destination.stride) * 5), 0);
    source->blitTo(&destination, platform::Rect{0, 4, 4, 5}, platform::Rect{0, 0, 4, 3}, 0);
    // With one destination row against three source rows, the row that arrives is the source's
    // bottom one. The 11 in column 4 is left from the first copy.
    EXPECT_EQ(rowsOf(destination)[4], (std::vector<int>{21, 0, 23, 24, 11, 9}));
    // A fill that misses the picture changes nothing.
    destination.fill(platform::Rect{6, 0, 9, 9}, 1);
    EXPECT_EQ(rowsOf(destination)[4][5], 9);
    delete source;
}

TEST(BitmapTest, ClipPairMovesBothRectanglesAlike) {
    // a loses 2 on the left, so b starts at 12 instead of 10; b then loses 1 on the right, so a
    // ends at 2 instead of 3. Both stay 2 wide.
    platform::Rect a{-2, 1, 3, 4}, b{10, 10, 15, 13};
    Bitmap::clipPair(a, platform::Rect{0, 0, 100, 100}, b, platform::Rect{0, 0, 14, 100});
    EXPECT_EQ((std::vector<int>{a.left, a.top, a.right, a.bottom}), (std::vector<int>{0, 1, 2, 4}));
    EXPECT_EQ((std::vector<int>{b.left, b.top, b.right, b.bottom}), (std::vector<int>{12, 10, 14, 13}));
    // Widths 5 and 6 don't match, and both rectangles come back empty even though neither needs
    // clipping.
    platform::Rect c{0, 0, 5, 5}, d{0, 0, 6, 5};
    Bitmap::clipPair(c, platform::Rect{0, 0, 10, 10}, d, platform::Rect{0, 0, 10, 10});
    EXPECT_TRUE(c.isEmpty() && d.isEmpty());
}

} // namespace
