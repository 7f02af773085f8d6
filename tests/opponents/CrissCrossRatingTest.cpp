#include "opponents/CrissCrossRating.h"

#include "cards/HandEvaluator.h"
#include "opponents/CategoryFrequencies.h"
#include "opponents/CincinnatiAnalysis.h"
#include "support/CardText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

CrissCrossRating rate(const char* hand, const char* column, const char* row, int16_t round) {
    return crissCrossRateHand(cardList(hand), cardList(column), cardList(row), round);
}

CardList joined(const char* a, const char* b) {
    CardList all = cardList(a);
    all.appendAll(cardList(b));
    return all;
}

double lineShare(int16_t shape, int16_t k, double w) {
    const int32_t(&row)[CATEGORY_INDEXES] = crissCrossCategoryCounts[shape - 1];
    double total = 0, under = 0;
    for (int j = 0; j < CATEGORY_INDEXES; ++j) {
        total += row[j];
        under += j < k ? row[j] : 0;
    }
    return (under + std::trunc(w * row[k])) / total;
}

double lowPotential(const CardList& cards, const double (&weights)[4]) {
    int16_t t[CRISS_CROSS_LOW_COUNTERS];
    crissCrossLowPotential(cards, t);
    double total = 0;
    for (int16_t c : t)
        total += c;
    return (t[0] + weights[0] * t[1] + weights[1] * t[2] + weights[2] * t[3] + weights[3] * t[4]) / total;
}

constexpr double SET_A[4] = {0.9980132151060097, 0.9890852576709899, 0.9653192864707257, 0.9169071229146323};
constexpr double SET_B[4] = {0.9941560969367467, 0.9706006134041177, 0.9150892748759648, 0.8166384521502332};

int32_t straightDraws(const CardList& cards) {
    int32_t straights;
    int16_t suit;
    crissCrossStraightDraws(cards, straights, suit);
    return straights;
}

TEST(CrissCrossRatingTest, BeforeAnyCardTheHandAloneCounts) {
    const char* hand = "Ac Kd 7h 2s";
    const CrissCrossRating rating = rate(hand, "", "", 0);
    // Every four-card hand, the ace-high placed by its top card.
    EXPECT_DOUBLE_EQ(rating.standing, lineShare(1, 0, 0.9));
    EXPECT_EQ(rating.splitChance, 0.0);
    EXPECT_EQ(rating.columnLowChance, 0.0);
    EXPECT_EQ(rating.rowLowChance, 0.0);
    EXPECT_TRUE(rating.highOnColumn);
    EXPECT_FALSE(rating.highOnRow);
    const CardList cards = cardList(hand);
    EXPECT_NEAR(rating.drawPotential, lowPotential(cards, SET_A) + straightDraws(cards) / 17296.0, 1e-12);
}

TEST(CrissCrossRatingTest, TheFirstCardTurnsOnlyTheColumn) {
    const char* hand = "Ac Kd 7h 2s";
    const CrissCrossRating rating = rate(hand, "4c", "", 1);
    EXPECT_EQ(rating.rowLowChance, 0.0);
    EXPECT_GT(rating.columnLowChance, 0.0);
    EXPECT_EQ(rating.splitChance, rating.columnLowChance);
    // A-K-7-4-2 high against the column's one card: tops differ.
    EXPECT_DOUBLE_EQ(rating.standing, lineShare(2, 0, 0.9));
    // The row's three cards to come against the column's two, less what the column gives others.
    const double straights =
        std::max(straightDraws(cardList(hand)) / 17296.0,
                 straightDraws(joined(hand, "4c")) / 1081.0 - straightDraws(cardList("4c")) / 249900.0);
    EXPECT_NEAR(rating.drawPotential,
                0.65 * lowPotential(cardList(hand), SET_A) + 0.35 * lowPotential(joined(hand, "4c"), SET_B) +
                    straights,
                1e-12);
}

TEST(CrissCrossRatingTest, LinesOfTheSameHighKeepTheFlagOfTheBetterLow) {
    const struct {
        const char *hand, *column, *row;
        bool onColumn, onRow;
    } cases[] = {
        // A pair of kings either way; the column's high is better (the eight), the row's low better.
        {"Ks Qd 9c 4h", "Kh 8d", "Kc 3d", false, true},
        // The same lows on both lines: the column.
        {"Ks Qd 9c 4h", "Kh 8d", "Kc 8c", true, false},
        // The row's low better but its high a lower category: the row's high is not the best.
        {"Ks Qd 9c 4h", "Kh 8d", "2c 3d", true, false},
        // Only the row makes the pair.
        {"Ks Qd 9c 4h", "2h 8d", "Kc 3d", false, true},
    };
    for (const auto& c : cases) {
        const CrissCrossRating rating = rate(c.hand, c.column, c.row, 4);
        EXPECT_EQ(rating.highOnColumn, c.onColumn) << c.column << " / " << c.row;
        EXPECT_EQ(rating.highOnRow, c.onRow) << c.column << " / " << c.row;
    }
}

