#include "assets/Art.h"
#include "assets/Canvas.h"
#include "assets/MasterPalette.h"
#include "assets/PaletteMatcher.h"

#include "support/PictureLookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace assets;

namespace {

// Drawing every picture is slow under the sanitizers: draw once for the whole suite.
class ArtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pictures_ = new std::vector<ArtPicture>(drawPokerPictures()); }
    static void TearDownTestSuite() {
        delete pictures_;
        pictures_ = nullptr;
    }
    static const ArtPicture* find(int number) { return findPicture(*pictures_, number); }
    static std::vector<ArtPicture>* pictures_;
};

std::vector<ArtPicture>* ArtTest::pictures_ = nullptr;

double luminance(const Rgb& c) {
    return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
}

} // namespace

TEST_F(ArtTest, PicturesHaveTheirNumbersSizesAndKinds) {
    struct Expect {
        int number;
        PictureKind kind;
        bool withPalette;
        int minWidth, maxWidth, minHeight, maxHeight;
    };
    const Expect expected[] = {
        {1, PictureKind::Texture, false, 8, 32, 8, 32},         // cursor sprite, about 16x16
        {2, PictureKind::Texture, false, 1, 4, 8, 15},          // text cursor, one font-2 line
        {3100, PictureKind::Texture, true, 640, 640, 480, 480}, // table backgrounds
        {3101, PictureKind::Texture, true, 640, 640, 480, 480},
        {3102, PictureKind::Texture, true, 640, 640, 480, 480},
        {3103, PictureKind::Texture, true, 640, 640, 480, 480},
        {8060, PictureKind::Bitmap, false, 203, 640, 224, 480}, // start-up picture, at least 203x224
    };
    // No number is drawn twice (the other groups' numbers and sizes are checked with their art).
    std::vector<int> numbers;
    for (const ArtPicture& p : *pictures_)
        numbers.push_back(p.number);
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end());
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.number);
        const ArtPicture* p = find(e.number);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->kind, e.kind);
        EXPECT_EQ(p->withPalette, e.withPalette);
        EXPECT_FALSE(p->name.empty());
        EXPECT_GE(p->image.width, e.minWidth);
        EXPECT_LE(p->image.width, e.maxWidth);
        EXPECT_GE(p->image.height, e.minHeight);
        EXPECT_LE(p->image.height, e.maxHeight);
        EXPECT_EQ(p->image.pixels.size(), size_t(p->image.width) * size_t(p->image.height));
    }
}

TEST_F(ArtTest, DrawingAgainGivesTheSameBytes) {
    std::vector<ArtPicture> again = drawPokerPictures();
    ASSERT_EQ(again.size(), pictures_->size());
    for (size_t i = 0; i < again.size(); ++i) {
        SCOPED_TRACE(again[i].number);
        EXPECT_EQ(again[i].number, (*pictures_)[i].number);
        ASSERT_EQ(again[i].celCount(), (*pictures_)[i].celCount());
        for (int cel = 0; cel < again[i].celCount(); ++cel)
            EXPECT_TRUE(again[i].cel(cel).pixels == (*pictures_)[i].cel(cel).pixels);
    }
}

TEST_F(ArtTest, OpaquePicturesNeverUseTransparentOrSpareEntries) {
    for (int number : {3100, 3101, 3102, 3103, 8060}) {
        SCOPED_TRACE(number);
        const ArtPicture* p = find(number);
        ASSERT_NE(p, nullptr);
        for (uint8_t index : p->image.pixels) {
            ASSERT_NE(index, pal::BLACK);
            ASSERT_FALSE(index >= pal::SPARE.first && index <= pal::SPARE.last());
        }
    }
}

