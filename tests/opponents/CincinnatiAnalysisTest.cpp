#include "opponents/CincinnatiAnalysis.h"

#include "cards/HandEvaluator.h"
#include "opponents/CategoryFrequencies.h"
#include "opponents/HandAnalysis.h"
#include "support/CardText.h"
#include "support/FullDeck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace {

std::vector<CardCode> unseenBy(const CardList& cards) {
    std::vector<CardCode> unseen;
    for (CardCode card : fullDeck())
        if (!cards.contains(card))
            unseen.push_back(card);
    return unseen;
}

// Bit r for every rank r among the cards, the ace at 14 and at 1.
uint16_t rankBits(CardCode card) {
    const int rank = card.rank().highRank();
    return static_cast<uint16_t>(1 << rank | (rank == RANK_ACE ? 2 : 0));
}

bool straightIn(uint16_t bits) {
    for (int top = 14; top >= 5; --top)
        if ((bits >> (top - 4) & 0x1F) == 0x1F)
            return true;
    return false;
}

// Every set of n unseen cards of n different ranks that makes a straight with the cards, counted
// card by card.
int32_t straightsByHand(const CardList& cards, int n) {
    const std::vector<CardCode> unseen = unseenBy(cards);
    uint16_t held = 0;
    for (CardCode card : cards)
        held |= rankBits(card);
    int32_t straights = 0;
    auto walk = [&](auto&& self, int depth, int from, uint16_t bits, uint16_t newRanks) -> void {
        if (depth == n) {
            straights += straightIn(bits);
            return;
        }
        for (int i = from; i < static_cast<int>(unseen.size()); ++i) {
            const auto rank = static_cast<uint16_t>(1 << unseen[i].rank());
            if (newRanks & rank)
                continue;
            self(self, depth + 1, i + 1, static_cast<uint16_t>(bits | rankBits(unseen[i])),
                 static_cast<uint16_t>(newRanks | rank));
        }
    };
    walk(walk, 0, 0, held, 0);
    return straights;
}

// The sets of n distinct ranks to come walked rank by rank, each weighted by its cards left: quick
// enough to compare with the straight draws over thousands of hands.
int32_t straightsByRankSet(const CardList& cards, int n) {
    if (n < 1)
        return 0;
    int left[14] = {};
    for (CardCode card : unseenBy(cards))
        ++left[card.rank().lowRank()];
    uint16_t held = 0;
    for (CardCode card : cards)
        held |= rankBits(card);
    int32_t straights = 0;
    auto walk = [&](auto&& self, int depth, int from, uint16_t bits, int32_t weight) -> void {
        if (depth == n) {
            straights += straightIn(bits) ? weight : 0;
            return;
        }
        for (int r = from; r <= 13; ++r)
            self(self, depth + 1, r + 1, static_cast<uint16_t>(bits | 1 << r | (r == 1 ? 1 << 14 : 0)),
                 weight * left[r]);
    };
    walk(walk, 0, 1, held, 1);
    return straights;
}

TEST(CincinnatiAnalysisTest, StraightDrawsCountTheWaysTheCardsToComeMakeAStraight) {
    const struct {
        const char* cards;
        bool cincinnati;
        int n;
        int32_t expected; // -1: counted card by card
        int16_t longestSuit;
    } cases[] = {
        // One card to come of any rank but the four or nine: four of each left.
        {"5c 6d 7h 8s Kc Qd", false, 1, 8, 2},
        // The wheel's ace counts low: 2-3-4-5 with one card to come takes an ace or a six.
        {"2c 3d 4h 5s Kc Kd", false, 1, 8, 2},
        // A straight held already: every rank of the one card to come counts, each with its cards left.
        {"9c Tc Jc Qc Kc 2d", false, 1, 4 * 13 - 6, 5},
        {"5c 6d 7h 8s", true, 4, -1, 1},
        {"5c 6d 7h 8s 9s", true, 3, -1, 2},
        {"Ac 2c 3d Jh", true, 4, -1, 2},
        {"Ac 2c 3d Jh Qh 4s", true, 2, -1, 2},
        {"Ac Kd Qh Js 7c", false, 2, -1, 2},
        {"Ac 5d 9h", true, 4, -1, 1},
        {"Ah Kh 8c", false, 4, -1, 2},
        {"7d", false, 4, -1, 1},
    };
    for (const auto& c : cases) {
        const CardList cards = cardList(c.cards);
        int32_t straights = -1;
        int16_t suit = -1;
        (c.cincinnati ? cincinnatiStraightDraws : crissCrossStraightDraws)(cards, straights, suit);
        const int32_t expected = c.expected >= 0 ? c.expected : straightsByHand(cards, c.n);
        EXPECT_EQ(straights, expected) << c.cards;
        EXPECT_EQ(suit, c.longestSuit) << c.cards;
    }
    // Nothing comes once the hand is complete.
    int32_t straights = -1;
    int16_t suit;
    cincinnatiStraightDraws(cardList("2c 3c 4c 5c 7d 8d 9d Td"), straights, suit);
    EXPECT_EQ(straights, 0);
    EXPECT_EQ(suit, 4);
}

