/*
 * These tests check the drawn seat and pot pictures by their sizes, cel counts and palette
 * indexes. The fixture draws them all once for the suite into a shared vector, and each test looks
 * pictures up there by number. A pixel with index pal::BLACK counts as clear throughout, so tests
 * for shape compare indexes, while the name plate test converts indexes to displayed colours to
 * measure contrast.
 */
#include "assets/MasterPalette.h"
#include "assets/PaletteMatcher.h"
#include "assets/PotArt.h"
#include "assets/SeatArt.h"

#include "support/PictureLookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace assets;

namespace {

class TablePiecesArtTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. All tests share the result, so none may change
    // a picture, or the outcome would depend on the order in which they run.
    static void SetUpTestSuite() {
        PaletteMatcher matcher(displayedPalette(masterPalette(), pal::DEFAULT_GAMMA));
        pictures_ = new std::vector<ArtPicture>;
        addSeatPictures(*pictures_, matcher);
        addPotPictures(*pictures_, matcher);
    }
    static void TearDownTestSuite() {
        delete pictures_;
        // Clearing the pointer keeps it from dangling after the delete.
        pictures_ = nullptr;
    }
    static const ArtPicture* find(int number) { return findPicture(*pictures_, number); }
    static std::vector<ArtPicture>* pictures_;
};

// A static data member declared this way needs a definition outside the class; it stays null until
// SetUpTestSuite fills it.
std::vector<ArtPicture>* TablePiecesArtTest::pictures_ = nullptr;

// Compares palette indexes, not colours: another index that happens to show black still counts as
// ink. An image with no pixels passes as clear.
bool allClear(const Image8& image) {
    return std::all_of(image.pixels.begin(), image.pixels.end(), [](uint8_t i) { return i == pal::BLACK; });
}

} // namespace

TEST_F(TablePiecesArtTest, EveryPieceHasItsNumberSizeAndCels) {
    struct Expect {
        int first, last; // a run of numbers
        int width, height, cels;
    };
    const Expect expected[] = {
        {3105, 3108, 96, 44, 1}, // name plates
        {3115, 3115, 20, 20, 1}, // dealer button
        {3122, 3122, 13, 15, 1}, // split marker
        {3142, 3142, 80, 84, 3}, // seat button
        {3470, 3476, 28, 21, 1}, // balloons
        {3700, 3700, 13, 14, 3}, // card markers
        {3710, 3710, 13, 14, 3},
    };
    // Counts each number looked up in all three groups below, for the comparison with the whole
    // collection at the end.
    size_t count = 0;
    for (const Expect& e : expected)
        for (int number = e.first; number <= e.last; ++number, ++count) {
            SCOPED_TRACE(number);
            const ArtPicture* p = find(number);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->kind, PictureKind::Texture);
            ASSERT_EQ(p->celCount(), e.cels);
            for (int cel = 0; cel < p->celCount(); ++cel) {
                EXPECT_EQ(p->cel(cel).width, e.width);
                EXPECT_EQ(p->cel(cel).height, e.height);
            }
        }
    // Pot chips fit the 83x83 area they are thrown into; 3475 is a balloon, not a chip.
    for (int number : {3415, 3425, 3435, 3445, 3455, 3465, 3485, 3495}) {
        SCOPED_TRACE(number);
        const ArtPicture* p = find(number);
        ASSERT_NE(p, nullptr);
        EXPECT_LE(p->image.width, 83);
        EXPECT_LE(p->image.height, 83);
        ++count;
    }
    // Cash lands anywhere in the smaller of its areas (212x173), the fixed-point piles stay compact.
    for (const CashClass& c : CASH_CLASSES)
        for (int number = c.first; number < c.first + c.count; ++number, ++count) {
            SCOPED_TRACE(number);
            const ArtPicture* p = find(number);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->celCount(), 1);
            // These seven numbers have the tighter limit of 64x48; the other cash pictures may
            // fill 212x173.
            bool fixedPoint = number >= 3581 && number <= 3587;
            EXPECT_LE(p->image.width, fixedPoint ? 64 : 212);
            EXPECT_LE(p->image.height, fixedPoint ? 48 : 173);
        }
    // The table gives 4 name plates, 7 balloons and 5 single numbers, which makes 16; then come 8
    // chips and 57 cash pictures.
    EXPECT_EQ(count, 16u + 8u + 57u);
    // Every counted number was found, so a larger collection means a picture with an unlisted
    // number or a second one under the same number. A new picture therefore has to be added to
    // this test as well.
    EXPECT_EQ(pictures_->size(), count);
}