TEST_F(ArtTest, BackgroundsAreDrawnNotFlat) {
    // Each background uses many colours, and the four differ from one another.
    for (int number = 3100; number <= 3103; ++number) {
        SCOPED_TRACE(number);
        const ArtPicture* p = find(number);
        ASSERT_NE(p, nullptr);
        bool used[256] = {};
        for (uint8_t index : p->image.pixels)
            used[index] = true;
        EXPECT_GE(std::count(std::begin(used), std::end(used), true), 20);
        for (int other = number + 1; other <= 3103; ++other)
            EXPECT_FALSE(p->image.pixels == find(other)->image.pixels);
    }
}

TEST_F(ArtTest, CursorSpriteIsTransparentAroundAnOpaqueArrowWithItsTipOnTheHotSpot) {
    const ArtPicture* p = find(1);
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p->image.at(1, 0), pal::BLACK);  // the hot spot (1,0) is the tip
    EXPECT_EQ(p->image.at(0, 0), pal::BLACK);  // left of the tip is clear
    EXPECT_EQ(p->image.at(15, 0), pal::BLACK); // the top right corner is clear
    EXPECT_EQ(p->image.at(3, 5), pal::WHITE);  // inside the arrow
    const ArtPicture* bar = find(2);
    ASSERT_NE(bar, nullptr);
    for (uint8_t index : bar->image.pixels)
        EXPECT_NE(index, pal::BLACK); // a literal 0 would vanish when drawn
}