TEST(CincinnatiAnalysisTest, StraightDrawsOfFourCardsOnlyTakeAFourOrANine) {
    // 5-6-7-8 with four cards to come: the rank sets holding a 4 or a 9, weighted by the cards left
    // (three of 5..8, four of every other rank).
    int32_t expected = 0;
    const int left[13] = {4, 4, 4, 4, 3, 3, 3, 3, 4, 4, 4, 4, 4}; // ace, deuce .. king
    for (int a = 0; a < 13; ++a)
        for (int b = a + 1; b < 13; ++b)
            for (int c = b + 1; c < 13; ++c)
                for (int d = c + 1; d < 13; ++d) {
                    const int ranks[4] = {a, b, c, d};
                    bool completes = false;
                    int32_t weight = 1;
                    for (int r : ranks) {
                        completes = completes || r == 3 || r == 8; // the four and the nine
                        weight *= left[r];
                    }
                    expected += completes ? weight : 0;
                }
    int32_t straights;
    int16_t suit;
    cincinnatiStraightDraws(cardList("5c 6c 7h 8s"), straights, suit);
    EXPECT_EQ(straights, expected);
    EXPECT_EQ(suit, 2);
}

TEST(CincinnatiAnalysisTest, ShapeClassesOfBoards) {
    const struct {
        const char* cards;
        int16_t shape;
    } cases[] = {
        {"", 1},
        {"Ks", 2},
        {"Ks 2h", 3},
        {"Ks 2s", 4},
        {"Ks Kh", 5},
        {"2c 5d 9h", 6},
        {"2c 5c 9h", 7},
        {"2c 5c 9c", 8},
        {"9c 9d 2h", 9},
        {"9c 9d 2d", 10},
        {"9c 9d 9h", 11},
        {"2c 5d 9h Ks", 12},
        {"2c 5c 9h Ks", 13},
        {"2c 5c 9h Kh", 14},
        {"2c 5c 9c Ks", 15},
        {"2c 5c 9c Kc", 16},
        {"7s 7h Kd 2c", 17},
        {"7s 7h Ks 2d", 18},
        {"7s 7h Kd 2d", 19},
        {"Kd 7s 2d 7h", 19},
        {"7s 7h Ks 2h", 20},
        {"7s 7h Kh 2h", 21},
        {"7s 7h 2s 2h", 24},
        {"7s 7h 2c 2h", 23},
        {"7s 7h 2c 2d", 22},
        {"7s 7h 7d 2c", 25},
        {"7s 7h 7d 2d", 26},
        {"7s 7h 7d 7c", 27},
        {"2c 3c 4c 5c 6c", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(crissCrossBoardShapeClass(cardList(c.cards)), c.shape) << c.cards;
}

// Over every board of two, three and four cards: the boards of each shape, as counted by ranks and
// suits; the four-card shapes of each category add up to row 1 of the final-category table, which
// counts every four-card hand by its category.
TEST(CincinnatiAnalysisTest, ShapeClassesOfEveryBoard) {
    const std::vector<CardCode> deck = fullDeck();
    std::map<int16_t, int32_t> boards;
    CardList cards;
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b) {
            cards.clear();
            cards.add(deck[a]);
            cards.add(deck[b]);
            ++boards[crissCrossBoardShapeClass(cards)];
            for (int c = b + 1; c < 52; ++c) {
                cards.add(deck[c]);
                ++boards[crissCrossBoardShapeClass(cards)];
                for (int d = c + 1; d < 52; ++d) {
                    cards.add(deck[d]);
                    ++boards[crissCrossBoardShapeClass(cards)];
                    cards.remove(deck[d]);
                }
                cards.remove(deck[c]);
            }
        }
    // 715 sets of four ranks, 858 of a pair and two singles, 78 of two pairs, 156 of trips and a
    // single: times the suit patterns of each shape.
    const std::map<int16_t, int32_t> expected = {
        {3, 78 * 12},    {4, 78 * 4},    {5, 13 * 6},    {6, 286 * 24},  {7, 286 * 36},
        {8, 286 * 4},    {9, 156 * 12},  {10, 156 * 12}, {11, 13 * 4},   {12, 715 * 24},
        {13, 715 * 144}, {14, 715 * 36}, {15, 715 * 48}, {16, 715 * 4},  {17, 858 * 12},
        {18, 858 * 48},  {19, 858 * 12}, {20, 858 * 12}, {21, 858 * 12}, {22, 78 * 6},
        {23, 78 * 24},   {24, 78 * 6},   {25, 156 * 4},  {26, 156 * 12}, {27, 13},
    };
    EXPECT_EQ(boards, expected);
    auto sum = [&](int16_t from, int16_t to) {
        int32_t n = 0;
        for (int16_t shape = from; shape <= to; ++shape)
            n += boards[shape];
        return n;
    };
    const int32_t(&fourCards)[CATEGORY_INDEXES] = finalCategoryCounts[0];
    EXPECT_EQ(sum(12, 16), fourCards[0]);
    EXPECT_EQ(sum(17, 21), fourCards[1]);
    EXPECT_EQ(sum(22, 24), fourCards[2]);
    EXPECT_EQ(sum(25, 26), fourCards[3]);
    EXPECT_EQ(sum(27, 27), fourCards[7]);
}

TEST(CincinnatiAnalysisTest, LowPotentialCountsEveryCompletionByItsLow) {
    const struct {
        const char* cards;
        int16_t expected[CRISS_CROSS_LOW_COUNTERS]; // tops 5 .. king, no low
    } cases[] = {
        // A made wheel stays a wheel: all C(47, 2) completions.
        {"Ac 2d 3h 4s 5c", {1081, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Seven cards count once: four distinct ranks make no low.
        {"Ac Ad 2c 2d 3c 3d 4h", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"Ac 2d 3h 4s 5c Kh Kd", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Six cards, one to come: the king already makes a king-low, which only a five to a queen
        // lowers.
        {"Ac 2d 3h 4s Kh Kd", {4, 4, 4, 4, 4, 4, 4, 4, 14, 0}},
        // Three distinct ranks and one card to come: never five ranks.
        {"Ac Ad 2c 2d 3h 3s", {0, 0, 0, 0, 0, 0, 0, 0, 0, 46}},
    };
    for (const auto& c : cases) {
        int16_t counters[CRISS_CROSS_LOW_COUNTERS];
        crissCrossLowPotential(cardList(c.cards), counters);
        EXPECT_EQ(std::vector<int16_t>(counters, counters + 10),
                  std::vector<int16_t>(c.expected, c.expected + 10))
            << c.cards;
    }
}

TEST(CincinnatiAnalysisTest, LowPotentialAgreesWithTheLowOfEveryFinalHand) {
    for (const char* text : {"Ac 7d 9h Kc", "2c 3c Qd Qh 8s", "Ah 5h 6h 7h Th"}) {
        const CardList cards = cardList(text);
        const std::vector<CardCode> unseen = unseenBy(cards);
        int32_t expected[CRISS_CROSS_LOW_COUNTERS] = {};
        for (size_t i = 0; i < unseen.size(); ++i)
            for (size_t j = i + 1; j < unseen.size(); ++j) {
                CardList all(cards);
                all.add(unseen[i]);
                all.add(unseen[j]);
                const HandValue low = lowHandValue(all);
                ++expected[low.category() == HAND_HIGH_CARD ? low.topRank() - RANK_FIVE : 9];
            }
        int16_t counters[CRISS_CROSS_LOW_COUNTERS];
        crissCrossLowPotential(cards, counters);
        int32_t total = 0;
        for (int k = 0; k < CRISS_CROSS_LOW_COUNTERS; ++k) {
            EXPECT_EQ(counters[k], expected[k]) << text << " counter " << k;
            total += counters[k];
        }
        EXPECT_EQ(total, static_cast<int32_t>(unseen.size() * (unseen.size() - 1) / 2)) << text;
    }
}

int32_t choose4(int n) {
    return n < 4 ? 0 : n * (n - 1) * (n - 2) * (n - 3) / 24;
}

// The cards outside the seat's and both lines', the shared centre once.
std::vector<CardCode> unseenByAll(const CardList& known, const CardList& shown, const CardList& otherKnown) {
    CardList all(known);
    for (const CardList* list : {&shown, &otherKnown})
        for (CardCode card : *list)
            if (!all.contains(card))
                all.add(card);
    return unseenBy(all);
}

// The low of the five lowest ranks flagged (1 the ace .. 13 the king), or the value that loses to
// every five-rank low.
HandValue lowOfFlaggedRanks(const bool rank[14]) {
    uint8_t low[5];
    int found = 0;
    for (int r = 1; r <= 13 && found < 5; ++r)
        if (rank[r])
            low[found++] = static_cast<uint8_t>(r);
    return found == 5 ? HandValue::make(HAND_HIGH_CARD, low[4], low[3], low[2], low[1], low[0])
                      : HandValue::make(HAND_HIGH_CARD, RANK_ACE);
}

// The opponent's four hidden cards walked card by card: his low with the shown cards against the
// two references.
void lowOddsByHand(const CardList& known, HandValue first, HandValue second, const CardList& shown,
                   const CardList& otherKnown, int32_t counters[6]) {
    std::fill_n(counters, 6, 0);
    const std::vector<CardCode> unseen = unseenByAll(known, shown, otherKnown);
    const int u = static_cast<int>(unseen.size());
    for (int a = 0; a < u; ++a)
        for (int b = a + 1; b < u; ++b)
            for (int c = b + 1; c < u; ++c)
                for (int d = c + 1; d < u; ++d) {
                    bool rank[14] = {};
                    for (CardCode card : shown)
                        rank[card.rank().lowRank()] = true;
                    for (int i : {a, b, c, d})
                        rank[unseen[i].rank().lowRank()] = true;
                    const HandValue his = lowOfFlaggedRanks(rank);
                    ++counters[his < first ? 0 : his == first ? 1 : 2];
                    ++counters[his < second ? 3 : his == second ? 4 : 5];
                }
}

TEST(CincinnatiAnalysisTest, LowOddsWeighTheOpponentsHiddenRanksAsTheCardsLeftAllow) {
    const HandValue eightLow = HandValue::make(HAND_HIGH_CARD, 8, 5, 4, 2, 1);
    const HandValue wheel = HandValue::make(HAND_HIGH_CARD, 5, 4, 3, 2, 1);
    const HandValue pairLow = HandValue::make(HAND_PAIR, 3, 7, 5, 2);
    const struct {
        const char *known, *shown, *other;
        HandValue first, second;
        int unseen; // cards outside all three lists
    } cases[] = {
        // One line card turned, the other line empty.
        {"Ac 2d 5h 8s", "4c", "", eightLow, eightLow, 47},
        // Every card turned: the centre (Jd) in both lines counts once.
        {"Ac 2d 5h Kc", "3s 7h Jd", "9c 4d Jd", eightLow, pairLow, 43},
        // A rank the seat and the lines hold four times is out of the opponent's reach.
        {"5c 5d 5h 2c", "5s 3d Qd", "Kh 8d Qd", wheel, eightLow, 43},
    };
    for (const auto& c : cases) {
        int32_t counters[6], expected[6];
        crissCrossLowOdds(cardList(c.known), c.first, c.second, cardList(c.shown), cardList(c.other),
                          counters);
        lowOddsByHand(cardList(c.known), c.first, c.second, cardList(c.shown), cardList(c.other), expected);
        EXPECT_EQ(std::vector<int32_t>(counters, counters + 6), std::vector<int32_t>(expected, expected + 6))
            << c.known << " / " << c.shown;
        // Each reference sees every holding of the cards left once.
        EXPECT_EQ(counters[0] + counters[1] + counters[2], choose4(c.unseen)) << c.known;
        EXPECT_EQ(counters[3] + counters[4] + counters[5], choose4(c.unseen)) << c.known;
    }
}

TEST(CincinnatiAnalysisTest, LowOddsAgainstAShownWheelDependOnTheFirstReferenceAlone) {
    // A line holding A-2-3-4-5 gives the opponent the wheel whatever he holds.
    const CardList known = cardList("Kc Kd Qh Js");
    const CardList shown = cardList("Ac 2d 3h 4s 5c");
    const int32_t all = choose4(52 - 9);
    const struct {
        HandValue first;
        int slot;
    } cases[] = {
        {HandValue::make(HAND_HIGH_CARD, 5, 4, 3, 2, 1), 1},
        {HandValue::make(HAND_HIGH_CARD, 6, 4, 3, 2, 1), 0},
        {HandValue::make(HAND_PAIR, 2, 5, 4, 3), 0},
    };
    for (const auto& c : cases) {
        int32_t counters[6];
        crissCrossLowOdds(known, c.first, c.first, shown, CardList(), counters);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(counters[k], k == c.slot ? all : 0) << c.slot << " " << k;
    }
}

// The opponent's hidden ranks walked multiset by multiset, each weighed as it comes: quick enough to
// compare with crissCrossLowOdds over thousands of situations.
void lowOddsByMultiset(const CardList& known, HandValue first, HandValue second, const CardList& shown,
                       const CardList& otherKnown, int32_t counters[6]) {
    std::fill_n(counters, 6, 0);
    int left[14] = {};
    for (CardCode card : unseenByAll(known, shown, otherKnown))
        ++left[card.rank().lowRank()];
    const int choose[5][5] = {{1}, {1, 1}, {1, 2, 1}, {1, 3, 3, 1}, {1, 4, 6, 4, 1}};
    for (int a = 1; a <= 13; ++a)
        for (int b = a; b <= 13; ++b)
            for (int c = b; c <= 13; ++c)
                for (int d = c; d <= 13; ++d) {
                    int taken[14] = {};
                    for (int r : {a, b, c, d})
                        ++taken[r];
                    int32_t weight = 1;
                    bool rank[14] = {};
                    for (CardCode card : shown)
                        rank[card.rank().lowRank()] = true;
                    for (int r = 1; r <= 13; ++r)
                        if (taken[r]) {
                            weight *= taken[r] <= left[r] ? choose[left[r]][taken[r]] : 0;
                            rank[r] = true;
                        }
                    const HandValue his = lowOfFlaggedRanks(rank);
                    counters[his < first ? 0 : his == first ? 1 : 2] += weight;
                    counters[his < second ? 3 : his == second ? 4 : 5] += weight;
                }
}

// Criss Cross situations as the rating meets them: four cards of the seat's, a column and a row of
// 0 to 3 turned cards sharing the centre once both are full, the references the lows of the lines.
TEST(CincinnatiAnalysisTest, LowsAndStraightDrawsAgreeWithTheWalksOverRandomDeals) {
    std::mt19937 rng(1357);
    std::vector<CardCode> deck = fullDeck();
    for (int deal = 0; deal < 3000; ++deal) {
        std::shuffle(deck.begin(), deck.end(), rng);
        const int turned = deal % 6;
        const CardList hand = cardList(std::vector<CardCode>(deck.begin(), deck.begin() + 4));
        CardList column, row;
        for (int i = 0; i < std::min(turned, 2); ++i)
            column.add(deck[4 + i]);
        for (int i = 0; i < std::min(std::max(turned - 2, 0), 2); ++i)
            row.add(deck[6 + i]);
        if (turned == 5) {
            column.add(deck[8]);
            row.add(deck[8]);
        }
        CardList withColumn(hand), withRow(hand);
        withColumn.appendAll(column);
        withRow.appendAll(row);
        const HandValue first = lowHandValue(withColumn), second = lowHandValue(withRow);
        int32_t counters[6], expected[6];
        crissCrossLowOdds(hand, first, second, column, row, counters);
        lowOddsByMultiset(hand, first, second, column, row, expected);
        ASSERT_EQ(std::vector<int32_t>(counters, counters + 6), std::vector<int32_t>(expected, expected + 6))
            << "deal " << deal;

        const CardList& line = deal % 2 ? withRow : withColumn;
        const std::vector<CardCode> unseen = unseenBy(line);
        const int toCome = line.count <= 5 ? 2 : line.count == 6 ? 1 : 0;
        int16_t potential[CRISS_CROSS_LOW_COUNTERS], walked[CRISS_CROSS_LOW_COUNTERS] = {};
        auto countLow = [&](CardList all) {
            const HandValue low = lowHandValue(all);
            ++walked[low.category() == HAND_HIGH_CARD ? low.topRank() - RANK_FIVE : 9];
        };
        if (toCome == 0)
            countLow(line);
        for (size_t i = 0; toCome > 0 && i < unseen.size(); ++i) {
            for (size_t j = i + 1; toCome == 2 && j < unseen.size(); ++j) {
                CardList all(line);
                all.add(unseen[i]);
                all.add(unseen[j]);
                countLow(all);
            }
            if (toCome == 1) {
                CardList all(line);
                all.add(unseen[i]);
                countLow(all);
            }
        }
        crissCrossLowPotential(line, potential);
        ASSERT_EQ(std::vector<int16_t>(potential, potential + 10), std::vector<int16_t>(walked, walked + 10))
            << "deal " << deal;

        int32_t straights;
        int16_t suit;
        crissCrossStraightDraws(line, straights, suit);
        ASSERT_EQ(straights, straightsByRankSet(line, std::min(7 - line.count, 4))) << "deal " << deal;
        const CardList& lines = deal % 3 ? column : row;
        cincinnatiStraightDraws(lines, straights, suit);
        ASSERT_EQ(straights, straightsByRankSet(lines, std::min(8 - lines.count, 4))) << "deal " << deal;
    }
}

} // namespace
