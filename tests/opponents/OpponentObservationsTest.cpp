/*
 * The tests drive one block of counters about opponents, kept by game family, seat and number of
 * players, and check what comes back. Count calls go in, and the results are read through the
 * typed getters or straight from the bytes of the saved layout. Byte offsets are written out as
 * plain numbers, so a change of layout fails here even when writer and reader still agree with
 * each other. States that the count calls do not produce are planted by loading an edited byte
 * array. Each test builds its own blocks, so the tests share no state and can run in any order.
 */
#include "opponents/OpponentObservations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The low byte comes first, whatever the byte order of the machine. There is no bounds check: at +
// 1 must lie inside the block.
uint16_t raw16(const OpponentObservations& block, size_t at) {
    return static_cast<uint16_t>(block.bytes()[at] | block.bytes()[at + 1] << 8);
}

TEST(OpponentObservationsTest, NeighbouringSizesCountToo) {
    struct Case {
        int16_t n;
        std::vector<int16_t> counted;
    };
    // A hand counts at its own number of players and at one fewer and one more, within 2 to 8.
    // Five players give 4, 5 and 6, while the ends lose the neighbour outside the range.
    const Case cases[] = {{2, {2, 3}}, {8, {7, 8}}, {5, {4, 5, 6}}};
    for (const Case& c : cases) {
        OpponentObservations block;
        block.countHandDealt(OBSERVED_OMAHA, 4, c.n);
        block.countSawFlop(OBSERVED_OMAHA, 4, c.n);
        block.countUncalledWin(OBSERVED_OMAHA, 4, c.n);
        block.countShowdown(OBSERVED_OMAHA, 4, c.n);
        // Walking through every size also proves that the sizes further away stay at zero.
        for (int16_t m = 2; m <= 8; ++m) {
            bool counted = std::find(c.counted.begin(), c.counted.end(), m) != c.counted.end();
            EXPECT_EQ(block.handsDealt(OBSERVED_OMAHA, 4, m), counted ? 1 : 0) << c.n << " at " << m;
            EXPECT_EQ(block.sawFlop(OBSERVED_OMAHA, 4, m), counted ? 1 : 0) << c.n << " at " << m;
            EXPECT_EQ(block.wonUncalled(OBSERVED_OMAHA, 4, m), counted ? 1 : 0) << c.n << " at " << m;
            EXPECT_EQ(block.showdowns(OBSERVED_OMAHA, 4, m), counted ? 1 : 0) << c.n << " at " << m;
        }
        // The spread goes across sizes alone: the seat beside and the related family keep their
        // zeros.
        EXPECT_EQ(block.handsDealt(OBSERVED_OMAHA, 3, c.n), 0);
        EXPECT_EQ(block.handsDealt(OBSERVED_OMAHA_HI_LO, 4, c.n), 0);
    }
}

