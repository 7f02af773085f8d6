#include "opponents/OmahaAnalysis.h"

#include "opponents/HandAnalysis.h"
#include "support/CardText.h"
#include "support/FullDeck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

OmahaStartFeatures features(const char* hole) {
    OmahaStartFeatures f;
    omahaStartFeatures(cardList(hole), f);
    return f;
}

TEST(OmahaAnalysisTest, StartFeaturesOfPairsSuitsAndRanks) {
    const struct {
        const char* hole;
        int16_t extraPaired, highPair, secondPair, highRank, secondRank, extraSuited, firstSuit, secondSuit;
    } cases[] = {
        // The ace of spades, then the ace of hearts: suits count in the order spades, hearts, ...
        {"As Ah Ks Kh", 0, 14, 13, 14, 13, 0, 14, 14},
        {"9s 8h 7d 6c", 0, 0, 0, 9, 8, 0, 0, 0},
        {"Qc Qd Qh 3s", 1, 12, 0, 12, 3, 0, 0, 0},
        {"5c 5d 5h 5s", 2, 5, 0, 5, 0, 0, 0, 0},
        // Trips below a pair: the count beyond two belongs to the highest paired rank.
        {"2c 2d 2h Ks Kh", 0, 13, 2, 13, 2, 0, 13, 0},
        {"Jd 4d 9d 2c", 0, 0, 0, 11, 9, 1, 11, 0},
        {"Jc 4c 9c 2c", 0, 0, 0, 11, 9, 2, 11, 0},
        // Two suits of two: the later suit (clubs after diamonds) sets the extra count, 0.
        {"Td 4d Ac 3c", 0, 0, 0, 14, 10, 0, 10, 14},
        {"Th 4h Ad 3d", 0, 0, 0, 14, 10, 0, 10, 14},
    };
    for (const auto& c : cases) {
        const OmahaStartFeatures f = features(c.hole);
        EXPECT_EQ(f.extraPairedCards, c.extraPaired) << c.hole;
        EXPECT_EQ(f.highPair, c.highPair) << c.hole;
        EXPECT_EQ(f.secondPair, c.secondPair) << c.hole;
        EXPECT_EQ(f.highRank, c.highRank) << c.hole;
        EXPECT_EQ(f.secondRank, c.secondRank) << c.hole;
        EXPECT_EQ(f.extraSuitedCards, c.extraSuited) << c.hole;
        EXPECT_EQ(f.firstSuitTop, c.firstSuit) << c.hole;
        EXPECT_EQ(f.secondSuitTop, c.secondSuit) << c.hole;
    }
}

// Three-card boards of distinct ranks, by card combinations, that make a straight with two of the
// hole cards: counted over every board of the deck less the hole.
int referenceStraightPotential(const CardList& hole) {
    const std::vector<CardCode> deck = fullDeck();
    auto consecutive = [](std::vector<int> ranks) {
        for (int pass = 0; pass < 2; ++pass) {
            std::sort(ranks.begin(), ranks.end());
            bool run =
                std::adjacent_find(ranks.begin(), ranks.end()) == ranks.end() && ranks.back() - ranks[0] == 4;
            if (run)
                return true;
            // The ace once more as the lowest card.
            for (int& r : ranks)
                if (r == RANK_ACE)
                    r = RANK_LOW_ACE;
        }
        return false;
    };
    int boards = 0;
    for (size_t a = 0; a < deck.size(); ++a)
        for (size_t b = a + 1; b < deck.size(); ++b)
            for (size_t c = b + 1; c < deck.size(); ++c) {
                const CardCode board[3] = {deck[a], deck[b], deck[c]};
                if (std::any_of(board, board + 3, [&](CardCode x) { return hole.contains(x); }))
                    continue;
                bool straight = false;
                for (int h1 = 0; h1 < hole.count && !straight; ++h1)
                    for (int h2 = h1 + 1; h2 < hole.count && !straight; ++h2)
                        straight = consecutive({board[0].rank().highRank(), board[1].rank().highRank(),
                                                board[2].rank().highRank(), hole[h1].rank().highRank(),
                                                hole[h2].rank().highRank()});
                boards += straight;
            }
    return boards;
}

