#include "opponents/decisions/CrissCrossAi.h"

#include "opponents/CrissCrossRating.h"
#include "support/BoardAiTable.h"
#include "support/DealtTable.h"
#include "support/ScriptedDraws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// The Criss Cross decision, read through the values of style 4 (personality 7): looseness 10,
// uncalled prior 14 and limit 30, raise weight this round 0.44, continue chances 80/60/40, step down
// 60, fall back 60, pot-odds noise 4, raise penalty 30, bluff spread 26, draw bonus 67.

namespace {

using Memory = BoardAiSeatMemory;

constexpr int32_t STYLE_4 = 7;

CrissCrossLines linesOf(const char* column, const char* row) {
    return {cardList(column), cardList(row)};
}

void analysed(int16_t seat, int16_t round, int16_t stillIn, int16_t intent, double standing, double low) {
    Memory::roundAnalysed[seat] = round;
    Memory::stillInAtAnalysis[seat] = stillIn;
    Memory::intent[seat] = intent;
    Memory::standing[seat] = standing;
    Memory::splitChance[seat] = low;
    Memory::columnLowChance[seat] = low;
    Memory::rowLowChance[seat] = 0;
    Memory::highOnColumn[seat] = 1;
    Memory::highOnRow[seat] = 0;
    Memory::drawPotential[seat] = 0;
    Memory::bluffOffset[seat] = 0;
}

AiAction decide(BoardAiTable& table, const CrissCrossLines& lines, int16_t round, int16_t stillIn) {
    return crissCrossAiDecide(table.view, lines, round, static_cast<int16_t>(std::max<int16_t>(stillIn, 2)),
                              stillIn);
}

TEST(CrissCrossAiTest, TheFirstDecisionOfAHandDrawsEveryFactorAndTheBluffOffset) {
    BoardAiTable table(3, STYLE_4, VENUE_FRIDAY_NIGHT);
    table.pot.bet(10);
    table.decideFor(1, "Kc 9d 7h 3s");
    ScriptedDraws draws;
    for (int i = 0; i < 8 + 24; ++i)
        draws.script({0});
    draws.script({10, 2, 20});
    draws.answerAll(false);
    decide(table, linesOf("", ""), 0, 3);
    std::vector<int16_t> expected(8, 21);
    expected.insert(expected.end(), 24, 51);
    expected.insert(expected.end(), {26, 31, 26});
    ASSERT_GE(draws.bounds.size(), expected.size());
    EXPECT_EQ(std::vector<int16_t>(draws.bounds.begin(), draws.bounds.begin() + 35), expected);
    EXPECT_DOUBLE_EQ(Memory::drawFactor[1], 0.6);
    EXPECT_EQ(Memory::bluffOffset[1], 10 - 2 * 1 - 20);
}

TEST(CrissCrossAiTest, EveryLaterRoundLowersTheBluffOffsetByItsRaises) {
    BoardAiTable table(3, STYLE_4, VENUE_FRIDAY_NIGHT);
    table.pot.bet(10);
    table.pot.raise(10);
    table.decideFor(2, "Kc 9d 7h 3s");
    Memory::roundAnalysed[2] = 0;
    Memory::bluffOffset[2] = 5;
    ScriptedDraws draws({3});
    draws.answerAll(false);
    decide(table, linesOf("2c", ""), 1, 3);
    EXPECT_EQ(draws.bounds[0], 31);
    EXPECT_EQ(Memory::bluffOffset[2], 5 - 3 * 2);
}

TEST(CrissCrossAiTest, FoldTestNoise) {
    const struct {
        int16_t round;
        std::vector<int16_t> bounds;
    } cases[] = {
        // Before any card: no pot-odds spread, only r(looseness) taken off.
        {0, {2, 10}},
        // Later: (r(stillIn - 1) + 1) x the pot-odds noise, drawn three times.
        {2, {2, 8, 8, 8}},
    };
    for (const auto& c : cases) {
        BoardAiTable table(3, STYLE_4, VENUE_FRIDAY_NIGHT);
        table.pot.bet(10);
        table.decideFor(1);
        analysed(1, c.round, 3, INTENT_PRICE_RIGHT, 0.5, 0.0);
        ScriptedDraws draws({1});
        draws.answerAll(false);
        decide(table, linesOf("", ""), c.round, 3);
        ASSERT_GE(draws.bounds.size(), c.bounds.size());
        EXPECT_EQ(std::vector<int16_t>(draws.bounds.begin(), draws.bounds.begin() + c.bounds.size()),
                  c.bounds)
            << c.round;
    }
}

TEST(CrissCrossAiTest, NearCertainPlansByRound) {
    // Four aces with the column; the low chances are nil.
    const struct {
        const char *column, *row;
        std::vector<int16_t> draws; // the plan's draws, after the bluff offset's
        int16_t intent;
    } cases[] = {
        {"As", "7d", {0}, INTENT_CERTAIN_EARLY},
        {"As", "7d", {1}, INTENT_NONE},
        {"As 9h", "7d", {0}, INTENT_CERTAIN_EARLY},
        {"As 9h", "7d", {1}, INTENT_NONE},
        {"As 9h", "7d Jc", {}, INTENT_CERTAIN_EARLY},
        // Straight flushes are rarer with three suits on both lines than with two diamonds on one.
        {"As 9h Kd", "7s Jc Kd", {}, INTENT_SURE_WINNER},
        {"As 9h Kd", "7d Jc Kd", {}, INTENT_CERTAIN_LAST},
    };
    for (const auto& c : cases) {
        BoardAiTable table(2, STYLE_4, VENUE_FRIDAY_NIGHT);
        table.decideFor(0, "Ac Ad Ah 2c");
        const CrissCrossLines lines = linesOf(c.column, c.row);
        const auto round =
            static_cast<int16_t>(lines.column.count + lines.row.count - (lines.column.count == 3));
        Memory::roundAnalysed[0] = static_cast<int16_t>(round - 1);
        ScriptedDraws draws({0});
        for (int16_t d : c.draws)
            draws.script({d});
        draws.answerAll(true);
        decide(table, lines, round, 2);
        EXPECT_GT(Memory::standing[0], 0.99) << c.column << " / " << c.row;
        if (c.intent == INTENT_NONE)
            EXPECT_TRUE(Memory::intent[0] < INTENT_SURE_WINNER || Memory::intent[0] > INTENT_CERTAIN_EARLY);
        else
            EXPECT_EQ(Memory::intent[0], c.intent) << c.column << " / " << c.row;
    }
}

TEST(CrissCrossAiTest, BetsFacingARaiseEarlyAreNotHalved) {
    BoardAiTable table(2, STYLE_4, VENUE_FRIDAY_NIGHT);
    table.pot.bet(10);
    table.decideFor(1);
    analysed(1, 1, 2, INTENT_VALUE_3, 0.5, 0.0);
    ScriptedDraws draws({79, 99, 99, 1});
    EXPECT_EQ(decide(table, linesOf("2c", ""), 1, 2), AI_RAISE);
    // A near-certain plan raises even when its coin flip says no.
    analysed(1, 4, 2, INTENT_CERTAIN_EARLY, 0.995, 0.0);
    draws.script({0, 99, 99, 0});
    EXPECT_EQ(decide(table, linesOf("2c 5d", "8h 9s"), 4, 2), AI_RAISE);
    EXPECT_EQ(draws.drawsLeft(), 0u);
}

// The estimate as the rules compute it, for the memory of seat 2 and opponents with the given
// betting factors.
double expectedEstimate(int16_t seat, std::initializer_list<double> factors, double drawBonus, bool& both) {
    const double s = Memory::standing[seat], l = Memory::splitChance[seat];
    const double lc = Memory::columnLowChance[seat], lr = Memory::rowLowChance[seat];
    const double b = lc > lr ? (Memory::highOnColumn[seat] ? lc : lr) : (Memory::highOnRow[seat] ? lr : lc);
    double a = 1, bp = 1, c = 1;
    int n = 0;
    for (double f : factors) {
        ++n;
        const double ph = std::max(0.0, 1 - (1 - s) * f);
        const double pl = std::max(0.0, 1 - (1 - l) * f);
        const double pb = std::max(0.0, 1 - (1 - b) * f);
        a *= std::max(ph, pl);
        bp *= 0.5 * std::max(ph, pl) + 0.5;
        c *= 0.2 * (3 * std::min(ph, pb) + 2 * std::max(ph, pb));
    }
    auto p = [](int m) { return m >= 1 ? std::pow(0.5, m) : 1.0; };
    const double d = Memory::drawPotential[seat] * drawBonus * 0.005;
    const double e = 0.5 * p(n) + 0.5 * (1 - p(n - 1)) * (d + bp) + p(n) * (d + a);
    both = c > 0.1 && e < c;
    return (both ? c : e) * Memory::handFactor[seat];
}

TEST(CrissCrossAiTest, WinEstimateWeighsOneHalfAgainstBothHalvesOnOneLine) {
    const struct {
        double standing, low, columnLow, rowLow;
        int32_t onColumn, onRow;
        bool both;
    } cases[] = {
        {0.7, 0.6, 0.6, 0.4, 1, 0, false},
        // A strong high and a strong low on the column, the line of the high hand.
        {0.97, 0.97, 0.97, 0.1, 1, 0, true},
        // The same lows, but the high hand lies on the row: both ways rests on the row's poor low.
        {0.97, 0.97, 0.97, 0.1, 0, 1, false},
    };
    for (const auto& c : cases) {
        // Seat 0 checked and seat 1 bet this round; seat 2 decides.
        BoardAiTable table(3, STYLE_4, VENUE_FRIDAY_NIGHT);
        table.pot.check();
        table.pot.bet(10);
        table.decideFor(2);
        analysed(2, 3, 3, INTENT_PRICE_RIGHT, c.standing, c.low);
        Memory::columnLowChance[2] = c.columnLow;
        Memory::rowLowChance[2] = c.rowLow;
        Memory::highOnColumn[2] = c.onColumn;
        Memory::highOnRow[2] = c.onRow;
        Memory::drawPotential[2] = 0.2;
        Memory::handFactor[2] = 1.1;
        bool both = false;
        const double expected = expectedEstimate(2, {1 - 10.0 / 35, 1.44}, 67, both);
        EXPECT_NEAR(crissCrossAiWinEstimate(table.view, 3, 3), expected, 1e-12) << c.standing;
        EXPECT_EQ(both, c.both);
        EXPECT_EQ(Memory::bothWays[2], c.both ? 1 : 0);
    }
}

TEST(CrissCrossAiTest, TheTableEntryReadsTheTurnedCardsOfEachLine) {
    DealtTable f;
    PokerTable& table = f.table;
    // Dealt top, left, bottom, right, centre: 4 of clubs, 6 of spades, 5 of diamonds, 8 of clubs,
    // jack of hearts; the seat holds the ace of clubs, 2 of diamonds, 3 of hearts and king of spades.
    f.give(*table.boardSeat, {13 + 3, 5, 26 + 4, 13 + 7, 39 + 10});
    f.give(f.seat(4), {13, 26 + 1, 39 + 2, 12});
    f.turnOf(4);
    Memory::roundAnalysed[4] = 4;
    f.draws.answerAll(false);
    crissCrossAiDecide(5, 8, 8);

    const CrissCrossLines lines = crissCrossLinesOf(table, 5);
    EXPECT_EQ(lines.column.count, 3);
    EXPECT_EQ(lines.row.count, 3);
    const CrissCrossRating rating = crissCrossRateHand(f.seat(4).handCards(), lines.column, lines.row, 5);
    EXPECT_DOUBLE_EQ(Memory::standing[4], rating.standing);
    EXPECT_DOUBLE_EQ(Memory::columnLowChance[4], rating.columnLowChance);
    EXPECT_DOUBLE_EQ(Memory::rowLowChance[4], rating.rowLowChance);
    // The column's wheel.
    EXPECT_GT(rating.columnLowChance, 0.9);
    EXPECT_EQ(Memory::roundAnalysed[4], 5);
}

} // namespace
