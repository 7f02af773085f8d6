/*
 * Checks how chooseBetAmount turns a loaded personality, a bet style, a unit and a maximum into a
 * bet. For bet styles 1 to 3 a first draw below 100 picks an outcome by its cumulative chances,
 * and some outcomes draw again to size the bet. The tests cover the chance tables, then exact
 * amounts for chosen draws, then the range over a sweep of limits. The ScriptedDraws object is not
 * passed to the call it steers, so it must be alive beforehand.
 */
#include "opponents/BetAmountPersonality.h"

#include "support/ScriptedDraws.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int16_t T = ScriptedDraws::TOP;

TEST(BetAmountTest, ChancesOfEveryBetStyleAddUpToAHundred) {
    for (int16_t style = 1; style <= STYLE_COUNT; ++style) {
        BetAmountPersonality set;
        set.load(style);
        // Bet style 4 is left out because it bets the maximum without drawing an outcome.
        for (int16_t betStyle = 1; betStyle <= 3; ++betStyle) {
            int sum = 0;
            for (int16_t outcome = 0; outcome < BetAmountPersonality::OUTCOME_COUNT; ++outcome)
                sum += set.betAmountChance(outcome, betStyle);
            EXPECT_EQ(sum, 100) << "style " << style << " bet style " << betStyle;
        }
    }
}

struct SizingCase {
    const char* name;
    int16_t style;
    int16_t betStyle;
    int32_t unit;
    int32_t maximum;
    // Answers in the order they are drawn: the outcome first, then the draws that size it.
    std::vector<int16_t> draws;
    // The exclusive upper limit expected for each draw, so a changed range fails even if the
    // amount still matches.
    std::vector<int16_t> bounds;
    int32_t expected;
};

// With chances 2, 28, 40, 20, 10 the outcomes start at draws 0, 2, 30, 70 and 90, so the cases sit
// on those edges. Draw 29 is the last of outcome 1, and its second draw of 1 below 2 gives 5 * (1
// + 1) = 10.
TEST(BetAmountTest, OutcomesAndTheirAmounts) {
    // Style 1, bet style 1: outcome chances 2, 28, 40, 20, 10. Unit 5, maximum 25: f = 10.
    const SizingCase cases[] = {
        {"bet style 4 bets the maximum without drawing", 1, 4, 5, 25, {}, {}, 25},
        {"outcome 0 is one unit", 1, 1, 5, 25, {1}, {100}, 5},
        {"outcome 1 lowest", 1, 1, 5, 25, {2, 0}, {100, 2}, 5},
        {"outcome 1 highest", 1, 1, 5, 25, {29, 1}, {100, 2}, 10},
        {"outcome 2 lowest", 1, 1, 5, 25, {30, 0, 0}, {100, 2, 2}, 10},
        {"outcome 2 highest", 1, 1, 5, 25, {69, 1, 1}, {100, 2, 2}, 20},
        {"outcome 3 lowest", 1, 1, 5, 25, {70, 0}, {100, 3}, 15},
        {"outcome 3 highest", 1, 1, 5, 25, {89, 2}, {100, 3}, 25},
        {"outcome 4 is the maximum", 1, 1, 5, 25, {90}, {100}, 25},
        // Style 4, bet style 3: 5, 1, 29, 30, 35.
        {"style 4 bet style 3 one unit", 4, 3, 100, 1000, {4}, {100}, 100},
        {"style 4 bet style 3 up to f", 4, 3, 100, 1000, {5, 3}, {100, 4}, 400},
        {"style 4 bet style 3 the maximum", 4, 3, 100, 1000, {65}, {100}, 1000},
        {"an unset bet style sizes as bet style 1", 1, 0, 5, 25, {1}, {100}, 5},
    };
    for (const SizingCase& c : cases) {
        BetAmountPersonality set;
        set.load(c.style);
        ScriptedDraws draws;
        for (int16_t d : c.draws)
            draws.script({d});
        EXPECT_EQ(chooseBetAmount(set, c.betStyle, c.unit, c.maximum), c.expected) << c.name;
        EXPECT_EQ(draws.bounds, c.bounds) << c.name;
        // A leftover answer means the sizing drew fewer times than the case expects.
        EXPECT_EQ(draws.drawsLeft(), 0u) << c.name;
    }
}

TEST(BetAmountTest, AmountsStayBetweenUnitAndMaximumAtEveryLimit) {
    // The spread limits of every level: the minimum and the early and late maximums, at every stake.
    const int32_t limits[][3] = {{1, 5, 10},       {5, 25, 50},       {25, 125, 250},
                                 {100, 500, 1000}, {500, 2500, 5000}, {2500, 12500, 25000}};
    for (int16_t style = 1; style <= STYLE_COUNT; ++style) {
        BetAmountPersonality set;
        set.load(style);
        // Every outcome draw, then every later draw at its lowest or highest.
        for (int16_t outcomeDraw = 0; outcomeDraw < 100; ++outcomeDraw) {
            for (bool top : {false, true}) {
                for (const auto& limit : limits) {
                    for (int32_t stake = 1; stake <= 4; ++stake) {
                        // Unit and maximum grow together with the stake, up to 25000 * 4 = 100000,
                        // which needs more than 16 bits.
                        for (int32_t maximum : {limit[1] * stake, limit[2] * stake}) {
                            for (int16_t betStyle = 1; betStyle <= 3; ++betStyle) {
                                // Built anew for each call so that outcomeDraw is again the first
                                // answer.
                                ScriptedDraws draws({outcomeDraw});
                                draws.answerAll(top);
                                int32_t amount = chooseBetAmount(set, betStyle, limit[0] * stake, maximum);
                                ASSERT_GE(amount, limit[0] * stake);
                                ASSERT_LE(amount, maximum);
                                // Each maximum here is 5 or 10 units, so a capped bet is also a
                                // whole number of units.
                                ASSERT_EQ(amount % (limit[0] * stake) == 0 || amount == maximum, true);
                            }
                        }
                    }
                }
            }
        }
    }
}

} // namespace