TEST_F(TablePiecesArtTest, NamePlatesAreClearAtTheCornersWithAPlainDarkFieldForLightLabels) {
    Palette256 shown = displayedPalette(masterPalette(), pal::DEFAULT_GAMMA);
    const double labelText = relativeLuminance(Rgb{250, 240, 205}); // the seat fonts print light ink
    for (int number = 3105; number <= 3108; ++number) {
        SCOPED_TRACE(number);
        const Image8& image = find(number)->image;
        EXPECT_EQ(image.at(0, 0), pal::BLACK);
        EXPECT_EQ(image.at(95, 43), pal::BLACK);
        // Luminance runs from 0 to 1, so starting at the opposite extremes lets the first pixel
        // set both values.
        double darkest = 1, lightest = 0;
        // The field leaves out 6 columns at each side, 8 rows at the top and 4 at the bottom of
        // the 96x44 plate, where the border and the clear corners may differ.
        for (int y = 8; y < 40; ++y)
            for (int x = 6; x < 90; ++x) {
                // A clear pixel would let the table show through, so its palette colour would say
                // nothing about the contrast.
                ASSERT_NE(image.at(x, y), pal::BLACK);
                double l = relativeLuminance(shown[image.at(x, y)]);
                darkest = std::min(darkest, l), lightest = std::max(lightest, l);
            }
        EXPECT_LT(lightest - darkest, 0.06); // plain: nothing to fight the labels
        // This is the usual contrast ratio, with 4.5 as the common minimum for readable text. The
        // lightest pixel is the worst case for light ink: at a luminance of 0.1 the label would
        // need at least 0.15 * 4.5 - 0.05 = 0.625.
        EXPECT_GE((labelText + 0.05) / (lightest + 0.05), 4.5);
    }
}

TEST_F(TablePiecesArtTest, CardMarkersNeverCoverTheCardIndex) {
    // Cel 0 is placed 19 rows down a card, cel 2 21 rows and cel 1 37 rows; the index fills rows 0-21.
    const int offsets[3] = {19, 37, 21};
    for (int number : {3700, 3710})
        for (int cel = 0; cel < 3; ++cel) {
            const Image8& image = find(number)->cel(cel);
            // Only rows that land on the index must be clear: rows 0 to 2 of cel 0 (19 + 2 = 21),
            // row 0 of cel 2, and none of cel 1, which starts below it.
            for (int y = 0; y + offsets[cel] < 22; ++y)
                for (int x = 0; x < image.width; ++x)
                    EXPECT_EQ(image.at(x, y), pal::BLACK) << number << " cel " << cel << " row " << y;
            // Without this a completely clear cel would pass the row check above.
            EXPECT_FALSE(allClear(image));
        }
    EXPECT_FALSE(find(3700)->cel(0).pixels == find(3700)->cel(1).pixels);
    EXPECT_FALSE(find(3700)->cel(1).pixels == find(3700)->cel(2).pixels);
}

TEST_F(TablePiecesArtTest, SeatButtonShowsAnEmptySeatAndNothingForAnOccupiedOne) {
    const ArtPicture* seat = find(3142);
    // Stops here if the picture is missing, since the following lines dereference it.
    ASSERT_NE(seat, nullptr);
    EXPECT_FALSE(allClear(seat->cel(0)));
    EXPECT_FALSE(allClear(seat->cel(1)));
    EXPECT_FALSE(seat->cel(0).pixels == seat->cel(1).pixels); // pressed looks pressed
    EXPECT_TRUE(allClear(seat->cel(2)));                      // drawn behind the figure
}

TEST_F(TablePiecesArtTest, BalloonsChipsAndMarkersCanBeToldApart) {
    // Starting b after a compares each of the 21 pairs once and never a picture with itself.
    for (int a = 3470; a <= 3476; ++a)
        for (int b = a + 1; b <= 3476; ++b)
            EXPECT_FALSE(find(a)->image.pixels == find(b)->image.pixels) << a << " " << b;
    const int chips[] = {3415, 3425, 3435, 3445, 3455, 3465, 3485, 3495};
    for (int a : chips)
        for (int b : chips)
            if (a < b) {
                EXPECT_FALSE(find(a)->image.pixels == find(b)->image.pixels) << a << " " << b;
            }
    // The split marker ends exactly on the board card's top edge.
    const Image8& split = find(3122)->image;
    bool lastRowInked = false;
    // One inked pixel anywhere in the bottom row is enough; a clear bottom row would leave a gap
    // above the card.
    for (int x = 0; x < split.width; ++x)
        lastRowInked = lastRowInked || split.at(x, split.height - 1) != pal::BLACK;
    EXPECT_TRUE(lastRowInked);
}
