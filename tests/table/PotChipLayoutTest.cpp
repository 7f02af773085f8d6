/*
 * Checks how a bet becomes a picture in the pot: whether it adds one, which picture stands for its
 * amount, and where that picture lies. The layout remembers earlier cash pictures and spots, so a
 * test of a first choice needs a fresh layout and the order of calls matters. Scripted draws
 * replace the random ones, and the recorded bounds show the range each draw was made from.
 */
#include "table/PotChipLayout.h"

#include "support/ScriptedDraws.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PotChipLayoutTest, ChecksAndAFullPotAddNoPicture) {
    EXPECT_TRUE(potTakesChip(5, 0));
    EXPECT_TRUE(potTakesChip(1, 49));
    EXPECT_FALSE(potTakesChip(1, 50)); // the 51st bet of a hand
    EXPECT_FALSE(potTakesChip(0, 0));
    EXPECT_FALSE(potTakesChip(-3, 0));
}

TEST(PotChipLayoutTest, PlainChipsByAmount) {
    ScriptedDraws draws({});
    // The classes start at 5, 25, 100, 500, 1000, 5000 and 25000, and the pairs test both sides of
    // each limit. Zero and negative amounts get the lowest picture. The script is empty because a
    // plain chip depends on the amount alone.
    const std::pair<int32_t, int32_t> cases[] = {
        {-5, 3415},   {0, 3415},    {4, 3415},     {5, 3425},     {24, 3425},      {25, 3435},
        {99, 3435},   {100, 3445},  {499, 3445},   {500, 3455},   {999, 3455},     {1000, 3465},
        {4999, 3465}, {5000, 3485}, {24999, 3485}, {25000, 3495}, {1000000, 3495},
    };
    PotChipLayout layout;
    for (auto [amount, picture] : cases)
        EXPECT_EQ(layout.choosePicture(amount, CHIP_STYLE_PLAIN), picture) << amount;
}

TEST(PotChipLayoutTest, CashClassesDrawFromTheirPictures) {
    struct Case {
        int32_t amount, firstPicture;
        int16_t pictures;
    };
    const Case cases[] = {
        {0, 3511, 3},    {4, 3511, 3},     {5, 3521, 6},     {24, 3521, 6},
        {25, 3531, 6},   {99, 3531, 6},    {100, 3541, 6},   {499, 3541, 6},
        {500, 3551, 7},  {999, 3551, 7},   {1000, 3561, 16}, {4999, 3561, 16},
        {5000, 3581, 7}, {24999, 3581, 7}, {25000, 3591, 6}, {900000, 3591, 6},
    };
    for (const Case& c : cases) {
        // A new layout for each case keeps a remembered picture from forcing another draw. The
        // script gives the highest value allowed: amount 25 has six pictures, so a draw of 5 gives
        // 3531 + 5 = 3536.
        PotChipLayout layout;
        ScriptedDraws draws({int16_t(c.pictures - 1)});
        EXPECT_EQ(layout.choosePicture(c.amount, CHIP_STYLE_CASH), c.firstPicture + c.pictures - 1)
            << c.amount;
        EXPECT_EQ(draws.bounds, (std::vector<int16_t>{c.pictures})) << c.amount;
    }
}

TEST(PotChipLayoutTest, CashRedrawsTheLastPictureOfItsClass) {
    PotChipLayout layout;
    // The first call takes 2. The second refuses the next two 2s and settles on 4. The last 2 is
    // free again because amount 50 belongs to another class.
    ScriptedDraws draws({2, 2, 2, 4, 2});
    EXPECT_EQ(layout.choosePicture(10, CHIP_STYLE_CASH), 3523);
    EXPECT_EQ(layout.choosePicture(10, CHIP_STYLE_CASH), 3525); // 3523 again is drawn anew
    EXPECT_EQ(layout.choosePicture(50, CHIP_STYLE_CASH), 3533); // another class remembers its own
    EXPECT_EQ(draws.drawsLeft(), 0u);
}

TEST(PotChipLayoutTest, FiveThousandNotesAvoidTheirLastFour) {
    PotChipLayout layout;
    // The fifth call refuses 0, 1, 2 and 3 and takes 4. By then 3581 is no longer among the last
    // four, so the final 0 is accepted at once.
    ScriptedDraws draws({0, 1, 2, 3, 0, 1, 2, 3, 4, 0});
    for (int32_t expected : {3581, 3582, 3583, 3584, 3585, 3581})
        EXPECT_EQ(layout.choosePicture(5000, CHIP_STYLE_CASH), expected);
    EXPECT_EQ(draws.drawsLeft(), 0u);
}

