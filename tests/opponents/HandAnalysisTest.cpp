#include "opponents/HandAnalysis.h"

#include "cards/HandEvaluator.h"
#include "support/CardText.h"
#include "support/FullDeck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

HandValue low(int r5, int r4, int r3, int r2, int r1) {
    return HandValue::make(HAND_HIGH_CARD, HandRank(static_cast<uint8_t>(r5)),
                           HandRank(static_cast<uint8_t>(r4)), HandRank(static_cast<uint8_t>(r3)),
                           HandRank(static_cast<uint8_t>(r2)), HandRank(static_cast<uint8_t>(r1)));
}

HandValue high(const char* cards) {
    HandValue v;
    return evaluateHand(cardList(cards), v, 1, 1, 1, 1);
}

// The eight-or-better low by brute force: every two hole and three board cards of five distinct
// low ranks up to eight, the lowest of them.
HandValue referenceOmahaLow(const std::vector<CardCode>& hole, const std::vector<CardCode>& board) {
    HandValue best = EIGHT_OR_BETTER_QUALIFIER;
    for (size_t a = 0; a < hole.size(); ++a)
        for (size_t b = a + 1; b < hole.size(); ++b)
            for (size_t c = 0; c < board.size(); ++c)
                for (size_t d = c + 1; d < board.size(); ++d)
                    for (size_t e = d + 1; e < board.size(); ++e) {
                        int ranks[5] = {hole[a].rank().lowRank(), hole[b].rank().lowRank(),
                                        board[c].rank().lowRank(), board[d].rank().lowRank(),
                                        board[e].rank().lowRank()};
                        std::sort(ranks, ranks + 5);
                        if (ranks[4] > 8 || std::adjacent_find(ranks, ranks + 5) != ranks + 5)
                            continue;
                        const HandValue v = low(ranks[4], ranks[3], ranks[2], ranks[1], ranks[0]);
                        if (v < best)
                            best = v;
                    }
    return best;
}

TEST(HandAnalysisTest, OmahaHandUsesExactlyTwoHoleCards) {
    // One heart in the hole and five on the board make no flush.
    const CardList hole = cardList("Ah Kc 7d 2s");
    const CardList board = cardList("3h 5h 8h Jh Qh");
    const CardList best = bestOmahaHand(hole, board, 1, 1, 1, 1);
    ASSERT_EQ(best.count, 5);
    EXPECT_TRUE(hole.contains(best[0]) && hole.contains(best[1]));
    for (int i = 2; i < 5; ++i)
        EXPECT_TRUE(board.contains(best[i]));
    EXPECT_LT(bestOmahaHandValue(hole, board, 1, 1, 1, 1).category(), HandCategory(HAND_FLUSH));
    EXPECT_EQ(bestOmahaHandValue(hole, board, 1, 1, 1, 1), high("Ah Kc Qh Jh 8h"));
}

TEST(HandAnalysisTest, OmahaHandWithShortBoards) {
    const CardList hole = cardList("Ah Kc 7d 7s");
    // Three board cards: each hole pair with all three.
    EXPECT_EQ(cardVector(bestOmahaHand(hole, cardList("7h 2c 9d"), 1, 1, 1, 1)),
              cardVector("7d 7s 7h 2c 9d"));
    // No board: the hole pairs alone.
    EXPECT_EQ(cardVector(bestOmahaHand(hole, CardList(), 1, 1, 1, 1)), cardVector("7d 7s"));
    EXPECT_EQ(bestOmahaHandValue(hole, CardList(), 1, 1, 1, 1), high("7d 7s"));
    // Fewer than two hole cards: nothing, which values as the lowest high card.
    EXPECT_EQ(bestOmahaHand(cardList("Ah"), cardList("7h 2c 9d"), 1, 1, 1, 1).count, 0);
    EXPECT_EQ(bestOmahaHandValue(cardList("Ah"), cardList("7h 2c 9d"), 1, 1, 1, 1),
              HandValue::make(HAND_HIGH_CARD, RANK_NONE));
}

TEST(HandAnalysisTest, OmahaHandTieGoesToTheFirstCandidate) {
    // Four hole pairs make the same nine-high straight with four board triples each; the first
    // pair and the first triple are kept.
    const CardList hole = cardList("9c 5d 9h 5s");
    const CardList board = cardList("6c 7d 8h 6s 7s");
    EXPECT_EQ(cardVector(bestOmahaHand(hole, board, 1, 1, 1, 1)), cardVector("9c 5d 6c 7d 8h"));
}