TEST(OpponentObservationsTest, CellsLieWhereTheSavedLayoutPutsThem) {
    struct Case {
        ObservedFamily family;
        // Deals and uncalled wins take two bytes a cell, showdowns one. A table of 8 seats by 7
        // sizes is therefore 112 or 56 bytes long.
        size_t handsDealt, wonUncalled, showdowns;
    };
    // In the first three families a flop table lies between deals and uncalled wins, so these are
    // 224 bytes apart instead of 112. Hold'em also has 8 x 6 x 7 = 336 bytes of class cells from
    // 392, which is why Omaha starts at 728.
    const Case cases[] = {
        {OBSERVED_HOLDEM, 0, 224, 336},           {OBSERVED_OMAHA, 728, 952, 1064},
        {OBSERVED_OMAHA_HI_LO, 1120, 1344, 1456}, {OBSERVED_SEVEN_STUD, 1512, 1624, 1736},
        {OBSERVED_FIVE_STUD, 1792, 1904, 2016},   {OBSERVED_SEVEN_STUD_SPLIT, 2072, 2184, 2296},
        {OBSERVED_DRAW, 2352, 2464, 2576},        {OBSERVED_LOWBALL, 2632, 2744, 2856},
        {OBSERVED_CINCINNATI, 2912, 3024, 3136},  {OBSERVED_CRISS_CROSS, 3192, 3304, 3416},
    };
    for (const Case& c : cases) {
        OpponentObservations block;
        // Seat 5 at 8 players (and 7, its neighbour): cell [5][8].
        for (int i = 0; i < 300; ++i)
            block.countHandDealt(c.family, 5, 8);
        block.countUncalledWin(c.family, 5, 8);
        block.countShowdown(c.family, 5, 8);
        // A seat's row is 14 bytes in a two-byte table and the sizes start at 2, so seat 5 at 8
        // players lies 70 + 12 = 82 bytes into the table.
        EXPECT_EQ(raw16(block, c.handsDealt + 14 * 5 + 2 * 6), 300) << c.family;
        // 300 is 256 + 44, stored as 44 and then 1. A count below 256 would leave the high byte
        // zero and not test it.
        EXPECT_EQ(block.bytes()[c.handsDealt + 14 * 5 + 2 * 6 + 1], 1) << "little-endian high byte";
        EXPECT_EQ(raw16(block, c.handsDealt + 14 * 5 + 2 * 5), 300) << c.family;
        EXPECT_EQ(raw16(block, c.wonUncalled + 14 * 5 + 2 * 6), 1) << c.family;
        EXPECT_EQ(block.bytes()[c.showdowns + 7 * 5 + 6], 1) << c.family;
        EXPECT_EQ(block.bytes()[c.showdowns + 7 * 5 + 5], 1) << c.family;
    }
    OpponentObservations block;
    block.countSawFlop(OBSERVED_HOLDEM, 1, 2);
    block.countSawFlop(OBSERVED_OMAHA, 1, 2);
    block.countSawFlop(OBSERVED_OMAHA_HI_LO, 1, 2);
    block.countShowdown(OBSERVED_HOLDEM, 7, 3, 4);
    EXPECT_EQ(raw16(block, 112 + 14), 1);
    EXPECT_EQ(raw16(block, 840 + 14), 1);
    EXPECT_EQ(raw16(block, 1232 + 14), 1);
    // Class cells are ordered by seat, then class from 1, then size from 2: 392 + 294 + 21 + 1 =
    // 708.
    EXPECT_EQ(block.bytes()[392 + 42 * 7 + 7 * 3 + 1], 1); // [7][class 4][3]
    // Families without a flop keep no flop count, and nothing counts into the reserved tables.
    block.countSawFlop(OBSERVED_SEVEN_STUD, 1, 2);
    block.countHandDealt(OBSERVED_RESERVED, 1, 2);
    // The last family's showdowns end at 3416 + 56 = 3472, where the reserved tables begin.
    for (size_t at = 3472; at < OpponentObservations::BLOCK_SIZE; ++at)
        EXPECT_EQ(block.bytes()[at], 0) << at;
}

TEST(OpponentObservationsTest, CountsStopAtTheLimit) {
    OpponentObservations block;
    // Three hands more than the limit, so a counter that failed to stop would show 12290.
    for (int i = 0; i < 12290; ++i)
        block.countHandDealt(OBSERVED_DRAW, 0, 2);
    EXPECT_EQ(block.handsDealt(OBSERVED_DRAW, 0, 2), 12287);
    EXPECT_EQ(block.handsDealt(OBSERVED_DRAW, 0, 3), 12287);
    // An uncalled win and one more deal on full cells together leave the deal count where it was.
    block.countUncalledWin(OBSERVED_DRAW, 0, 3);
    block.countHandDealt(OBSERVED_DRAW, 0, 2);
    EXPECT_EQ(block.handsDealt(OBSERVED_DRAW, 0, 2), 12287);
}

