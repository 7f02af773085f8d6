/*
 * Tests the personality tables as data: it loads each game's set of values and checks how the
 * numbers relate instead of listing whole tables. The checks run between neighbouring fields,
 * between styles, often with style 1 as the baseline, and between the Cincinnati and Criss Cross
 * sets. Sets are built and loaded inside each test, so no state passes from one to another. The
 * last test goes through SeatPersonality, from character number to loaded sets.
 */
#include "opponents/SeatPersonality.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Loads a set for a style over a block of -1 so that a field no row fills shows.
template <typename Set> Set loadOverSentinel(int16_t style) {
    Set set;
    // The fill must come before load, because load is what overwrites it; a field that load leaves
    // alone still holds -1 and fails the test for 0 or more.
    std::fill(std::begin(set.values), std::end(set.values), static_cast<int16_t>(-1));
    set.load(style);
    return set;
}

template <typename Set> void expectEveryFieldFilled(const char* name) {
    for (int16_t style = 1; style <= STYLE_COUNT; ++style) {
        Set set = loadOverSentinel<Set>(style);
        for (int16_t field = 0; field < Set::VALUE_COUNT; ++field)
            EXPECT_GE(set[field], 0) << name << " style " << style << " field " << field;
    }
}

TEST(PersonalityTablesTest, EveryFieldOfEverySetIsFilledAndNotNegative) {
    expectEveryFieldFilled<BetAmountPersonality>("bet amount");
    expectEveryFieldFilled<HoldemPersonality>("holdem");
    expectEveryFieldFilled<OmahaPersonality>("omaha");
    expectEveryFieldFilled<OmahaHiLoPersonality>("omaha hi-lo");
    expectEveryFieldFilled<SevenStudPersonality>("seven stud");
    expectEveryFieldFilled<SevenStudSplitPersonality>("seven stud split");
    expectEveryFieldFilled<FiveStudPersonality>("five stud");
    expectEveryFieldFilled<DrawPersonality>("draw");
    expectEveryFieldFilled<LowballPersonality>("lowball");
    expectEveryFieldFilled<CincinnatiPersonality>("cincinnati");
    expectEveryFieldFilled<CrissCrossPersonality>("criss cross");
}

TEST(PersonalityTablesTest, StylesThatShareValues) {
    for (int16_t style : {7, 8, 9}) {
        BetAmountPersonality a, b;
        a.load(1);
        b.load(style);
        EXPECT_TRUE(std::equal(std::begin(a.values), std::end(a.values), std::begin(b.values))) << style;
    }
    // Styles 8 and 9 play the pre-flop tables of styles 1 and 3.
    for (auto [style, same] : {std::pair<int16_t, int16_t>{8, 1}, {9, 3}}) {
        HoldemPersonality a, b;
        a.load(style);
        b.load(same);
        // Compares only the first 42 values, 6 hand classes by 7 player counts from 2 to 8; the
        // other Hold'em fields of these styles may differ.
        EXPECT_TRUE(std::equal(a.values, a.values + 42, b.values)) << style;
    }
}

TEST(PersonalityTablesTest, PreflopChancesFallWithThePlayers) {
    for (int16_t style = 1; style <= STYLE_COUNT; ++style) {
        HoldemPersonality set;
        set.load(style);
        // Rows are classes and columns are players: class 1 at 2 players is field 0, class 2 at 3
        // players is 7 + 1 = 8, and class 6 at 8 players is 35 + 6 = 41.
        auto cell = [&](int16_t k, int16_t n) { return set[static_cast<int16_t>(7 * (k - 1) + n - 2)]; };
        for (int16_t k = 1; k <= 6; ++k) {
            for (int16_t n = 3; n <= 8; ++n) {
                // These cells are left out of the falling order. Style 8 is listed beside style 1
                // because it shares that style's pre-flop table.
                bool storedException =
                    (style == 6 && k == 1 && n == 8) || ((style == 1 || style == 8) && k == 5 && n == 8);
                if (!storedException) {
                    EXPECT_LE(cell(k, n), cell(k, n - 1))
                        << "style " << style << " class " << k << " at " << n;
                }
            }
        }
        // Class 6 stays at 100 except in style 6, where 6, 7 and 8 players give 99, 97 and 95.
        for (int16_t n = 2; n <= 8; ++n)
            EXPECT_EQ(cell(6, n), style == 6 && n >= 6 ? 99 - 2 * (n - 6) : 100) << style;
    }
    HoldemPersonality style6;
    style6.load(6);
    EXPECT_EQ(style6[7 * 0 + 5], 0); // never a class-1 hand at 7 players
    EXPECT_EQ(style6[7 * 0 + 6], 1); // but sometimes at 8
}

TEST(PersonalityTablesTest, DrawClassChances) {
    DrawPersonality plain;
    plain.load(1);
    for (int16_t style = 1; style <= STYLE_COUNT; ++style) {
        DrawPersonality set;
        set.load(style);
        EXPECT_EQ(set[DrawPersonality::CLASS_CHANCE + 27], 1000);
        EXPECT_EQ(set[DrawPersonality::CLASS_CHANCE + 28], 1000);
        for (int16_t c = 0; c < 5; ++c)
            EXPECT_EQ(set[DrawPersonality::CLASS_CHANCE + c], plain[DrawPersonality::CLASS_CHANCE + c]);
        for (int16_t c = 5; c <= 17; ++c) {
            int16_t less = style == 2 || style == 7 ? 10 : 0;
            EXPECT_EQ(set[DrawPersonality::CLASS_CHANCE + c],
                      plain[DrawPersonality::CLASS_CHANCE + c] - less);
        }
    }
}

