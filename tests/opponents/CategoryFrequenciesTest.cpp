#include "opponents/CategoryFrequencies.h"

#include "cards/HandEvaluator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

// The frequency tables are exact counts over one deck, so they are counted here afresh with the
// hand evaluator. Evaluating 133 million seven-card hands one by one is too slow for a test: a hand
// without enough cards of one suit for a flush has the category of its ranks alone, so those hands
// are counted by rank pattern (one evaluation of a hand of that pattern, weighted by the ways to
// pick its suits), and only the hands that can hold a flush are walked card by card to move them
// from the category of their ranks to their own.

namespace {

constexpr int RANKS = 13; // deuce .. ace
constexpr int SUITS = 4;
constexpr int ACE = 12;

// Category indexes, weakest first; five of a kind above the nine of the board tables.
enum Category {
    HIGH_CARD,
    PAIR,
    TWO_PAIR,
    TRIPS,
    STRAIGHT,
    FLUSH,
    FULL_HOUSE,
    QUADS,
    STRAIGHT_FLUSH,
    FIVE_OF_A_KIND
};
constexpr int CATEGORIES = 10;

using Counts = std::array<int64_t, CATEGORIES>;

int64_t choose(int n, int k) {
    if (k < 0 || k > n)
        return 0;
    int64_t result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

const uint8_t SUIT_OF[SUITS] = {SUIT_CLUBS, SUIT_DIAMONDS, SUIT_HEARTS, SUIT_SPADES};

// The evaluator's best high hand (ace high or low, straights and flushes) as a category index.
Category categoryOf(const CardCode* cards, int count) {
    switch (evaluateCards(cards, count, 1, 1, 1, 1).category()) {
    case HAND_HIGH_CARD:
        return HIGH_CARD;
    case HAND_PAIR:
        return PAIR;
    case HAND_TWO_PAIR:
        return TWO_PAIR;
    case HAND_THREE_OF_A_KIND:
        return TRIPS;
    case HAND_STRAIGHT:
        return STRAIGHT;
    case HAND_FLUSH:
        return FLUSH;
    case HAND_FULL_HOUSE:
        return FULL_HOUSE;
    case HAND_FOUR_OF_A_KIND:
        return QUADS;
    case HAND_STRAIGHT_FLUSH:
        return STRAIGHT_FLUSH;
    case HAND_FIVE_OF_A_KIND:
        return FIVE_OF_A_KIND;
    default:
        ADD_FAILURE() << "a category the standard rules never give";
        return HIGH_CARD;
    }
}

// A hand being built: its real cards followed by its wild cards.
struct Hand {
    CardCode cards[8];
    int real = 0;
    int wild = 0;

    Category category() {
        for (int i = 0; i < wild; ++i)
            cards[real + i] = CardCode(CARD_WILD);
        return categoryOf(cards, real + wild);
    }
};

// A deck of real cards (some ranks or cards may be missing) and a number of wild cards.
struct TestDeck {
    bool hasCard[SUITS][RANKS];
    int wildCards = 0;

    int ofRank(int r) const {
        int n = 0;
        for (int s = 0; s < SUITS; ++s)
            n += hasCard[s][r];
        return n;
    }
    int realCards() const {
        int n = 0;
        for (int r = 0; r < RANKS; ++r)
            n += ofRank(r);
        return n;
    }
};

TestDeck fullDeck() {
    TestDeck deck;
    std::fill(&deck.hasCard[0][0], &deck.hasCard[0][0] + SUITS * RANKS, true);
    return deck;
}

TestDeck baseballDeck() {
    TestDeck deck = fullDeck();
    for (int s = 0; s < SUITS; ++s)
        deck.hasCard[s][1] = deck.hasCard[s][7] = false; // threes and nines
    deck.wildCards = 8;
    return deck;
}

TestDeck murderDeck() {
    TestDeck deck = fullDeck();
    deck.hasCard[3][10] = false; // the queen of spades
    deck.wildCards = 1;
    return deck;
}

// Every hand of `real` real cards by its rank pattern, weighted by the ways to pick the suits;
// the visit gets one hand of that pattern whose cards spread over the suits as evenly as they can.
template <typename Visit> void forEachRankPattern(const TestDeck& deck, int real, Visit visit) {
    int counts[RANKS] = {};
    auto walk = [&](auto& self, int r, int left, int64_t ways) -> void {
        if (r == RANKS) {
            if (left != 0)
                return;
            Hand hand;
            int perSuit[SUITS] = {};
            for (int rank = 0; rank < RANKS; ++rank) {
                bool used[SUITS] = {};
                for (int c = 0; c < counts[rank]; ++c) {
                    int suit = -1;
                    for (int t = 0; t < SUITS; ++t) {
                        if (deck.hasCard[t][rank] && !used[t] && (suit < 0 || perSuit[t] < perSuit[suit]))
                            suit = t;
                    }
                    used[suit] = true;
                    ++perSuit[suit];
                    hand.cards[hand.real++] =
                        CardCode::compose(RankCode(static_cast<uint8_t>(rank)), SuitCode(SUIT_OF[suit]));
                }
            }
            visit(counts, hand, *std::max_element(perSuit, perSuit + SUITS), ways);
            return;
        }
        for (int c = 0; c <= std::min(left, deck.ofRank(r)); ++c) {
            counts[r] = c;
            self(self, r + 1, left - c, ways * choose(deck.ofRank(r), c));
        }
        counts[r] = 0;
    };
    walk(walk, 0, real, 1);
}

// Every combination of `take` cards from a list, added to a hand.
struct CardWalk {
    std::vector<CardCode> cards;

    template <typename Visit> void walk(size_t from, int take, Hand& hand, Visit& visit) {
        if (take == 0) {
            visit(hand);
            return;
        }
        for (size_t i = from; i + take <= cards.size(); ++i) {
            hand.cards[hand.real++] = cards[i];
            walk(i + 1, take - 1, hand, visit);
            --hand.real;
        }
    }
};

// The category of a hand's ranks alone: that of the same ranks spread over the suits.
Category rankCategory(const Hand& hand) {
    Hand spread;
    int counts[RANKS] = {};
    for (int i = 0; i < hand.real; ++i)
        ++counts[hand.cards[i].value & 0x0F];
    int suit = 0;
    for (int r = 0; r < RANKS; ++r) {
        for (int c = 0; c < counts[r]; ++c)
            spread.cards[spread.real++] =
                CardCode::compose(RankCode(static_cast<uint8_t>(r)), SuitCode(SUIT_OF[suit++ % SUITS]));
    }
    spread.wild = hand.wild;
    return spread.category();
}

// Counts every hand of n cards by its best category.
Counts countCategories(const TestDeck& deck, int n) {
    Counts total{};
    for (int wild = 0; wild <= std::min(n, deck.wildCards); ++wild) {
        const int real = n - wild;
        const int64_t wildWays = choose(deck.wildCards, wild);
        const int flushAt = std::max(5 - wild, 0);

        std::vector<CardCode> all;
        for (int s = 0; s < SUITS; ++s)
            for (int r = 0; r < RANKS; ++r)
                if (deck.hasCard[s][r])
                    all.push_back(CardCode::compose(RankCode(static_cast<uint8_t>(r)), SuitCode(SUIT_OF[s])));

        if (real >= 2 * flushAt || flushAt <= 1) {
            // Several suits could make a flush, or a single card would: few real cards, so walk them all.
            CardWalk cards{all};
            Hand hand;
            hand.wild = wild;
            auto visit = [&](Hand& h) { total[h.category()] += wildWays; };
            cards.walk(0, real, hand, visit);
            continue;
        }

        forEachRankPattern(deck, real, [&](const int*, Hand& hand, int longestSuit, int64_t ways) {
            EXPECT_LT(longestSuit, flushAt);
            hand.wild = wild;
            total[hand.category()] += wildWays * ways;
        });
        // At most one suit can reach a flush: move every such hand from its rank category. Suits
        // holding the same ranks give the same counts, so each such group is walked once.
        for (int s = 0; s < SUITS; ++s) {
            auto sameRanks = [&](int t) {
                return std::equal(deck.hasCard[t], deck.hasCard[t] + RANKS, deck.hasCard[s]);
            };
            bool walkedAlready = false;
            for (int t = 0; t < s; ++t)
                walkedAlready = walkedAlready || sameRanks(t);
            if (walkedAlready)
                continue;
            int64_t suitWays = 0;
            for (int t = 0; t < SUITS; ++t)
                suitWays += sameRanks(t);
            CardWalk flushSuit, others;
            for (CardCode card : all)
                ((card.value & 0xF0) == SUIT_OF[s] ? flushSuit : others).cards.push_back(card);
            for (int k = flushAt; k <= std::min<int>(real, static_cast<int>(flushSuit.cards.size())); ++k) {
                Hand hand;
                hand.wild = wild;
                auto rest = [&](Hand& h) {
                    total[h.category()] += wildWays * suitWays;
                    total[rankCategory(h)] -= wildWays * suitWays;
                };
                auto inSuit = [&](Hand& h) { others.walk(0, real - k, h, rest); };
                flushSuit.walk(0, k, hand, inSuit);
            }
        }
    }
    return total;
}

void expectStudRow(const int32_t row[STUD_HIGH_COLUMNS], const Counts& counted, int n) {
    EXPECT_EQ(row[0], choose(52, n));
    const Category order[7] = {FIVE_OF_A_KIND, STRAIGHT_FLUSH, QUADS, FULL_HOUSE, FLUSH, STRAIGHT, TRIPS};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(row[1 + i], counted[order[i]]) << n << " cards, column " << i + 1;
    int64_t sum = 0;
    for (int64_t c : counted)
        sum += c;
    EXPECT_EQ(sum, choose(52, n));
}

TEST(CategoryFrequenciesTest, StudTablesWithoutWildCards) {
    for (int n = 5; n <= 7; ++n)
        expectStudRow(sevenStudCategoryCounts[n - 5], countCategories(fullDeck(), n), n);
}

TEST(CategoryFrequenciesTest, BaseballTables) {
    for (int n = 5; n <= 7; ++n)
        expectStudRow(baseballCategoryCounts[n - 5], countCategories(baseballDeck(), n), n);
}

TEST(CategoryFrequenciesTest, MurderTables) {
    for (int n = 5; n <= 7; ++n)
        expectStudRow(murderCategoryCounts[n - 5], countCategories(murderDeck(), n), n);
}

TEST(CategoryFrequenciesTest, LowTables) {
    for (int n = 5; n <= 7; ++n) {
        int64_t lows[4] = {};
        forEachRankPattern(fullDeck(), n, [&](const int counts[RANKS], Hand&, int, int64_t ways) {
            // Ranks ace-low: the ace first, then deuce to king; the fifth distinct one tops the low.
            int distinct = 0;
            for (int step = 0; step < RANKS && distinct < 5; ++step) {
                int r = step == 0 ? ACE : step - 1;
                if (counts[r] > 0 && ++distinct == 5 && step >= 4 && step <= 7)
                    lows[step - 4] += ways;
            }
        });
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(sevenStudLowCounts[n - 5][i], lows[i]) << n << " cards, " << i + 5 << "-low";
    }
}

TEST(CategoryFrequenciesTest, BoardRowsOfFourAndFiveCardHands) {
    const Counts four = countCategories(fullDeck(), 4);
    const Counts five = countCategories(fullDeck(), 5);
    for (int j = 0; j < CATEGORY_INDEXES; ++j) {
        EXPECT_EQ(finalCategoryCounts[0][j], four[j]) << "row 1 column " << j;
        EXPECT_EQ(finalCategoryCounts[1][j], five[j]) << "row 2 column " << j;
    }
}

TEST(CategoryFrequenciesTest, CrissCrossRowsAndTheirTotals) {
    const int64_t totals[LINE_SHAPE_CLASSES] = {270725,   2598960,  19805800, 15430100, 17963400, 15043196,
                                                20128220, 22670732, 28815136, 28603260, 11017552};
    for (int c = 0; c < LINE_SHAPE_CLASSES; ++c) {
        int64_t sum = 0;
        for (int j = 0; j < CATEGORY_INDEXES; ++j) {
            EXPECT_EQ(crissCrossCategoryCounts[c][j], finalCategoryCounts[c][j]);
            sum += crissCrossCategoryCounts[c][j];
        }
        EXPECT_EQ(sum, totals[c]) << "class " << c + 1;
    }
    for (int c = 0; c < BOARD_SHAPE_CLASSES; ++c) {
        int64_t sum = 0;
        for (int j = 0; j < CATEGORY_INDEXES; ++j)
            sum += finalCategoryCounts[c][j];
        EXPECT_GT(sum, 0) << "class " << c + 1;
    }
}

TEST(CategoryFrequenciesTest, StreetChoosesTheHandSize) {
    const int16_t rows[] = {0, 0, 0, 0, 1, 2, 2, 2};
    for (int16_t street = 0; street <= 7; ++street)
        EXPECT_EQ(studTableRow(street), rows[street]) << street;
}

} // namespace