TEST(PotChipLayoutTest, PlainChipsTakeTheMeanOfTwoDrawsInsideTheArea) {
    PotChipLayout layout;
    {
        // Two draws are averaged per axis: (10 + 20) / 2 = 15, and (30 + 41) / 2 = 35 with the
        // half dropped. The bounds 64 and 74 are what an area of 84 by 84 leaves for a picture of
        // 20 by 10.
        ScriptedDraws draws({10, 20, 30, 41});
        PotChipSpot spot = layout.place(3445, 20, 10, CHIP_STYLE_PLAIN, true);
        EXPECT_EQ(spot.x, 315 + 15);
        EXPECT_EQ(spot.y, 193 + 35);
        EXPECT_EQ(spot.priority, 2);
        EXPECT_EQ(draws.bounds, (std::vector<int16_t>{64, 64, 74, 74}));
    }
    {
        // These are the highest draws possible, giving 275 + 63 = 338 and 193 + 73 = 266. With the
        // last argument false the area starts at column 275 instead of 315.
        ScriptedDraws draws({63, 63, 73, 73});
        PotChipSpot spot = layout.place(3445, 20, 10, CHIP_STYLE_PLAIN, false);
        EXPECT_EQ(spot.x, 358 - 20); // the right edge of the picture stays inside
        EXPECT_EQ(spot.y, 276 - 10);
    }
    {
        ScriptedDraws draws({});
        PotChipSpot spot = layout.place(3445, 500, 300, CHIP_STYLE_PLAIN, false);
        EXPECT_EQ(spot.x, 275); // wider than the area: no draw, the first column
        EXPECT_EQ(spot.y, 193);
    }
}

TEST(PotChipLayoutTest, LargeNotesLieOnTheirFixedPoints) {
    const int32_t board[7][2] = {{267, 197}, {253, 127}, {335, 109}, {424, 128},
                                 {439, 226}, {388, 278}, {292, 251}};
    const int32_t other[7][2] = {{207, 197}, {223, 127}, {335, 109}, {423, 117},
                                 {429, 224}, {357, 277}, {261, 250}};
    ScriptedDraws draws({});
    PotChipLayout layout;
    // One layout serves all fourteen calls, so remembered spots must not move a fixed note. For k
    // = 2 both tables even name the same point, and the second note still lies there.
    for (int k = 0; k < 7; ++k) {
        PotChipSpot b = layout.place(3581 + k, 40, 20, CHIP_STYLE_CASH, true);
        EXPECT_EQ(b.x, board[k][0]) << k;
        EXPECT_EQ(b.y, board[k][1]) << k;
        EXPECT_EQ(b.priority, 3);
        PotChipSpot o = layout.place(3581 + k, 40, 20, CHIP_STYLE_CASH, false);
        EXPECT_EQ(o.x, other[k][0]) << k;
        EXPECT_EQ(o.y, other[k][1]) << k;
    }
}

TEST(PotChipLayoutTest, CashKeepsClearOfTheLastThreeSpots) {
    PotChipLayout layout;
    // Area of the other games: x 208..499, y 140..313; a 50 x 30 note leaves 242 x 144 positions.
    ScriptedDraws draws({0, 0, 10, 10, 29, 0, 30, 0});
    PotChipSpot first = layout.place(3541, 50, 30, CHIP_STYLE_CASH, false);
    EXPECT_EQ(first.x, 208);
    EXPECT_EQ(first.y, 140);
    EXPECT_EQ(first.priority, 2);
    // The limit is exact: 29 columns away is still refused, 30 is accepted.
    PotChipSpot second = layout.place(3541, 50, 30, CHIP_STYLE_CASH, false);
    EXPECT_EQ(second.x, 238); // (218, 150) and (237, 140) lay within 30 of the first
    EXPECT_EQ(second.y, 140);
    EXPECT_EQ(draws.bounds, (std::vector<int16_t>{242, 144, 242, 144, 242, 144, 242, 144}));
}

TEST(PotChipLayoutTest, TheEighthCashDrawStands) {
    PotChipLayout layout;
    // Two values place the first note and eight pairs follow for the second. All of them land on
    // the first note, so seven are refused and the eighth is kept, which gives the search an end
    // on a crowded table.
    ScriptedDraws draws(std::vector<int16_t>(2 + 16, 0));
    layout.place(3541, 50, 30, CHIP_STYLE_CASH, false);
    PotChipSpot crowded = layout.place(3541, 50, 30, CHIP_STYLE_CASH, false);
    EXPECT_EQ(crowded.x, 208);
    EXPECT_EQ(crowded.y, 140);
    EXPECT_EQ(draws.drawsLeft(), 0u);
}

TEST(PotChipLayoutTest, FixedPointsCountAmongTheLastThreeSpots) {
    PotChipLayout layout;
    // The fixed note uses no draw. The first pair lands one column beside it and is refused; the
    // second is 57 rows away and passes although the columns are still one apart, so distance on
    // one axis is enough.
    ScriptedDraws draws({0, 57, 0, 0});
    layout.place(3581, 40, 20, CHIP_STYLE_CASH, false); // on its fixed point (207, 197)
    PotChipSpot spot = layout.place(3541, 50, 30, CHIP_STYLE_CASH, false);
    EXPECT_EQ(spot.x, 208); // (208, 197) lay next to the fixed note
    EXPECT_EQ(spot.y, 140);
    EXPECT_EQ(draws.drawsLeft(), 0u);
}

} // namespace