TEST(OmahaAnalysisTest, StraightPotentialCountsTheBoardsThatCompleteAStraight) {
    // The ten, jack and queen fit only the window eight to queen: 4 x 4 x 4 of the 64 boards counted.
    EXPECT_GE(features("9s 8h 7d 6c").straightPotential, 64);
    for (const char* hole : {"9s 8h 7d 6c", "As 2h 3d Kc", "As Ah Ks Kh", "Ts Jh Qd Kc", "2s 7h Qd 9c",
                             "5s 5h 6d 7c", "As 5h 9d Kc"})
        EXPECT_EQ(features(hole).straightPotential, referenceStraightPotential(cardList(hole))) << hole;
}

TEST(OmahaAnalysisTest, HiLoStartFeaturesCountTheLowRanks) {
    const struct {
        const char* hole;
        int16_t count, lowest, second;
    } cases[] = {
        {"As 2h Kd Kc", 2, 1, 2}, {"As Kh Kd Qc", 0, 0, 0}, // a single low rank counts nothing
        {"As Ah 2d 3c", 3, 1, 2}, {"8s 7h 6d 5c", 4, 5, 6}, {"9s Th 8d 8c", 0, 0, 0},
    };
    for (const auto& c : cases) {
        OmahaHiLoStartFeatures f;
        omahaHiLoStartFeatures(cardList(c.hole), f);
        EXPECT_EQ(f.lowCount, c.count) << c.hole;
        EXPECT_EQ(f.lowest, c.lowest) << c.hole;
        EXPECT_EQ(f.secondLowest, c.second) << c.hole;
        EXPECT_EQ(f.highRank, features(c.hole).highRank) << c.hole;
    }
}

struct Strength {
    int32_t better = 0, equal = 0, worse = 0;
    bool operator==(const Strength&) const = default;
};

Strength strength(const CardList& hole, const CardList& board, int16_t high) {
    Strength s;
    omahaHandStrength(hole, board, s.better, s.equal, s.worse, high);
    return s;
}

// The strength counted the slow way: every pair of the deck's other cards made into a list and
// judged by the primitives.
Strength referenceStrength(const CardList& hole, const CardList& board, int16_t high) {
    auto capped = [](HandValue v) { return std::min(v, EIGHT_OR_BETTER_QUALIFIER); };
    const HandValue own = high ? bestOmahaHandValue(hole, board, 1, 1, 1, 1)
                               : capped(bestOmahaHandValue(hole, board, 0, 0, 1, 0));
    Strength s;
    forEachUnseenPair(hole, board, [&](const CardList& pair) {
        const HandValue theirs =
            high ? bestOmahaHandValue(pair, board, 1, 1, 1, 1) : capped(bestOmahaLowHand(pair, board));
        const bool beats = high ? theirs > own : theirs < own;
        beats ? ++s.better : theirs == own ? ++s.equal : ++s.worse;
    });
    return s;
}

TEST(OmahaAnalysisTest, StrengthAgainstEveryHoldingMatchesTheSlowCount) {
    std::mt19937 rng(4113u);
    std::vector<CardCode> deck = fullDeck();
    for (int deal = 0; deal < 12; ++deal) {
        std::shuffle(deck.begin(), deck.end(), rng);
        const int boardCards = 3 + deal % 3;
        const CardList board =
            cardList(std::vector<CardCode>(deck.begin() + 4, deck.begin() + 4 + boardCards));
        const int holdings = boardCards == 3 ? 990 : boardCards == 4 ? 946 : 903;
        // Two seats judge the same board, one after the other.
        for (auto from : {deck.begin(), deck.end() - 4}) {
            const CardList hole = cardList(std::vector<CardCode>(from, from + 4));
            for (int16_t high : {1, 0}) {
                const Strength s = strength(hole, board, high);
                EXPECT_EQ(s.better + s.equal + s.worse, holdings);
                EXPECT_EQ(s, referenceStrength(hole, board, high)) << deal << " high " << high;
            }
        }
    }
}