TEST(OpponentObservationsTest, EightiethShowdownHalvesThatSize) {
    OpponentObservations block;
    // Odd counts show the rounding: halving 1001 gives 500 and halving 9 gives 4.
    for (int i = 0; i < 1001; ++i)
        block.countHandDealt(OBSERVED_HOLDEM, 2, 5);
    for (int i = 0; i < 9; ++i)
        block.countUncalledWin(OBSERVED_HOLDEM, 2, 5);
    // The even rounds give class 3 forty showdowns and the odd ones give class 6 thirty-nine. The
    // eightieth showdown below evens them out, so both halve to 20.
    for (int i = 0; i < 79; ++i)
        block.countShowdown(OBSERVED_HOLDEM, 2, 5, i % 2 ? 6 : 3);
    EXPECT_EQ(block.showdowns(OBSERVED_HOLDEM, 2, 5), 79);
    EXPECT_EQ(block.handsDealt(OBSERVED_HOLDEM, 2, 5), 1001);

    block.countShowdown(OBSERVED_HOLDEM, 2, 5, 6);
    EXPECT_EQ(block.showdowns(OBSERVED_HOLDEM, 2, 5), 40);
    EXPECT_EQ(block.handsDealt(OBSERVED_HOLDEM, 2, 5), 500);
    EXPECT_EQ(block.wonUncalled(OBSERVED_HOLDEM, 2, 5), 4);
    EXPECT_EQ(block.holdemShowdownsByStartClass(2, 6, 5), 20);
    EXPECT_EQ(block.holdemShowdownsByStartClass(2, 3, 5), 20);
    // The neighbours were counted as often (80 each) and halved the same way.
    EXPECT_EQ(block.showdowns(OBSERVED_HOLDEM, 2, 4), 40);
    EXPECT_EQ(block.handsDealt(OBSERVED_HOLDEM, 2, 6), 500);
    // A size that reaches 80 only as a neighbour halves too.
    OpponentObservations neighbour;
    // Size 4 is a neighbour of both 3 and 5 and gains two a round, reaching 80 in the last round
    // and dropping to 40. Size 3 gains one a round and arrives at 40 without halving.
    for (int i = 0; i < 40; ++i) {
        neighbour.countShowdown(OBSERVED_CRISS_CROSS, 6, 3);
        neighbour.countShowdown(OBSERVED_CRISS_CROSS, 6, 5);
    }
    EXPECT_EQ(neighbour.showdowns(OBSERVED_CRISS_CROSS, 6, 4), 40);
    EXPECT_EQ(neighbour.showdowns(OBSERVED_CRISS_CROSS, 6, 3), 40);
}

TEST(OpponentObservationsTest, ClassCellsNeverExceedTheirShowdowns) {
    OpponentObservations block;
    for (int i = 0; i < 500; ++i) {
        // Seven sizes and six classes have no common factor, so the rounds run through all 42
        // combinations.
        block.countShowdown(OBSERVED_HOLDEM, 1, 2 + i % 7, 1 + i % 6);
        for (int16_t n = 2; n <= 8; ++n) {
            int sum = 0;
            for (int16_t k = 1; k <= 6; ++k)
                sum += block.holdemShowdownsByStartClass(1, k, n);
            // Halving rounds each class down on its own, so the classes may add up to less than
            // the halved showdowns but not to more. Checking after every showdown catches a breach
            // that later counts would hide.
            ASSERT_LE(sum, block.showdowns(OBSERVED_HOLDEM, 1, n));
            ASSERT_LT(block.showdowns(OBSERVED_HOLDEM, 1, n), 80);
        }
    }
}

TEST(OpponentObservationsTest, UncalledRateAndItsPrior) {
    OpponentObservations block;
    // With no hands seen the estimate is the prior alone: 30 percent shared among 4 players,
    // 0.075.
    EXPECT_DOUBLE_EQ(block.estimateUncalledRate(OBSERVED_CINCINNATI, 3, 4, 30, 25, false), 0.3 / 4);
    for (int i = 0; i < 50; ++i)
        block.countHandDealt(OBSERVED_CINCINNATI, 3, 4);
    for (int i = 0; i < 10; ++i)
        block.countUncalledWin(OBSERVED_CINCINNATI, 3, 4);
    const double p = 0.3 / 4;
    // The prior acts like 25 hands already seen: (1.875 + 10) / 75 is about 0.158. The tournament
    // case below halves 25 to 12 in whole numbers and gives 10.9 / 62, about 0.176.
    EXPECT_DOUBLE_EQ(block.estimateUncalledRate(OBSERVED_CINCINNATI, 3, 4, 30, 25, false),
                     (p * 25 + 10) / (25 + 50));
    // In a tournament the prior weighs as half as many hands: the counts move the estimate further.
    EXPECT_DOUBLE_EQ(block.estimateUncalledRate(OBSERVED_CINCINNATI, 3, 4, 30, 25, true),
                     (p * 12 + 10) / (12 + 50));
    // Hands at 4 players reach sizes 3 to 5, so size 2 still has nothing but its prior.
    EXPECT_DOUBLE_EQ(block.estimateUncalledRate(OBSERVED_CINCINNATI, 3, 2, 30, 25, false), 0.3 / 2);
}

