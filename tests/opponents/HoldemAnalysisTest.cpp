/*
 * Checks hold'em start classes, hand strength and improvement potential against slower counts made
 * with the general evaluator. Random cases come from one shuffled deck cut into hole cards and
 * board, so no card is dealt twice, and fixed seeds make a failing deal repeatable. The strength
 * tests build on each other: single classes are compared with a full enumeration, their sum with
 * the unfiltered call, and the all-classes call with the single ones. Classes run from 1 to 6, and
 * a filter of 0 means every holding.
 */
#include "opponents/HoldemAnalysis.h"

#include "cards/HandEvaluator.h"
#include "support/CardText.h"
#include "support/FullDeck.h"

#include <gtest/gtest.h>

#include <random>

namespace {

HandValue highValue(const CardList& cards) {
    HandValue v;
    return evaluateHand(cards, v, 1, 1, 1, 1);
}

// The zero defaults let a fresh object serve as a running total, and the defaulted comparison
// covers all three counters, so a holding moved from ties to wins fails even though the sum is
// unchanged.
struct Counts {
    int32_t losses = 0, ties = 0, wins = 0;
    bool operator==(const Counts&) const = default;
};

// The strength counted the slow way: lists, the whole deck, and every ordered pair taken once.
Counts referenceStrength(const CardList& hole, const CardList& board, int16_t filter) {
    // The board is part of both hands, so it is added here and again to each opposing pair;
    // comparing hole cards alone would miss hands that tie on the board.
    const HandValue own = highValue(board.unionWith(hole));
    Counts counts;
    forEachUnseenPair(hole, board, [&](const CardList& pair) {
        // A filter below 1 skips the class test, so those calls count every unseen pair.
        if (filter >= 1 && holdemStartClass(pair) != filter)
            return;
        const HandValue theirs = highValue(pair.unionWith(board));
        // Counted from the side of the hole cards: a better opposing hand is a loss.
        theirs > own ? ++counts.losses : theirs == own ? ++counts.ties : ++counts.wins;
    });
    return counts;
}

Counts strength(const CardList& hole, const CardList& board, int16_t filter) {
    Counts c;
    // The out-parameters are all of one type and go in the order losses, ties, wins; swapping two
    // would still compile.
    holdemHandStrength(hole, board, c.losses, c.ties, c.wins, filter);
    return c;
}

TEST(HoldemAnalysisTest, StartClassesOfTheWholeDeck) {
    const std::vector<CardCode> deck = fullDeck();
    // Indexed directly by class, so slot 0 stays empty and seven slots are needed for classes 1 to
    // 6.
    int holdings[7] = {};
    for (size_t i = 0; i < deck.size(); ++i)
        for (size_t j = i + 1; j < deck.size(); ++j) {
            CardList pair;
            pair.add(deck[i]);
            pair.add(deck[j]);
            const StartClass k = holdemStartClass(pair);
            // These must be fatal assertions, because the class is used as an array index right
            // after them.
            ASSERT_GE(k, 1);
            ASSERT_LE(k, 6);
            ++holdings[k];
        }
    // The six counts add up to 1326, which is 52 * 51 / 2, so each two-card holding falls in
    // exactly one class.
    EXPECT_EQ(holdings[1], 312);
    EXPECT_EQ(holdings[2], 372);
    EXPECT_EQ(holdings[3], 214);
    EXPECT_EQ(holdings[4], 238);
    EXPECT_EQ(holdings[5], 124);
    EXPECT_EQ(holdings[6], 66);
}

TEST(HoldemAnalysisTest, StartClassOfNamedHands) {
    // Neighbouring rows mark the borders: 7-6 is class 2 offsuit but 4 suited, 10-8 is 3 offsuit
    // but 4 suited, and pairs climb from 3 for sixes through 5 for jacks to 6 for queens.
    const struct {
        const char* cards;
        StartClass expected;
    } cases[] = {
        {"Ac 2d", 4}, {"Kc 2d", 3}, {"Qc 7d", 2}, {"7c 2d", 1}, {"7c 6d", 2}, {"7c 6c", 4},
        {"9c 9d", 4}, {"6c 6d", 3}, {"Jc Jd", 5}, {"Qc Qd", 6}, {"Ks Qd", 6}, {"Ts 8s", 4},
        {"Ts 8d", 3}, {"9s 7s", 3}, {"9s 7d", 2}, {"5s 4s", 3}, {"5s 4d", 1}, {"7s 7d", 4},
        {"8c 7d", 3}, {"9c 8d", 4}, {"Jc 6d", 2}, {"Jc 2c", 2}, {"Tc 5d", 1}, {"3c 2d", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(holdemStartClass(cardList(c.cards)), c.expected) << c.cards;
}

TEST(HoldemAnalysisTest, StartClassPriorsAreStored) {
    // The stored 420 and 166 differ from the 372 and 214 holdings counted over the deck, though
    // both pairs add up to 586. The priors are therefore table values and cannot be replaced by
    // counts from the classifier.
    EXPECT_DOUBLE_EQ(startClassProbability(2), 420 / 1326.0);
    EXPECT_DOUBLE_EQ(startClassProbability(3), 166 / 1326.0);
    // Classes outside 1 to 6 have probability zero, on both sides of the range.
    EXPECT_EQ(startClassProbability(7), 0.0);
    EXPECT_EQ(startClassProbability(0), 0.0);
    double sum = 0;
    for (int16_t k = 1; k <= 6; ++k)
        sum += startClassProbability(k);
    EXPECT_NEAR(sum, 1.0, 1e-12);
}

TEST(HoldemAnalysisTest, StrengthMatchesExhaustiveCounts) {
    std::mt19937 rng(2024);
    std::vector<CardCode> deck = fullDeck();
    for (int deal = 0; deal < 6; ++deal) {
        std::shuffle(deck.begin(), deck.end(), rng);
        // Six deals give each board size, three, four and five cards, twice.
        const int boardCount = 3 + deal % 3;
        const CardList hole = cardList(std::vector<CardCode>(deck.begin(), deck.begin() + 2));
        const CardList board =
            cardList(std::vector<CardCode>(deck.begin() + 2, deck.begin() + 2 + boardCount));
        Counts total;
        for (int16_t k = 1; k <= 6; ++k) {
            const Counts byClass = strength(hole, board, k);
            ASSERT_EQ(byClass, referenceStrength(hole, board, k)) << "deal " << deal << " class " << k;
            total.losses += byClass.losses;
            total.ties += byClass.ties;
            total.wins += byClass.wins;
        }
        const Counts all = strength(hole, board, 0);
        EXPECT_EQ(all, total);
        // Unseen pairs by board size: with a flop 47 cards remain, 47 * 46 / 2 = 1081; with a turn
        // 46 give 1035; with a river 45 give 990.
        const int pairs[] = {1081, 1035, 990};
        EXPECT_EQ(all.losses + all.ties + all.wins, pairs[boardCount - 3]);
    }
}

// The counts of every class at once against one class at a time, over flops, turns and rivers that
// several seats share, boards that come back after another, and a board longer than five cards.
TEST(HoldemAnalysisTest, StrengthOfEveryClassAtOnceMatchesEachClassAlone) {
    std::mt19937 rng(4711);
    std::vector<CardCode> deck = fullDeck();
    for (int deal = 0; deal < 40; ++deal) {
        std::shuffle(deck.begin(), deck.end(), rng);
        // Board sizes cycle through 3, 4, 5 and 6.
        const int boardCount = 3 + deal % 4;
        const CardList board = cardList(std::vector<CardCode>(deck.begin(), deck.begin() + boardCount));
        // Shares cards with the main board but is a different flop, so a result kept from one
        // board and wrongly used for the other would show up.
        const CardList otherBoard = cardList(std::vector<CardCode>(deck.begin() + 1, deck.begin() + 4));
        for (int seat = 0; seat < 3; ++seat) {
            // Seats start at index 6, past the longest board, so no hole card can also lie on
            // either board.
            const auto at = deck.begin() + 6 + 2 * seat;
            const CardList hole = cardList(std::vector<CardCode>(at, at + 2));
            int32_t losses[6], ties[6], wins[6];
            // Seat 1 switches to the other board and seat 2 returns to the first, giving the order
            // board, other, board within each deal.
            holdemHandStrengthByClass(hole, seat == 1 ? otherBoard : board, losses, ties, wins);
            for (int16_t k = 1; k <= 6; ++k) {
                const Counts alone = strength(hole, seat == 1 ? otherBoard : board, k);
                // Results are stored from index 0, so class k sits at k - 1. The outer parentheses
                // keep the commas in the braces from splitting the macro's arguments.
                ASSERT_EQ((Counts{losses[k - 1], ties[k - 1], wins[k - 1]}), alone)
                    << "deal " << deal << " seat " << seat << " class " << k;
            }
        }
    }
}

TEST(HoldemAnalysisTest, StrengthFilterAndSureWinner) {
    // No ace, king or queen is seen: every one of the 66 class-6 holdings is there.
    const Counts top = strength(cardList("3s 4s"), cardList("2c 7d 9h"), 6);
    // Twelve unseen cards, the aces, kings and queens, form 12 * 11 / 2 = 66 pairs.
    EXPECT_EQ(top.losses + top.ties + top.wins, 66);
    // A royal flush on the river loses to nothing, whatever the class.
    for (int16_t k = 0; k <= 6; ++k)
        EXPECT_EQ(strength(cardList("Ah Kh"), cardList("Qh Jh Th 2c 3d"), k).losses, 0) << k;
    // The board plays a royal flush: every holding ties.
    const Counts board = strength(cardList("2c 3d"), cardList("Ah Kh Qh Jh Th"), 0);
    EXPECT_EQ(board.ties, 990);
}

TEST(HoldemAnalysisTest, PotentialOfAFlushDraw) {
    int32_t strong, raises, within, nothing;
    holdemHandPotential(cardList("Ah Kh"), cardList("9h 7h 2c"), strong, raises, within, nothing);
    // Nine of the 13 hearts are unseen, and each completes the flush.
    EXPECT_EQ(strong, 9);
    // Includes the nine hearts. The other 14 cards pair something without being hearts: three each
    // of aces, kings, nines and sevens, and two deuces.
    EXPECT_EQ(raises, 23);
    // The remaining 47 - 23 = 24 cards make no pair but replace the deuce as lowest card, so the
    // value still rises and nothing is left for the last counter.
    EXPECT_EQ(within, 24);
    EXPECT_EQ(nothing, 0);
}

TEST(HoldemAnalysisTest, PotentialMatchesExhaustiveCounts) {
    std::mt19937 rng(99);
    std::vector<CardCode> deck = fullDeck();
    for (int deal = 0; deal < 40; ++deal) {
        std::shuffle(deck.begin(), deck.end(), rng);
        // Only flops and turns, since the potential looks one board card ahead.
        const int boardCount = 3 + deal % 2;
        const CardList hole = cardList(std::vector<CardCode>(deck.begin(), deck.begin() + 2));
        const CardList board =
            cardList(std::vector<CardCode>(deck.begin() + 2, deck.begin() + 2 + boardCount));
        const HandValue now = highValue(board.unionWith(hole));
        int32_t expected[4] = {};
        for (size_t i = 2 + static_cast<size_t>(boardCount); i < deck.size(); ++i) {
            CardList more = board.unionWith(hole);
            more.add(deck[i]);
            const HandValue next = highValue(more);
            if (next.category() > now.category()) {
                // The first counter is a subset of the second: a card that lifts the hand to a
                // straight or better adds to both.
                expected[0] += next.category() >= HandCategory(HAND_STRAIGHT);
                ++expected[1];
            } else {
                // Same category: index 2 if the kickers or ranks improved, index 3 if the value
                // did not rise.
                ++expected[next > now ? 2 : 3];
            }
        }
        int32_t got[4];
        holdemHandPotential(hole, board, got[0], got[1], got[2], got[3]);
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(got[c], expected[c]) << "deal " << deal << " counter " << c + 1;
        // The first counter is left out because its cards are already in the second; the other
        // three split the unseen cards, 47 after a flop and 46 after a turn.
        EXPECT_EQ(got[1] + got[2] + got[3], 52 - 2 - boardCount);
    }
}

} // namespace