TEST(MasterPaletteTest, FixedEntriesHoldTheColoursThatMustNotShift) {
    const Palette256& p = masterPalette();
    auto same = [](const Rgb& a, const Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    EXPECT_TRUE(same(p[pal::BLACK], Rgb{0, 0, 0}));
    EXPECT_TRUE(same(p[pal::INK], Rgb{0, 0, 0}));
    EXPECT_TRUE(same(p[pal::WHITE], Rgb{255, 255, 255}));
    EXPECT_GT(p[pal::CARD_RED].r, 180);
    EXPECT_LT(p[pal::CARD_RED].g, 40);
    // Greys are grey, and the game's correction leaves every fixed entry alone.
    for (uint8_t grey : {pal::UI_DARK, pal::UI_GREY, pal::UI_LIGHT, pal::UI_FACE})
        EXPECT_TRUE(p[grey].r == p[grey].g && p[grey].g == p[grey].b) << int(grey);
    Palette256 shown = displayedPalette(p, 1.8);
    for (int i = 0; i < 256; ++i) {
        if (pal::isFixed(i)) {
            EXPECT_TRUE(same(shown[i], p[i])) << i;
        }
    }
}

TEST(MasterPaletteTest, CorrectionFollowsTheGameAndTheStoredRampsAreCompensated) {
    Palette256 probe{};
    probe[20] = Rgb{128, 10, 255};
    probe[5] = Rgb{128, 10, 255};
    Palette256 shown = displayedPalette(probe, 1.1);
    EXPECT_EQ(shown[20].r, 136); // the game's formula: 128 -> 136, 10 -> 13, 255 stays
    EXPECT_EQ(shown[20].g, 13);
    EXPECT_EQ(shown[20].b, 255);
    EXPECT_EQ(shown[5].r, 128); // fixed entries are never corrected
    Palette256 unchanged = displayedPalette(probe, 1.0);
    EXPECT_EQ(unchanged[20].r, 128);

    // With the default gamma, the stored ramps come out brighter than stored (they were darkened to
    // make up for it), while a gamma of 1.0 shows them as stored.
    const Palette256& master = masterPalette();
    Palette256 normal = displayedPalette(master, pal::DEFAULT_GAMMA);
    const uint8_t mid = pal::FELT_GREEN.at(12);
    EXPECT_GT(normal[mid].g, master[mid].g);
}

TEST(MasterPaletteTest, RampsRunFromDarkToLight) {
    Palette256 shown = displayedPalette(masterPalette(), pal::DEFAULT_GAMMA);
    for (pal::Ramp ramp : {pal::GREY, pal::FELT_GREEN, pal::FELT_RED, pal::PANEL, pal::WOOD, pal::BRASS,
                           pal::CASH, pal::CONCRETE}) {
        for (int i = 1; i < ramp.count; ++i)
            EXPECT_GT(luminance(shown[ramp.at(i)]), luminance(shown[ramp.at(i - 1)])) << int(ramp.at(i));
    }
    // The ramps tile the corrected range without overlapping, and the spare entries are unused black.
    EXPECT_EQ(pal::GREY.first, 10);
    EXPECT_EQ(pal::SPARE.last(), 245);
    for (int i = pal::SPARE.first; i <= pal::SPARE.last(); ++i)
        EXPECT_EQ(luminance(shown[i]), 0.0) << i;
}

TEST(MasterPaletteTest, StatusFillCarriesLightText) {
    // Light table text is printed on entry 83: it needs a dark fill with good contrast to white.
    Palette256 shown = displayedPalette(masterPalette(), pal::DEFAULT_GAMMA);
    double fill = relativeLuminance(shown[pal::STATUS_FILL]);
    EXPECT_GE((1.0 + 0.05) / (fill + 0.05), 4.5);
    EXPECT_GT(luminance(shown[pal::STATUS_FILL]), 0.0); // not black: a visible panel
}

TEST(PaletteMatcherTest, NeverChoosesTransparentAndFindsExactEntries) {
    Palette256 shown = displayedPalette(masterPalette(), pal::DEFAULT_GAMMA);
    PaletteMatcher matcher(shown);
    EXPECT_EQ(matcher.nearest(0, 0, 0), pal::INK);
    EXPECT_EQ(matcher.nearest(255, 255, 255), pal::WHITE);
    EXPECT_NE(matcher.nearest(-40, 300, -5), pal::BLACK); // out-of-range channels are clamped
    for (int i :
         {int(pal::CARD_RED), int(pal::FELT_GREEN.at(10)), int(pal::WOOD.at(5)), int(pal::BRASS.at(7))}) {
        uint8_t got = matcher.nearest(shown[i].r, shown[i].g, shown[i].b);
        const Rgb& c = shown[got];
        EXPECT_LE(std::abs(c.r - shown[i].r) + std::abs(c.g - shown[i].g) + std::abs(c.b - shown[i].b), 6)
            << i;
    }
}

TEST(CanvasTest, SpritesHaveBinaryTransparencyAndEdgesBlendTowardTheOutline) {
    PaletteMatcher matcher(displayedPalette(masterPalette(), pal::DEFAULT_GAMMA));
    Canvas canvas(21, 21);
    cairo_arc(canvas.cr(), 10.5, 10.5, 7.3, 0, 6.2832);
    canvas.setColour(Colour{255, 255, 255});
    cairo_fill(canvas.cr());
    Image8 sprite = canvas.toSprite(matcher, Colour{0, 0, 0}, 0.0f);
    EXPECT_EQ(sprite.at(0, 0), pal::BLACK);   // clear outside
    EXPECT_EQ(sprite.at(10, 10), pal::WHITE); // solid inside
    // Along a row through the middle, the first covered pixel is darker than the fill: it took the
    // outline colour, not the colour of whatever it will be drawn over.
    Palette256 shown = displayedPalette(masterPalette(), pal::DEFAULT_GAMMA);
    int first = 0;
    while (first < 21 && sprite.at(first, 10) == pal::BLACK)
        ++first;
    ASSERT_LT(first, 10);
    EXPECT_LT(luminance(shown[sprite.at(first, 10)]), 255.0);
    EXPECT_NE(sprite.at(first, 10), pal::BLACK);

    // An opaque map never gives index 0, even for black.
    Canvas dark(4, 4);
    dark.setColour(Colour{0, 0, 0});
    cairo_paint(dark.cr());
    for (uint8_t index : dark.toOpaque(matcher, 1.0f).pixels)
        EXPECT_NE(index, pal::BLACK);
}
