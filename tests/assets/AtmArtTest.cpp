/*
 * Checks the drawn ATM pictures without a running game: their cels, sizes and places on a 640 by
 * 480 screen, and the room left for the amounts. The suite draws them once into a shared vector,
 * and the tests only read it through get(). Places come from each picture's layout, which
 * full-screen pictures do not have.
 */
#include "assets/AtmArt.h"
#include "assets/MasterPalette.h"
#include "assets/PaletteMatcher.h"

#include "support/PictureLookup.h"

#include <gtest/gtest.h>

#include <set>

using namespace assets;

namespace {

class AtmArtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        PaletteMatcher matcher(displayedPalette(masterPalette(), pal::DEFAULT_GAMMA));
        pictures_ = new std::vector<ArtPicture>;
        addAtmPictures(*pictures_, matcher);
    }
    static void TearDownTestSuite() {
        delete pictures_;
        pictures_ = nullptr;
    }
    // A missing number is reported as a failure and an empty picture is returned in its place.
    // That one is static, so the reference stays valid after the call.
    static const ArtPicture& get(int number) {
        const ArtPicture* picture = findPicture(*pictures_, number);
        EXPECT_NE(picture, nullptr) << number;
        static const ArtPicture none{};
        return picture ? *picture : none;
    }
    static std::vector<ArtPicture>* pictures_;
};

std::vector<ArtPicture>* AtmArtTest::pictures_ = nullptr;

// Right and bottom are exclusive, so boxes that only touch do not overlap: with one from x 0 to 10
// and another from 10 to 20, the test 10 < 10 fails.
struct Box {
    int left, top, right, bottom;
    bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

} // namespace

TEST_F(AtmArtTest, EveryPictureHasItsCelsAndKeysAndMessagesTheirPlaceOnTheScreen) {
    // Each row covers first to last inclusive, and every picture in the range must have the same
    // number of cels and the same kind of place. A new picture needs a row here, or the total at
    // the end no longer agrees.
    const struct {
        int first, last, cels;
        bool placed;
    } expected[] = {
        {2701, 2701, 1, false}, {2703, 2703, 3, true}, {2704, 2704, 3, true},  {2705, 2708, 2, true},
        {2709, 2709, 4, true},  {2710, 2722, 2, true}, {2725, 2728, 1, false}, {2729, 2730, 4, true},
        {2731, 2733, 2, true},  {2734, 2735, 1, true}, {2736, 2736, 1, true},  {2737, 2737, 2, true},
        {2738, 2739, 2, true},
    };
    size_t count = 0;
    for (const auto& e : expected)
        for (int number = e.first; number <= e.last; ++number, ++count) {
            SCOPED_TRACE(number);
            const ArtPicture& p = get(number);
            EXPECT_EQ(p.celCount(), e.cels);
            EXPECT_EQ(p.layout.has_value(), e.placed);
            for (int cel = 0; cel < p.celCount(); ++cel)
                EXPECT_EQ(p.cel(cel).width, p.image.width) << "one size for every cel";
            // A picture without a place must fill the screen and bring its palette. The loop moves
            // on here because the checks below read the layout, which is empty for it.
            if (!e.placed) {
                EXPECT_EQ(p.image.width, 640);
                EXPECT_EQ(p.image.height, 480);
                EXPECT_TRUE(p.withPalette);
                continue;
            }
            EXPECT_GE(p.layout->x, 0);
            EXPECT_GE(p.layout->y, 0);
            EXPECT_LE(p.layout->x + p.image.width, 640);
            EXPECT_LE(p.layout->y + p.image.height, 480);
        }
    // The rows add up to 36 numbers. As each was looked up above, an equal total shows that
    // nothing else was drawn, for instance under 2702, 2723 or 2724, which no row covers.
    EXPECT_EQ(pictures_->size(), count);
}

// What shows at one time never overlaps: the keys of the main screen with each other and the display,
// and the loan screens' buttons with each other and with the notice.
TEST_F(AtmArtTest, WhatShowsTogetherNeverOverlaps) {
    // Needs a picture with a layout; the numbers used below are all marked as placed in the first
    // test's table.
    auto box = [](const ArtPicture& p) {
        return Box{p.layout->x, p.layout->y, p.layout->x + p.image.width, p.layout->y + p.image.height};
    };
    std::vector<int> mainScreen{2703};
    // 2704 is left out because it is a message on the display, not a key.
    for (int key = 2705; key <= 2722; ++key)
        mainScreen.push_back(key);
    // Each inner list is one set of pictures seen together. Pairs are compared only within a list,
    // so 2731 and 2736 may share a place.
    const std::vector<std::vector<int>> together{
        mainScreen, {2731, 2732, 2733, 2737}, {2736, 2737}, {2729, 2730}};
    for (size_t set = 0; set < together.size(); ++set)
        for (size_t a = 0; a < together[set].size(); ++a)
            for (size_t b = a + 1; b < together[set].size(); ++b) {
                const int first = together[set][a], second = together[set][b];
                EXPECT_FALSE(box(get(first)).overlaps(box(get(second)))) << first << " and " << second;
            }
    // Every message stands where the others do: one display.
    for (int message : {2704, 2734, 2735, 2738, 2739})
        EXPECT_EQ(get(message).layout->x, get(2703).layout->x);
}

// The amounts are drawn over the messages: where a message's amount goes, it is plain display.
TEST_F(AtmArtTest, MessagesLeaveTheirAmountsRowsPlain) {
    using namespace atmlayout;
    const struct {
        int number, cel;
        std::vector<int> rows; // the labels' screen rows
    } cases[] = {
        {2704, 0, {AMOUNT_Y}},           {2704, 1, {AMOUNT_Y}},           {2704, 2, {AMOUNT_Y}},
        {2738, 0, {ENTRY_Y, LOWERED_Y}}, {2738, 1, {ENTRY_Y, LOWERED_Y}}, {2735, 0, {LOWERED_Y}},
        {2734, 0, {LOWERED_Y}},
    };
    for (const auto& c : cases) {
        const ArtPicture& p = get(c.number);
        const Image8& image = p.cel(c.cel);
        // The cel's top left pixel serves as the sample of plain display, so nothing may be drawn
        // there either.
        const uint8_t plain = image.at(0, 0);
        for (int row : c.rows) {
            std::set<uint8_t> seen;
            // Rows and label positions are screen coordinates, while at() wants picture
            // coordinates, so the picture's place is subtracted. A label at screen row 200 on a
            // picture placed at y 180, for example, starts at row 20 of the cel.
            for (int y = row - p.layout->y; y < row - p.layout->y + LABEL_HEIGHT; ++y)
                for (int x = LABEL_X - p.layout->x; x < LABEL_X - p.layout->x + LABEL_WIDTH; ++x)
                    seen.insert(image.at(x, y));
            // One stray pixel under the label adds a second index to the set and fails the
            // comparison.
            EXPECT_EQ(seen, std::set<uint8_t>{plain}) << c.number << " cel " << c.cel << " row " << row;
        }
    }
}