TEST(OpponentObservationsTest, ClearForgetsOneFamilyOrEverything) {
    OpponentObservations block;
    for (ObservedFamily family : {OBSERVED_HOLDEM, OBSERVED_DRAW}) {
        block.countHandDealt(family, 2, 4);
        block.countShowdown(family, 2, 4, 5);
        block.countHandDealt(family, 3, 4);
    }
    block.clear(OBSERVED_HOLDEM, 2);
    EXPECT_EQ(block.handsDealt(OBSERVED_HOLDEM, 2, 4), 0);
    EXPECT_EQ(block.showdowns(OBSERVED_HOLDEM, 2, 4), 0);
    EXPECT_EQ(block.holdemShowdownsByStartClass(2, 5, 4), 0);
    EXPECT_EQ(block.handsDealt(OBSERVED_DRAW, 2, 4), 1);
    EXPECT_EQ(block.handsDealt(OBSERVED_HOLDEM, 3, 4), 1);

    // The block hands out its bytes for reading, so the reserved cells are set in a copy and
    // loaded back.
    std::vector<uint8_t> saved(block.bytes(), block.bytes() + OpponentObservations::BLOCK_SIZE);
    // Reserved tables are carried with the block and forgotten with the seat.
    saved[3472 + 14 * 2] = 9;
    // This reserved table has one byte a cell, so seat 2 starts 14 bytes in; in the two-byte table
    // above it starts 28 bytes in.
    saved[3696 + 7 * 2] = 9;
    ASSERT_TRUE(block.loadBytes(saved.data(), saved.size()));
    block.clearAllAbout(2);
    for (int16_t n = 2; n <= 8; ++n)
        EXPECT_EQ(block.handsDealt(OBSERVED_DRAW, 2, n), 0);
    EXPECT_EQ(block.bytes()[3472 + 14 * 2], 0);
    EXPECT_EQ(block.bytes()[3696 + 7 * 2], 0);
    EXPECT_EQ(block.handsDealt(OBSERVED_DRAW, 3, 4), 1);
}