TEST(OmahaAnalysisTest, LowsThatDoNotQualifyTieEachOther) {
    // No low for anyone on this board: every holding ties.
    EXPECT_EQ(strength(cardList("As 2h 3d 4c"), cardList("Ks Qh Jd"), 0), (Strength{0, 990, 0}));
    // The seat holds no low ranks; every holding of two distinct low ranks not on the board beats it.
    const Strength s = strength(cardList("Ks Kh Qd Qc"), cardList("As 2h 3d Tc"), 0);
    EXPECT_GT(s.better, 0);
    EXPECT_EQ(s.worse, 0);
    // The nut low is beaten by nothing.
    EXPECT_EQ(strength(cardList("4s 5h Kd Kc"), cardList("As 2h 3d Tc 9c"), 0).better, 0);
}

struct Outs {
    int32_t n[OMAHA_OUTS];
};

Outs outs(const char* hole, const char* board) {
    Outs o;
    omahaOuts(cardList(hole), cardList(board), o.n);
    return o;
}

TEST(OmahaAnalysisTest, OutsOnTheRiverCountTheBoardOnce) {
    const struct {
        const char *hole, *board;
        OmahaOut quads, fullHouse, flush, straight;
    } cases[] = {
        {"As Qh 3d 4c", "Ks Kh Kd 7s 2d", OUT_QUADS_THREAT, OUT_FULL_HOUSE_THREAT, OUT_NO_FLUSH,
         OUT_NO_STRAIGHT},
        // Four kings made with a king in the hole, but no full house: that needs a pair beside it.
        {"Kc Qh 3d 4c", "Ks Kh Kd 7s 2d", OUT_QUADS_MADE, OUT_FULL_HOUSE_THREAT, OUT_NO_FLUSH,
         OUT_NO_STRAIGHT},
        {"7c 7h 3d 4c", "7s 7d Kh Qs 2c", OUT_QUADS_MADE, OUT_FULL_HOUSE_THREAT, OUT_NO_FLUSH,
         OUT_NO_STRAIGHT},
        // Sevens full of deuces; kings full of sevens was possible.
        {"7c 2h 3d 4c", "7s 7d Kh Ks 2c", OUT_NO_QUADS, OUT_LESSER_FULL_HOUSE, OUT_NO_FLUSH, OUT_NO_STRAIGHT},
        // Kings full of sevens need a king and a seven in the hole; with K 2 the seat has kings full of
        // deuces.
        {"Kd 7h 3c 4c", "Ks Kh 7s 7c 2d", OUT_NO_QUADS, OUT_BEST_FULL_HOUSE, OUT_NO_FLUSH, OUT_NO_STRAIGHT},
        {"Kd 2h 3c 4c", "Ks Kh 7s 7c 2d", OUT_NO_QUADS, OUT_LESSER_FULL_HOUSE, OUT_NO_FLUSH, OUT_NO_STRAIGHT},
        {"Qd Qh Jc Jd", "Ks Kh 7s 7c 2d", OUT_NO_QUADS, OUT_FULL_HOUSE_THREAT, OUT_NO_FLUSH, OUT_NO_STRAIGHT},
        // Three hearts on the board and one heart in the hole; then two, with and without the ace.
        {"Ah Kc 3d 4c", "2h 7h 9h Kd Ks", OUT_NO_QUADS, OUT_FULL_HOUSE_THREAT, OUT_FLUSH_THREAT,
         OUT_NO_STRAIGHT},
        {"Ah 3h 3d 4c", "2h 7h 9h Kd Ks", OUT_NO_QUADS, OUT_FULL_HOUSE_THREAT, OUT_NUT_FLUSH,
         OUT_NO_STRAIGHT},
        {"Kh 3h 3d 4c", "2h 7h 9h Kd Ks", OUT_NO_QUADS, OUT_FULL_HOUSE_THREAT, OUT_LESSER_FLUSH,
         OUT_NO_STRAIGHT},
        // Ace to ten on the board: the nut card of the suit is the nine.
        {"9h 2h 3d 4c", "Ah Kh Qh Jh Th", OUT_NO_QUADS, OUT_NO_FULL_HOUSE, OUT_NUT_FLUSH,
         OUT_STRAIGHT_THREAT},
        {"Qs Kd 4h 5h", "9h Tc Jd 2s 3c", OUT_NO_QUADS, OUT_NO_FULL_HOUSE, OUT_NO_FLUSH, OUT_BEST_STRAIGHT},
        {"8s 7d 4h Kh", "9h Tc Jd 2s 3c", OUT_NO_QUADS, OUT_NO_FULL_HOUSE, OUT_NO_FLUSH, OUT_LESSER_STRAIGHT},
        {"As Ad 4h 6h", "9h Tc Jd 2s 3c", OUT_NO_QUADS, OUT_NO_FULL_HOUSE, OUT_NO_FLUSH, OUT_STRAIGHT_THREAT},
        // The wheel, the ace below the deuce; the six-high straight was possible.
        {"As 4d Kh Kc", "2h 3c 5d 9s Jc", OUT_NO_QUADS, OUT_NO_FULL_HOUSE, OUT_NO_FLUSH, OUT_LESSER_STRAIGHT},
        // No window holds three board ranks.
        {"As Qh 3d 4c", "Ks 9h 5d 2c 2h", OUT_NO_QUADS, OUT_FULL_HOUSE_THREAT, OUT_NO_FLUSH, OUT_NO_STRAIGHT},
    };
    for (const auto& c : cases) {
        const Outs o = outs(c.hole, c.board);
        Outs expected{};
        expected.n[c.quads] = expected.n[c.fullHouse] = expected.n[c.flush] = expected.n[c.straight] = 1;
        EXPECT_EQ(std::vector<int32_t>(o.n, o.n + OMAHA_OUTS),
                  std::vector<int32_t>(expected.n, expected.n + OMAHA_OUTS))
            << c.hole << " / " << c.board;
    }
}

