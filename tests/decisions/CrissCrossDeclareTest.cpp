#include "opponents/decisions/CrissCrossDeclare.h"

#include "engine/Globals.h"
#include "opponents/CrissCrossRating.h"
#include "support/BoardAiTable.h"
#include "support/ScriptedDraws.h"

#include <gtest/gtest.h>

// Criss Cross declarations, with the values of style 1 (personality 5): declare-both level 85; a
// looser mood 3 reads 100.

namespace {

using Memory = BoardAiSeatMemory;

constexpr int32_t STYLE_1 = 5;

struct Declared {
    HiLoDeclaration declaration = DECLARE_NONE;
    CrissCrossLine line = CRISS_CROSS_ROW;
};

Declared declare(BoardAiTable& table, const CrissCrossLines& lines) {
    Declared d;
    d.line = static_cast<CrissCrossLine>(-1);
    crissCrossAiDeclare(table.view, lines, d.declaration, d.line);
    return d;
}

// The memory of a seat decided in the last betting round.
void decidedLast(int16_t seat, double standing, double columnLow, double rowLow, int32_t onColumn,
                 int32_t onRow, int32_t bothWays) {
    Memory::roundAnalysed[seat] = 5;
    Memory::standing[seat] = standing;
    Memory::columnLowChance[seat] = columnLow;
    Memory::rowLowChance[seat] = rowLow;
    Memory::splitChance[seat] = std::max(columnLow, rowLow);
    Memory::highOnColumn[seat] = onColumn;
    Memory::highOnRow[seat] = onRow;
    Memory::bothWays[seat] = bothWays;
}

TEST(CrissCrossDeclareTest, ASeatDecidedInTheLastRoundKeepsItsEstimatesChoice) {
    const struct {
        double standing, columnLow, rowLow;
        int32_t onColumn, onRow, bothWays;
        HiLoDeclaration declaration;
        int16_t line; // -1: not written
    } cases[] = {
        // Both ways: on the better low's line when the high hand lies there too, else the other.
        {0.9, 0.8, 0.3, 1, 0, 1, DECLARE_BOTH, CRISS_CROSS_COLUMN},
        {0.9, 0.8, 0.3, 0, 1, 1, DECLARE_BOTH, CRISS_CROSS_ROW},
        {0.9, 0.3, 0.8, 0, 1, 1, DECLARE_BOTH, CRISS_CROSS_ROW},
        {0.9, 0.3, 0.8, 1, 0, 1, DECLARE_BOTH, CRISS_CROSS_COLUMN},
        {0.9, 0.5, 0.5, 1, 0, 1, DECLARE_BOTH, CRISS_CROSS_COLUMN},
        // One half: low exactly when the low chance is at least the standing.
        {0.9, 0.8, 0.3, 1, 0, 0, DECLARE_HIGH, -1},
        {0.6, 0.6, 0.3, 1, 0, 0, DECLARE_LOW, -1},
        {0.2, 0.1, 0.7, 1, 0, 0, DECLARE_LOW, -1},
    };
    for (const auto& c : cases) {
        BoardAiTable table(4, STYLE_1, VENUE_FRIDAY_NIGHT);
        table.decideFor(2, "Ac 2d 3h Ks");
        decidedLast(2, c.standing, c.columnLow, c.rowLow, c.onColumn, c.onRow, c.bothWays);
        ScriptedDraws draws; // no draw at all
        const Declared d = declare(table, CrissCrossLines());
        EXPECT_EQ(d.declaration, c.declaration) << c.standing << " " << c.columnLow << " " << c.rowLow;
        EXPECT_EQ(d.line, c.line) << c.standing << " " << c.columnLow << " " << c.rowLow;
        EXPECT_TRUE(draws.bounds.empty());
    }
}

// A seat not decided in the last round is analysed here and declares both only above the threshold
// (1 + 0.01 (r(20) - r(20))) x (1 - 1 / n) / level x 100, n the players in the hand.
struct ThresholdCase {
    int16_t players;
    int16_t mood;
    HiLoDeclaration declaration;
    int16_t line;
};

void declareOnThreshold(const char* hand, const char* column, const char* row, const ThresholdCase& c) {
    BoardAiTable table(8, STYLE_1, VENUE_FRIDAY_NIGHT);
    for (int16_t s = 0; s < 8 - c.players; ++s)
        table.fold(s);
    table.decideFor(7, hand);
    table.players[7].setMood(c.mood);
    Memory::roundAnalysed[7] = 4;
    Memory::bothWays[7] = 1; // left from an earlier estimate: the threshold decides instead
    const CrissCrossLines lines = {cardList(column), cardList(row)};
    ScriptedDraws draws({7, 7});
    const Declared d = declare(table, lines);
    EXPECT_EQ(draws.bounds, (std::vector<int16_t>{20, 20}));
    EXPECT_EQ(d.declaration, c.declaration) << c.players << " players, mood " << c.mood;
    EXPECT_EQ(d.line, c.line) << c.players << " players, mood " << c.mood;
    EXPECT_EQ(Memory::roundAnalysed[7], 4);
    // The analysis of the last round is what the seat now remembers.
    const CrissCrossRating rating = crissCrossRateHand(cardList(hand), lines.column, lines.row, 5);
    EXPECT_DOUBLE_EQ(Memory::standing[7], rating.standing);
    EXPECT_DOUBLE_EQ(Memory::splitChance[7], rating.splitChance);
}

TEST(CrissCrossDeclareTest, MorePlayersInTheHandNeedAStrongerHandToDeclareBoth) {
    // A five-high straight and the wheel with the column, a weaker high and low with the row: both
    // ways with the column unless the threshold is too high, then low (the wheel beats the standing).
    const char *hand = "Ac 2d 3h Ks", *column = "4c 5d Jh", *row = "6s 8c Jh";
    const CrissCrossRating rating = crissCrossRateHand(cardList(hand), cardList(column), cardList(row), 5);
    ASSERT_TRUE(rating.highOnColumn);
    ASSERT_GT(rating.columnLowChance, rating.rowLowChance);
    const double both = rating.standing * rating.splitChance;
    // Thresholds: 2 players at level 85, 8 at 85, 8 at 100.
    ASSERT_GT(both, 0.5 / 85 * 100);
    ASSERT_LT(both, 0.875 / 85 * 100);
    ASSERT_GT(both, 0.875 / 100 * 100);
    ASSERT_LT(rating.standing, rating.splitChance);
    const ThresholdCase cases[] = {
        {2, 0, DECLARE_BOTH, CRISS_CROSS_COLUMN},
        {8, 0, DECLARE_LOW, -1},
        {8, 3, DECLARE_BOTH, CRISS_CROSS_COLUMN},
    };
    for (const auto& c : cases)
        declareOnThreshold(hand, column, row, c);
}

TEST(CrissCrossDeclareTest, BothWaysOnlyOnTheLineOfTheHighHand) {
    // The full house lies on the column, whose low (four ranks) never wins; the row has an 8-low.
    // Alone in the hand the threshold is 0, yet the column's low fails it and the row carries no high
    // hand: the seat plays one half, high.
    const char *hand = "Ac 2d Ks Kh", *column = "Kc 2c 8h", *row = "3s 4c 8h";
    const CrissCrossRating rating = crissCrossRateHand(cardList(hand), cardList(column), cardList(row), 5);
    ASSERT_TRUE(rating.highOnColumn);
    ASSERT_EQ(rating.columnLowChance, 0.0);
    ASSERT_GT(rating.rowLowChance, 0.0);
    ASSERT_GT(rating.standing, rating.splitChance);
    declareOnThreshold(hand, column, row, {1, 0, DECLARE_HIGH, -1});
}

TEST(CrissCrossDeclareTest, TheTableEntryWithoutATableDeclaresHigh) {
    resetGlobals();
    HiLoDeclaration declaration = DECLARE_NONE;
    CrissCrossLine line = CRISS_CROSS_ROW;
    crissCrossAiDeclare(declaration, line);
    EXPECT_EQ(declaration, DECLARE_HIGH);
}

} // namespace