TEST(HandAnalysisTest, OmahaLowHand) {
    // The low switches through bestOmahaHand agree with the dedicated low.
    const CardList hole = cardList("Ac 2d Kh Ks");
    const CardList board = cardList("3s 4h 5d Kc Qd");
    EXPECT_EQ(bestOmahaLowHand(hole, board), low(5, 4, 3, 2, 1));
    EXPECT_EQ(bestOmahaHandValue(hole, board, 0, 0, 1, 0), low(5, 4, 3, 2, 1));
    // Only three distinct low ranks in all: exactly the qualifier.
    EXPECT_EQ(bestOmahaLowHand(hole, cardList("As 2h 3d Qc Jd")), EIGHT_OR_BETTER_QUALIFIER);
    // The ace and three must come from the hole, so the low is 6-4-3-2-A, not 4-3-2-A with a fifth.
    EXPECT_EQ(bestOmahaLowHand(cardList("Ac 3d Kh Ks"), cardList("Ad 2h 3s 4c 6d")), low(6, 4, 3, 2, 1));
}

TEST(HandAnalysisTest, OmahaLowHandMatchesBruteForce) {
    std::mt19937 rng(77);
    std::vector<CardCode> deck = fullDeck();
    for (int deal = 0; deal < 20000; ++deal) {
        std::shuffle(deck.begin(), deck.end(), rng);
        const int boardCount = 3 + deal % 3;
        const std::vector<CardCode> hole(deck.begin(), deck.begin() + 4);
        const std::vector<CardCode> board(deck.begin() + 4, deck.begin() + 4 + boardCount);
        ASSERT_EQ(bestOmahaLowHand(cardList(hole), cardList(board)), referenceOmahaLow(hole, board))
            << "deal " << deal;
    }
}

TEST(HandAnalysisTest, LowHandValue) {
    EXPECT_EQ(lowHandValue(cardList("Ac 2d 3h 4s 5c Kd Kh")), low(5, 4, 3, 2, 1));
    EXPECT_EQ(lowHandValue(cardList("Kc 9d 7h 4s 8c 2d")), low(9, 8, 7, 4, 2));
    // Four distinct ranks: the evaluator's low, a pair.
    HandValue expected;
    evaluateHand(cardList("Ac Ad 2c 2d 3h 3s 4c"), expected, 0, 0, 1, 0);
    EXPECT_EQ(lowHandValue(cardList("Ac Ad 2c 2d 3h 3s 4c")), expected);
    EXPECT_EQ(expected.category(), HandCategory(HAND_PAIR));
}

TEST(HandAnalysisTest, SplitValues) {
    // The deuce of spades alone gives 13; no spade gives the worst value, beaten by any spade.
    EXPECT_EQ(highSpadeValue(cardList("2s Ah Kd")), HandValue::make(HAND_HIGH_CARD, 13));
    EXPECT_EQ(highSpadeValue(cardList("As 2s")), HandValue::make(HAND_HIGH_CARD, RANK_LOW_ACE));
    EXPECT_EQ(highSpadeValue(cardList("Ah Kd W")), WORST_SPLIT_VALUE);
    EXPECT_LT(highSpadeValue(cardList("2s")), highSpadeValue(cardList("Ah")));
    EXPECT_EQ(queenOfSpadesValue(cardList("3c Qs")), HandValue::make(HAND_HIGH_CARD, RANK_LOW_ACE));
    EXPECT_EQ(queenOfSpadesValue(cardList("Qh Ks")), WORST_SPLIT_VALUE);
    EXPECT_EQ(suitSplitValue(cardList("Ad 5d 9c"), SuitCode(SUIT_DIAMONDS), 0),
              HandValue::make(HAND_HIGH_CARD, 1));
    EXPECT_EQ(suitSplitValue(cardList("Kd 3d Ac"), SuitCode(SUIT_DIAMONDS), 1),
              HandValue::make(HAND_HIGH_CARD, 2));
    EXPECT_EQ(suitSplitValue(cardList("Kd 3d W"), SuitCode(SUIT_HEARTS), 1), WORST_SPLIT_VALUE);
    EXPECT_EQ(suitSplitValue(cardList("Kd 3d W"), SuitCode(SUIT_HEARTS), 0), WORST_SPLIT_VALUE);
    EXPECT_EQ(WORST_SPLIT_VALUE.rankByte, 0xFE);
}

} // namespace