TEST(CrissCrossRatingTest, AMadeNineLowOnATurnedLineEndsTheDraws) {
    // Four hearts in the hand and a 9-5-3-2-A on the column: no low, straight or flush bonus.
    EXPECT_EQ(rate("Ah 2h 3h 9h", "5c", "Kd", 2).drawPotential, 0.0);
    // With a ten-low on the column the draws count.
    EXPECT_GT(rate("Ah 2h 3h Th", "5c", "Kd", 2).drawPotential, 0.3538390379278446);
    // The last round has nothing to come.
    EXPECT_EQ(rate("Ah 2h 3h Th", "5c Kd 8s", "7c Qc 8s", 5).drawPotential, 0.0);
}

TEST(CrissCrossRatingTest, AFlushIsRatedByTheSeatsOwnCardsAgainstAReferenceLine) {
    const struct {
        const char *hand, *column, *row;
        double weight;
    } cases[] = {
        // Three hearts on the column; the row's J-8 beats the column's J-7, so the row is the
        // reference: the hand's ace over its jack.
        {"Ah 5h Kc Qd", "2h 7h Jh", "3c 8d Jh", 1.0},
        {"9h 5h Kc Qd", "2h 7h Jh", "3c 8d Jh", 0.7},
        // The hand's top under the reference's, its second card over: the king ladder by its ten.
        {"Th 5h 9c 4d", "2h 7h Kh", "3c 8d Kh", 0.2},
        // No line shows two cards of a suit: the flush by its top card.
        {"Ah 9h 5h 2h", "Kh 7c 3d", "Qs 8c 3d", 0.95},
    };
    for (const auto& c : cases) {
        const CrissCrossRating rating = rate(c.hand, c.column, c.row, 5);
        const int16_t columnShape = crissCrossBoardShapeClass(cardList(c.column));
        const int16_t rowShape = crissCrossBoardShapeClass(cardList(c.row));
        EXPECT_NEAR(rating.standing,
                    std::min(lineShare(columnShape, 5, c.weight), lineShare(rowShape, 5, c.weight)), 1e-12)
            << c.hand << " / " << c.column;
    }
}

TEST(CrissCrossRatingTest, AStraightIsWorthLessTheMoreStraightsALineGivesOthers) {
    // K-Q-J-T-9 with the column, discounted by the larger share of opponent holdings that make a
    // straight with either line.
    const char *hand = "9c Td 2h 2s", *column = "Jh Qs Kd", *row = "8h 9d Kd";
    const CrissCrossRating rating = rate(hand, column, row, 5);
    const double q = std::max(straightDraws(cardList(row)), straightDraws(cardList(column))) / 211876.0;
    const double w = 0.85 * (1 - q);
    EXPECT_NEAR(rating.standing, std::min(lineShare(6, 4, w), lineShare(7, 4, w)), 1e-12);
    EXPECT_LT(w, 0.85);
}

TEST(CrissCrossRatingTest, LowChancesTakeTheWorseOfBothOpponentLines) {
    const char *hand = "Ac 2d 3h Ks", *column = "4c 5d Jh", *row = "6s 8c Jh";
    const CrissCrossRating rating = rate(hand, column, row, 5);
    auto chance = [](const int32_t* t) { return (t[2] + t[1] / 2.0) / (t[0] + t[1] + t[2]); };
    HandValue lowColumn, lowRow;
    evaluateHand(joined(hand, column), lowColumn, 0, 1, 1, 0);
    evaluateHand(joined(hand, row), lowRow, 0, 1, 1, 0);
    int32_t a[6], b[6];
    crissCrossLowOdds(cardList(hand), lowColumn, lowRow, cardList(column), cardList(row), a);
    crissCrossLowOdds(cardList(hand), lowRow, lowColumn, cardList(row), cardList(column), b);
    EXPECT_DOUBLE_EQ(rating.columnLowChance, std::min(chance(a), chance(b + 3)));
    EXPECT_DOUBLE_EQ(rating.rowLowChance, std::min(chance(a + 3), chance(b)));
    EXPECT_DOUBLE_EQ(rating.splitChance, std::max(rating.columnLowChance, rating.rowLowChance));
    // The column's wheel is near-certain; the row's 8-6-3-2-A much less so.
    EXPECT_GT(rating.columnLowChance, 0.9);
    EXPECT_LT(rating.rowLowChance, rating.columnLowChance);
}

} // namespace
