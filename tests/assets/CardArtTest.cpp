/*
 * Checks the 72 card pictures: 52 faces from 2800 and 20 backs from 2910. They are drawn once for
 * the suite and only read afterwards. The tests cover size and transparency, then whether faces
 * can be told apart by their index corner alone, whether suits have the right ink, and whether the
 * backs differ.
 */
#include "assets/CardArt.h"
#include "assets/MasterPalette.h"
#include "assets/PaletteMatcher.h"

#include "support/PictureLookup.h"

#include <gtest/gtest.h>

#include <set>

using namespace assets;

namespace {

class CardArtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The matcher gets the palette as displayed, the same one the suit test uses to judge
        // colours, so drawing and checking agree on what an index looks like.
        PaletteMatcher matcher(displayedPalette(masterPalette(), pal::DEFAULT_GAMMA));
        cards_ = new std::vector<ArtPicture>;
        addCardPictures(*cards_, matcher);
    }
    static void TearDownTestSuite() {
        delete cards_;
        cards_ = nullptr;
    }
    static const ArtPicture* find(int number) { return findPicture(*cards_, number); }
    // Copies the top left index area row by row. This is the strip that stays visible in a fan, so
    // comparing two of these vectors tells whether the cards can be told apart there.
    static std::vector<uint8_t> corner(const Image8& image) {
        std::vector<uint8_t> pixels;
        for (int y = 0; y < CARD_INDEX_HEIGHT; ++y)
            for (int x = 0; x < CARD_INDEX_WIDTH; ++x)
                pixels.push_back(image.at(x, y));
        return pixels;
    }
    static std::vector<ArtPicture>* cards_;
};

std::vector<ArtPicture>* CardArtTest::cards_ = nullptr;

std::vector<int> allCardNumbers() {
    std::vector<int> numbers;
    for (int n = 2800; n <= 2851; ++n)
        numbers.push_back(n);
    // Backs come in four sets of five, with set numbers ten apart: set 2, back 3 is 2910 + 20 + 3
    // = 2933. Numbers 2915 to 2919 therefore belong to no card.
    for (int set = 0; set < 4; ++set)
        for (int back = 0; back < 5; ++back)
            numbers.push_back(2910 + 10 * set + back);
    return numbers;
}

} // namespace

TEST_F(CardArtTest, EveryFaceAndBackIsACardSizedTexture) {
    // Together with the lookup of every number below, the equal size rules out extra pictures.
    ASSERT_EQ(cards_->size(), allCardNumbers().size());
    for (int number : allCardNumbers()) {
        SCOPED_TRACE(number);
        const ArtPicture* p = find(number);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->kind, PictureKind::Texture);
        EXPECT_FALSE(p->withPalette);
        EXPECT_EQ(p->celCount(), 1);
        EXPECT_EQ(p->image.width, CARD_WIDTH);
        EXPECT_EQ(p->image.height, CARD_HEIGHT);
    }
    // A board card dealt at y 191 must end above the hint line at 264; a fan of seven fits 55 + 6 x 13.
    EXPECT_LE(191 + CARD_HEIGHT, 264);
}

TEST_F(CardArtTest, CardsAreOpaqueInsideTheirRoundedCornersAndClearOutside) {
    for (int number : allCardNumbers()) {
        SCOPED_TRACE(number);
        const Image8& image = find(number)->image;
        const int r = CARD_WIDTH - 1, b = CARD_HEIGHT - 1;
        EXPECT_EQ(image.at(0, 0), pal::BLACK);
        EXPECT_EQ(image.at(r, 0), pal::BLACK);
        EXPECT_EQ(image.at(0, b), pal::BLACK);
        EXPECT_EQ(image.at(r, b), pal::BLACK);
        // Everything away from the four rounded corners is card: a literal 0 there would let the
        // table show through.
        int holes = 0;
        for (int y = 0; y < CARD_HEIGHT; ++y)
            for (int x = 0; x < CARD_WIDTH; ++x) {
                // Each corner is a square of three pixels: x < 3 on the left, and x > r - 3, the
                // last three columns, on the right. Only there may a pixel be clear.
                bool nearCorner = (x < 3 || x > r - 3) && (y < 3 || y > b - 3);
                if (!nearCorner && image.at(x, y) == pal::BLACK)
                    ++holes;
            }
        EXPECT_EQ(holes, 0);
    }
}

TEST_F(CardArtTest, TheVisibleStripOfAFannedCardTellsEveryFaceApart) {
    // Goes through all 1326 pairs of the 52 faces.
    for (int a = 2800; a <= 2851; ++a)
        for (int b = a + 1; b <= 2851; ++b) {
            EXPECT_FALSE(corner(find(a)->image) == corner(find(b)->image)) << a << " " << b;
        }
}

TEST_F(CardArtTest, SuitsAreNumberedSpadesClubsDiamondsHeartsAndPrintedInTheirColour) {
    Palette256 shown = displayedPalette(masterPalette(), pal::DEFAULT_GAMMA);
    for (int number = 2800; number <= 2851; ++number) {
        SCOPED_TRACE(number);
        // Thirteen faces to a suit, by whole division: 2825 gives 25 / 13 = 1, a black suit, and
        // 2826 gives 26 / 13 = 2, the first red one.
        int suit = (number - 2800) / 13;
        int red = 0, black = 0;
        for (uint8_t index : corner(find(number)->image)) {
            const Rgb& c = shown[index];
            // Each condition adds 1 for a matching pixel. Index 0 is excluded because it is
            // transparent, yet its palette colour would pass as black ink. Blended shades between
            // the limits count as neither.
            red += index != pal::BLACK && c.r > 150 && c.g < 80;
            black += index != pal::BLACK && c.r < 40 && c.g < 40 && c.b < 40;
        }
        // The rank and suit are bold: plenty of ink of the suit's colour and none of the other.
        if (suit >= 2) {
            EXPECT_GE(red, 20);
            EXPECT_EQ(black, 0);
        } else {
            EXPECT_GE(black, 20);
            EXPECT_EQ(red, 0);
        }
    }
}

TEST_F(CardArtTest, BacksAreTwentyDistinctPatterns) {
    for (int a = 2910; a <= 2944; ++a) {
        const ArtPicture* p = find(a);
        // The range has gaps between the sets, which are skipped. That there are twenty backs is
        // settled by the first test, not here.
        if (!p)
            continue;
        // The clear corners' index is one of the colours counted, so the card itself needs at
        // least three more.
        std::set<uint8_t> colours(p->image.pixels.begin(), p->image.pixels.end());
        EXPECT_GE(colours.size(), 4u) << a; // a pattern, not a flat fill
        for (int b = a + 1; b <= 2944; ++b)
            if (const ArtPicture* q = find(b)) {
                EXPECT_FALSE(p->image.pixels == q->image.pixels) << a << " " << b;
            }
    }
}