TEST(PersonalityTablesTest, LowballClassChances) {
    LowballPersonality plain;
    plain.load(1);
    for (int16_t style = 1; style <= STYLE_COUNT; ++style) {
        LowballPersonality set;
        set.load(style);
        auto chance = [&](int16_t c) {
            return set[static_cast<int16_t>(LowballPersonality::CLASS_CHANCE + c)];
        };
        for (int16_t c = 0; c <= 41; ++c) {
            int16_t big = (c >= 12 && c <= 14) || (c >= 16 && c <= 20) ? 100 : c >= 21 && c <= 26 ? 50 : 0;
            // Styles 2, 4 and 6 take the full reduction and style 5 half of it: class 21 is 50
            // below style 1 in style 6 and 25 below it in style 5.
            int16_t less = style == 2 || style == 4 || style == 6 ? big : style == 5 ? big / 2 : 0;
            EXPECT_EQ(chance(c), plain[LowballPersonality::CLASS_CHANCE + c] - less)
                << style << " class " << c;
        }
        // Three separate runs of classes. Starting at first + 1 keeps c - 1 inside its run, so
        // class 50 may be higher than class 49.
        for (auto [first, last] : {std::pair<int16_t, int16_t>{42, 49}, {50, 58}, {59, 68}}) {
            for (int16_t c = first + 1; c <= last; ++c)
                EXPECT_LE(chance(c), chance(c - 1)) << style << " class " << c;
        }
        EXPECT_EQ(chance(43), chance(42));
        // Together with the falling order just checked, equal ends force class 51 to the same
        // value as 50 and 52.
        EXPECT_EQ(chance(52), chance(50));
        EXPECT_LE(chance(59) - chance(62), 1);
    }
}

TEST(PersonalityTablesTest, CincinnatiAndCrissCrossDifferOnlyWhereTheyShould) {
    for (int16_t style = 1; style <= STYLE_COUNT; ++style) {
        CincinnatiPersonality cincinnati;
        CrissCrossPersonality crissCross;
        cincinnati.load(style);
        crissCross.load(style);
        for (int16_t field = 0; field < CincinnatiPersonality::VALUE_COUNT; ++field) {
            // Permits a difference without demanding one. Cincinnati's field numbers index both
            // sets, so the two must keep the same layout.
            bool mayDiffer = field == CincinnatiPersonality::UNCALLED_PRIOR ||
                             field == CincinnatiPersonality::UNCALLED_LIMIT ||
                             field == CincinnatiPersonality::INTENT_THRESHOLD_2 ||
                             field == CincinnatiPersonality::BLUFF_SPREAD ||
                             (style == 8 && (field == CincinnatiPersonality::RAISE_WEIGHT_THIS_ROUND ||
                                             field == CincinnatiPersonality::INTENT_THRESHOLD_3));
            if (!mayDiffer) {
                EXPECT_EQ(cincinnati[field], crissCross[field]) << "style " << style << " field " << field;
            }
        }
        // Every mood keeps the draw bonus at 30 or more and the both-ways level at 45 or more.
        EXPECT_GE(crissCross[CrissCrossPersonality::DRAW_BONUS_SCALE] - 20, 30);
        // The 20 is what a tight mood takes off, so the stored scale must be at least 50; by the
        // same sum the both-ways level needs 65.
        EXPECT_GE(cincinnati[CincinnatiPersonality::DRAW_BONUS_SCALE] - 20, 30);
        EXPECT_GE(crissCross[CrissCrossPersonality::DECLARE_BOTH_LEVEL] - 20, 45);
    }
}

TEST(PersonalityTablesTest, EstimatorWeightsNeverDivideByZero) {
    SeatPersonality seat;
    for (int32_t character = 1; character <= 10; ++character) {
        seat.setPersonality(character);
        seat.applyPersonality();
        EXPECT_GE(seat.holdem[HoldemPersonality::CLASS_WEIGHT], 1);
        // Integer halving turns a weight of 1 into 0, so each stored weight must be at least 2.
        // The halved value matters because a running tournament halves the weight that the
        // estimates divide by.
        for (int16_t weight :
             {seat.holdem[HoldemPersonality::UNCALLED_WEIGHT], seat.omaha[OmahaPersonality::UNCALLED_WEIGHT],
              seat.omahaHiLo[OmahaHiLoPersonality::UNCALLED_WEIGHT],
              seat.sevenStud[SevenStudPersonality::UNCALLED_WEIGHT],
              seat.sevenStudSplit[SevenStudSplitPersonality::UNCALLED_WEIGHT],
              seat.fiveStud[FiveStudPersonality::UNCALLED_WEIGHT],
              seat.draw[DrawPersonality::UNCALLED_WEIGHT], seat.lowball[LowballPersonality::UNCALLED_WEIGHT],
              seat.cincinnati[CincinnatiPersonality::UNCALLED_WEIGHT],
              seat.crissCross[CrissCrossPersonality::UNCALLED_WEIGHT]})
            EXPECT_GE(weight / 2, 1) << "character " << character;
    }
}

} // namespace