TEST(OpponentObservationsTest, SwapExchangesEveryTableOfTwoSeats) {
    OpponentObservations block;
    std::vector<uint8_t> pattern(OpponentObservations::BLOCK_SIZE);
    // The values repeat every 61 bytes, while seats 1 and 6 lie 70 bytes apart in the two-byte
    // tables and 35 in the showdown tables, so their raw rows differ.
    for (size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<uint8_t>(i * 7 % 61);
    ASSERT_TRUE(block.loadBytes(pattern.data(), pattern.size()));
    // The copy is taken after loading because loading cuts counters to their limits: a high byte
    // of 48 already means at least 12288. Comparing with the raw pattern would fail.
    OpponentObservations original = block;
    block.swapSeats(1, 6);
    for (int16_t n = 2; n <= 8; ++n) {
        for (int16_t f = 0; f < OBSERVED_RESERVED; ++f) {
            auto family = static_cast<ObservedFamily>(f);
            EXPECT_EQ(block.handsDealt(family, 1, n), original.handsDealt(family, 6, n));
            EXPECT_EQ(block.wonUncalled(family, 6, n), original.wonUncalled(family, 1, n));
            EXPECT_EQ(block.showdowns(family, 1, n), original.showdowns(family, 6, n));
            EXPECT_EQ(block.handsDealt(family, 3, n), original.handsDealt(family, 3, n));
        }
    }
    block.swapSeats(6, 1);
    // Comparing all the bytes also covers the flop, class and reserved tables, which the loop
    // above does not read.
    EXPECT_EQ(std::memcmp(block.bytes(), original.bytes(), OpponentObservations::BLOCK_SIZE), 0)
        << "swapping twice restores the block";
}

TEST(OpponentObservationsTest, SavedBlockRoundTrip) {
    OpponentObservations block;
    for (int16_t seat = 0; seat < 8; ++seat) {
        for (int i = 0; i <= seat * 40; ++i) {
            // Deals go to a family picked by seat while showdowns go to Hold'em, so the block
            // holds showdowns without deals, and loading must leave those as they are.
            block.countHandDealt(static_cast<ObservedFamily>(seat % OBSERVED_RESERVED), seat, 2 + i % 7);
            block.countShowdown(OBSERVED_HOLDEM, seat, 2 + i % 7, 1 + i % 6);
        }
    }
    uint8_t saved[OpponentObservations::BLOCK_SIZE];
    block.saveBytes(saved);
    OpponentObservations loaded;
    ASSERT_TRUE(loaded.loadBytes(saved, sizeof saved));
    // The bytes match because the recorders keep every counter within the limits that loading
    // enforces.
    EXPECT_EQ(std::memcmp(loaded.bytes(), block.bytes(), OpponentObservations::BLOCK_SIZE), 0);
}

TEST(OpponentObservationsTest, DamagedBlocks) {
    OpponentObservations block;
    block.countHandDealt(OBSERVED_HOLDEM, 0, 2);
    std::vector<uint8_t> damaged(OpponentObservations::BLOCK_SIZE, 0xFF);

    // A short or long block is refused and changes nothing.
    EXPECT_FALSE(block.loadBytes(damaged.data(), damaged.size() - 1));
    EXPECT_FALSE(block.loadBytes(nullptr, OpponentObservations::BLOCK_SIZE));
    EXPECT_EQ(block.handsDealt(OBSERVED_HOLDEM, 0, 2), 1);

    // Counters beyond what the recorders keep are brought back within their limits.
    ASSERT_TRUE(block.loadBytes(damaged.data(), damaged.size()));
    for (int16_t f = 0; f < OBSERVED_RESERVED; ++f) {
        auto family = static_cast<ObservedFamily>(f);
        for (int16_t seat = 0; seat < 8; ++seat) {
            for (int16_t n = 2; n <= 8; ++n) {
                EXPECT_EQ(block.handsDealt(family, seat, n), 12287);
                EXPECT_EQ(block.wonUncalled(family, seat, n), 12287);
                // The highest showdown count a cell can rest at is 79, since the eightieth halves
                // it.
                EXPECT_EQ(block.showdowns(family, seat, n), 79);
            }
        }
    }
    EXPECT_EQ(block.sawFlop(OBSERVED_OMAHA, 7, 8), 12287);
    EXPECT_EQ(block.holdemShowdownsByStartClass(7, 6, 8), 79);
    // The next showdown halves as it should, and the estimates stay fractions.
    block.countShowdown(OBSERVED_HOLDEM, 7, 8, 6);
    EXPECT_EQ(block.showdowns(OBSERVED_HOLDEM, 7, 8), 40);
    const int16_t chances[6] = {1, 3, 30, 80, 97, 100};
    for (int16_t k = 1; k <= 6; ++k) {
        // The classes were cut one by one, not as a sum, so together they far exceed the 40
        // showdowns left. The estimate has to stay a fraction even so.
        double share = block.estimateHoldemStartClass(7, k, 8, chances, 15, 10);
        EXPECT_GE(share, 0.0);
        EXPECT_LE(share, 1.0);
    }

    // Class cells larger than their showdown cell are cut to it.
    std::vector<uint8_t> classes(OpponentObservations::BLOCK_SIZE, 0);
    classes[336 + 7 * 2 + 1] = 10;           // showdowns [2][3]
    classes[392 + 42 * 2 + 7 * 4 + 1] = 200; // [2][class 5][3]
    ASSERT_TRUE(block.loadBytes(classes.data(), classes.size()));
    EXPECT_EQ(block.holdemShowdownsByStartClass(2, 5, 3), 10);
}

TEST(OpponentObservationsTest, EstimatesStayChancesWhateverTheBlockOrThePersonality) {
    // A damaged block: Hold'em seat 3 at five players won 12287 hands uncalled of 10 dealt, and saw
    // more flops than that.
    std::vector<uint8_t> damaged(OpponentObservations::BLOCK_SIZE, 0);
    // Seat 3 at five players lies 42 + 6 = 48 bytes into each two-byte table.
    const size_t cell = 14 * 3 + 2 * (5 - 2);
    damaged[0 + cell] = 10;
    // 0x2FFF is 12287, exactly the limit, so the limit alone would let it pass. It takes the
    // comparison with the ten deals to bring it down.
    damaged[112 + cell] = 0xFF;
    damaged[112 + cell + 1] = 0x2F;
    damaged[224 + cell] = 0xFF;
    damaged[224 + cell + 1] = 0x2F;
    OpponentObservations block;
    ASSERT_TRUE(block.loadBytes(damaged.data(), damaged.size()));
    EXPECT_EQ(block.handsDealt(OBSERVED_HOLDEM, 3, 5), 10);
    EXPECT_EQ(block.wonUncalled(OBSERVED_HOLDEM, 3, 5), 10);
    EXPECT_EQ(block.sawFlop(OBSERVED_HOLDEM, 3, 5), 10);
    EXPECT_LE(block.estimateUncalledRate(OBSERVED_HOLDEM, 3, 5, 30, 1, false), 1.0);

    // Personality values beyond what the sets hold, on a block that has seen plenty.
    for (int i = 0; i < 500; ++i) {
        block.countHandDealt(OBSERVED_HOLDEM, 1, 4);
        block.countUncalledWin(OBSERVED_HOLDEM, 1, 4);
        // Classes 1 and 2 share all the showdowns, which leaves classes 3 to 6 without any to
        // estimate from.
        block.countShowdown(OBSERVED_HOLDEM, 1, 4, 1 + i % 2);
    }
    // The prior, a percentage, and its weight in hands go to the uncalled rate; the chances and
    // the base go to the start class estimate.
    struct Case {
        int16_t prior;
        int16_t weight;
        int16_t chances[6];
        int16_t base;
    };
    // A weight of 1 halves to 0 in a tournament, and with no hands seen a plain average would then
    // divide zero by zero. A result that is not a number fails both comparisons below.
    for (const Case& c :
         {Case{30, 20, {1, 3, 30, 80, 97, 100}, 15}, Case{-500, 1, {-90, 0, 0, 0, 0, 0}, -20},
          Case{32000, -3, {32000, 1, 1, 1, 1, 1}, 0}, Case{1000, 32767, {-5, -5, -5, -5, 50, 5}, 2}}) {
        // At four players seat 1 has plenty of counts and seats 2 and 3 have none, so the
        // estimates are tried with evidence and on the personality alone.
        for (int16_t seat : {1, 2, 3}) {
            for (bool tournament : {false, true}) {
                const double rate =
                    block.estimateUncalledRate(OBSERVED_HOLDEM, seat, 4, c.prior, c.weight, tournament);
                EXPECT_GE(rate, 0.0) << c.prior << " " << seat;
                EXPECT_LE(rate, 1.0) << c.prior << " " << seat;
            }
            for (int16_t k = 1; k <= 6; ++k) {
                const double share = block.estimateHoldemStartClass(seat, k, 4, c.chances, c.base, 3);
                EXPECT_GE(share, 0.0) << c.prior << " " << seat << " " << k;
                EXPECT_LE(share, 1.0) << c.prior << " " << seat << " " << k;
            }
        }
    }
}

TEST(OpponentObservationsTest, ArgumentsOutOfRangeCountNothing) {
    OpponentObservations block;
    block.countHandDealt(OBSERVED_HOLDEM, 8, 4);
    block.countHandDealt(OBSERVED_HOLDEM, -1, 4);
    // Sizes 1 and 9 have a neighbour inside the range, yet nothing may be counted there either.
    block.countHandDealt(OBSERVED_HOLDEM, 0, 1);
    block.countHandDealt(OBSERVED_HOLDEM, 0, 9);
    block.countShowdown(OBSERVED_HOLDEM, 0, 4, 7);
    block.swapSeats(0, 8);
    // Seat 0's showdowns at 3 to 5 players are bytes 337 to 339. All else must be zero, the class
    // cells from 392 included.
    for (size_t at = 0; at < OpponentObservations::BLOCK_SIZE; ++at) {
        // The showdown itself counts (at 3, 4 and 5 players), its class does not.
        if (at < 336 + 1 || at > 336 + 3) {
            ASSERT_EQ(block.bytes()[at], 0) << at;
        }
    }
    EXPECT_EQ(block.showdowns(OBSERVED_HOLDEM, 0, 4), 1);
}

} // namespace
