#include "opponents/BoardCategoryWeight.h"

#include "cards/HandEvaluator.h"
#include "support/CardText.h"

#include <gtest/gtest.h>

namespace {

HandValue highOf(const char* text) {
    HandValue value;
    return evaluateHand(cardList(text), value, 1, 1, 1, 1);
}

HandValue highOf(const char* hand, const char* board) {
    CardList all = cardList(hand);
    all.appendAll(cardList(board));
    HandValue value;
    return evaluateHand(all, value, 1, 1, 1, 1);
}

TEST(BoardCategoryWeightTest, CategoryIndexes) {
    const struct {
        const char* cards;
        int16_t index;
    } cases[] = {
        {"Ah 9c 7d 3s", INDEX_HIGH_CARD},
        {"Ah Ac 7d 3s", INDEX_PAIR},
        {"Ah Ac 7d 7s", INDEX_TWO_PAIR},
        {"Ah Ac Ad 3s", INDEX_THREE_OF_A_KIND},
        {"Ah 2c 3d 4s 5c", INDEX_STRAIGHT},
        {"Ah 9h 7h 3h 2h", INDEX_FLUSH},
        {"Ah Ac Ad 3s 3c", INDEX_FULL_HOUSE},
        {"Ah Ac Ad As", INDEX_FOUR_OF_A_KIND},
        {"9h Th Jh Qh Kh", INDEX_STRAIGHT_FLUSH},
        {"Th Jh Qh Kh Ah", INDEX_STRAIGHT_FLUSH},
        {"", INDEX_HIGH_CARD},
    };
    for (const auto& c : cases)
        EXPECT_EQ(categoryIndex(highOf(c.cards)), c.index) << c.cards;
}

TEST(BoardCategoryWeightTest, WeightsByTheRanksAgainstTheBoard) {
    const struct {
        const char *hand, *board;
        double weight;
    } cases[] = {
        // High card: by the top before any board card, then by the first rank the board does not share.
        {"Ah 9c 7d 3s", "", 0.9},
        {"Jh 9c 7d 3s", "", 0.4},
        {"Kc 9d 7h 3s", "Ah", 0.9},
        {"Qc 9d 7h 3s", "2h", 0.4},
        {"Qc 9d 7h 3s", "Ah Kd", 0.9},
        {"Jc 9d 7h 3s", "Ah Kd", 0.5},
        {"Jc 9d 7h 3s", "Ah 2d", 0.4},
        {"Jc 9d 7h 3s", "Th 2d", 0.1},
        // Pair: by its rank alone before any board card; the board's own pair by the kickers.
        {"Kc Kd 7h 2s", "", 23.0 / 26},
        {"2c 2d 7h 3s", "", 1.0 / 26},
        {"Ac Qd 5h 3s", "7h 7d", 0.9},
        {"Kc Qd 5h 3s", "7h 7d Ac", 0.9},
        {"Kc Kd 7h 3s", "9h 5d 2c", 0.9},
        {"9c Qd 7h 3s", "9h 5d 2c", 0.5},
        {"5c Qd 7h 3s", "9h 5d 2c", 0.2},
        // Two pair with the board's pair under the seat's: by the top pair.
        {"Kc Kd 2h 3s", "Jh Jd 4c", 0.85},
        {"Ac Ad 3h 3s", "", 0.95},
        {"Jc Jd 5h 5s", "", 0.5},
        // Two pair on the board: the fifth card decides.
        {"Ac 9d 7h 2s", "Jh Jd 4c 4s", 0.5},
        {"Qc 9d 7h 2s", "Jh Jd 4c 4s", 0.2},
        // Three of a kind: kickers over the board's pair, the rank alone otherwise.
        {"8c Ad Kh 2s", "8h 8d 3c", 0.95},
        {"Qc Qd Qh 2s", "", 21.0 / 26},
        // Full house over the board's three: the pair's rank.
        {"Kc Kd 2h 3s", "9h 9d 9c", 0.7},
        {"Jc 9s 7h 2s", "Jh Jd 4c 4s", 0.5},
        {"Kc Kd 2h 2s", "2c", 0.0},
        // Four of a kind: over the board's pair by the rank; on the board's four aces by the kicker.
        {"Qc Qs 2h 3s", "Qh Qd 5c", 0.8},
        {"Kc 2d 3h 4s", "Ah Ad Ac As", 0.98},
        {"Ac As Ah 3s", "Ad 7c", 1.0},
        // The straights and the flush are each game's own.
        {"9c Td Jh 2s", "Qs Kd 3c", -0.02},
        {"Ah 5h Kc Qd", "2h 7h Jh", -0.02},
    };
    for (const auto& c : cases) {
        const HandValue best = highOf(c.hand, c.board);
        const auto round = static_cast<int16_t>(cardList(c.board).count);
        EXPECT_NEAR(boardCategoryWeight(best, highOf(c.board), round), c.weight, 1e-12)
            << c.hand << " / " << c.board;
    }
}

TEST(BoardCategoryWeightTest, StraightsAndFlushLadders) {
    const double straights[] = {0.05, 0.05, 0.05, 0.05, 0.15, 0.25, 0.35, 0.45, 0.55, 0.65, 0.75, 0.85, 0.95};
    for (int top = RANK_TWO; top <= RANK_ACE; ++top)
        EXPECT_DOUBLE_EQ(straightTopWeight(HandRank(static_cast<uint8_t>(top))), straights[top - 2]) << top;
    EXPECT_DOUBLE_EQ(flushLadder(RANK_QUEEN, RANK_ACE), 0.4);
    EXPECT_DOUBLE_EQ(flushLadder(RANK_JACK, RANK_ACE), 0.2);
    EXPECT_DOUBLE_EQ(flushLadder(RANK_NINE, RANK_NINE), 1.0);
}

TEST(BoardCategoryWeightTest, StandingCountsTheLowerCategoriesAndTheWeightedPartOfItsOwn) {
    const int32_t(&fourCards)[CATEGORY_INDEXES] = finalCategoryCounts[0];
    // A pair of aces before any board card: 25/26 of the pairs, in whole hands.
    EXPECT_DOUBLE_EQ(categoryStanding(fourCards, INDEX_PAIR, 25.0 / 26), (183040 + 79200) / 270725.0);
    EXPECT_DOUBLE_EQ(categoryStanding(fourCards, INDEX_FOUR_OF_A_KIND, 1.0), 1.0);
    EXPECT_DOUBLE_EQ(categoryStanding(fourCards, INDEX_HIGH_CARD, 0.1), 18304 / 270725.0);
    // What no rule rates takes a hair off the hands below it, truncated toward zero.
    EXPECT_DOUBLE_EQ(categoryStanding(fourCards, INDEX_PAIR, -0.02), (183040 - 1647) / 270725.0);
}

} // namespace