TEST(OmahaAnalysisTest, OutsWeighEveryOutcomeByItsCards) {
    // Turn: one card of 44 to come. Kings and queens pair the seat's straight cards and let a hand
    // with A-K make the ace-high straight; every other card leaves the king-high straight the best.
    Outs o = outs("Qs Kd 4h 5h", "9h Tc Jd 2s");
    EXPECT_EQ(o.n[OUT_BEST_STRAIGHT], 38);
    EXPECT_EQ(o.n[OUT_LESSER_STRAIGHT], 6);
    // Flop: with a pair to come a straight counts as made from two hole ranks in the window. The seat's
    // 9 and T: every pair below the queen (41 outcomes) leaves king-high the best window; pairs of
    // aces, kings or queens (18) make an ace-high window possible; K-Q, Q-8 and 8-7 (48) fill a
    // lesser window.
    o = outs("9s Ts 2c 3d", "9h Tc Jd");
    EXPECT_EQ(o.n[OUT_BEST_STRAIGHT], 41);
    EXPECT_EQ(o.n[OUT_LESSER_STRAIGHT], 18 + 48);
    // Flop: two of 45 to come. One more heart gives the seat the nut flush (the ace), two clubs a
    // flush it cannot make; 9 hearts and 12 clubs are unseen.
    o = outs("Ah Kh 5s 6d", "2h 7h 9c");
    EXPECT_EQ(o.n[OUT_NUT_FLUSH], 990 - 630);
    EXPECT_EQ(o.n[OUT_FLUSH_THREAT], 66);
    EXPECT_EQ(o.n[OUT_LESSER_FLUSH], 0);
    EXPECT_EQ(o.n[OUT_NO_FLUSH], 630 - 66);
    // Flop: the last king makes the seat's quads with either of the 44 other cards; two nines or
    // two deuces put trips on the board.
    o = outs("Ks Kh 5c 6d", "Kd 9c 2h");
    EXPECT_EQ(o.n[OUT_QUADS_MADE], 44);
    EXPECT_EQ(o.n[OUT_QUADS_THREAT], 6);
    EXPECT_EQ(o.n[OUT_NO_QUADS], 940);

    // Each group shares every outcome: 990 on the flop, 44 on the turn.
    std::mt19937 rng(3213u);
    std::vector<CardCode> deck = fullDeck();
    for (int deal = 0; deal < 40; ++deal) {
        std::shuffle(deck.begin(), deck.end(), rng);
        const int boardCards = 3 + deal % 2;
        const CardList hole = cardList(std::vector<CardCode>(deck.begin(), deck.begin() + 4));
        const CardList board =
            cardList(std::vector<CardCode>(deck.begin() + 4, deck.begin() + 4 + boardCards));
        int32_t n[OMAHA_OUTS];
        omahaOuts(hole, board, n);
        const int32_t outcomes = boardCards == 3 ? 990 : 44;
        EXPECT_EQ(n[0] + n[1] + n[2], outcomes);
        EXPECT_EQ(n[3] + n[4] + n[5] + n[6], outcomes);
        EXPECT_EQ(n[7] + n[8] + n[9] + n[10], outcomes);
        EXPECT_EQ(n[11] + n[12] + n[13] + n[14], outcomes);
    }
    // Before the flop there is nothing to count.
    o = outs("As Ks Qs Js", "");
    EXPECT_EQ(std::count(o.n, o.n + OMAHA_OUTS, 0), OMAHA_OUTS);
}

TEST(OmahaAnalysisTest, HiLoOutsCountTheLowsOfTheSameOutcomes) {
    const struct {
        const char *hole, *board;
        OmahaLowOut low;
    } river[] = {
        {"4s 5d Kh Kc", "As 2h 3d Kd Qc", OUT_BEST_LOW},
        {"3s 8d Kh Kc", "As 2h 6d 7c Kd", OUT_LESSER_LOW}, // the best low takes the 3 and the 4
        {"4s Kd Kh Kc", "As 2h 3d Qd Qc", OUT_LOW_THREAT}, // one low rank in the hole
        {"9s Td Jh Qc", "As 2h 3d Kd Qd", OUT_LOW_THREAT},
        {"As 2d Kh Kc", "Ks Qh 9d 2c 3h", OUT_NO_LOW}, // two low ranks on the board
    };
    for (const auto& c : river) {
        int32_t low[OMAHA_LOW_OUTS], high[OMAHA_OUTS], plain[OMAHA_OUTS];
        omahaHiLoOuts(cardList(c.hole), cardList(c.board), low, high);
        omahaOuts(cardList(c.hole), cardList(c.board), plain);
        std::vector<int32_t> expected(OMAHA_LOW_OUTS, 0);
        expected[static_cast<size_t>(c.low)] = 1;
        EXPECT_EQ(std::vector<int32_t>(low, low + OMAHA_LOW_OUTS), expected) << c.hole << " / " << c.board;
        EXPECT_TRUE(std::equal(high, high + OMAHA_OUTS, plain));
    }

    // The flop A 2 K with the seat's 3 4, two of 45 cards to come: no new low rank (23 cards are
    // aces, deuces or above the eight) is no low; a 3 or 4 without a card from 5 to 8 leaves four low
    // ranks in all; any card from 5 to 8 gives a low whose hole ranks are the seat's 3 and 4.
    int32_t low[OMAHA_LOW_OUTS], high[OMAHA_OUTS];
    omahaHiLoOuts(cardList("3s 4d Kh Qc"), cardList("As 2h Kd"), low, high);
    EXPECT_EQ(std::vector<int32_t>(low, low + OMAHA_LOW_OUTS), (std::vector<int32_t>{253, 584, 0, 153}));
}

} // namespace
