#include "opponents/CategoryFrequencies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

// The frequency tables are exact counts over one deck, so they are counted here afresh. Counting
// 133 million seven-card hands one by one is too slow for a test: the hands are counted by rank
// pattern (the category of a hand without five cards of a suit depends on its ranks alone), and
// only the hands that hold a flush are walked card by card to move them to their flush category.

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

// The five-rank windows of a straight, the ace counting low and high, as 13-bit rank masks.
std::vector<uint16_t> straightWindows() {
    std::vector<uint16_t> windows{static_cast<uint16_t>(1u << ACE | 0xF)};
    for (int low = 0; low + 4 <= ACE; ++low)
        windows.push_back(static_cast<uint16_t>(0x1F << low));
    return windows;
}

const std::vector<uint16_t> WINDOWS = straightWindows();

int bits(uint32_t mask) {
    return __builtin_popcount(mask);
}

// The best category without regard to suits, with wild cards standing for any card.
Category rankCategory(const int counts[RANKS], int wild) {
    int first = 0, second = 0;
    uint16_t present = 0;
    for (int r = 0; r < RANKS; ++r) {
        if (counts[r] > 0)
            present = static_cast<uint16_t>(present | 1u << r);
        if (counts[r] > first) {
            second = first;
            first = counts[r];
        } else if (counts[r] > second) {
            second = counts[r];
        }
    }
    auto shortOf = [](int have, int need) { return have >= need ? 0 : need - have; };
    if (first + wild >= 5)
        return FIVE_OF_A_KIND;
    if (first + wild >= 4)
        return QUADS;
    if (shortOf(first, 3) + shortOf(second, 2) <= wild)
        return FULL_HOUSE;
    for (uint16_t window : WINDOWS) {
        if (5 - bits(present & window) <= wild)
            return STRAIGHT;
    }
    if (first + wild >= 3)
        return TRIPS;
    if (shortOf(first, 2) + shortOf(second, 2) <= wild)
        return TWO_PAIR;
    if (first + wild >= 2)
        return PAIR;
    return HIGH_CARD;
}

// The best category of a hand given card by card.
Category handCategory(const int counts[RANKS], const uint16_t suitMasks[SUITS], int wild) {
    Category best = rankCategory(counts, wild);
    for (int s = 0; s < SUITS; ++s) {
        if (bits(suitMasks[s]) + wild < 5)
            continue;
        Category flush = FLUSH;
        for (uint16_t window : WINDOWS) {
            if (5 - bits(suitMasks[s] & window) <= wild)
                flush = STRAIGHT_FLUSH;
        }
        best = std::max(best, flush);
    }
    return best;
}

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

// Every hand of `real` real cards by its rank pattern, weighted by the ways to pick the suits.
template <typename Visit> void forEachRankPattern(const TestDeck& deck, int real, Visit visit) {
    int counts[RANKS] = {};
    auto walk = [&](auto& self, int r, int left, int64_t ways) -> void {
        if (r == RANKS) {
            if (left == 0)
                visit(counts, ways);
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

// Every combination of `take` cards from a list, with rank counts and suit masks kept up to date.
struct CardWalk {
    std::vector<std::pair<int, int>> cards; // (suit, rank)
    int counts[RANKS] = {};
    uint16_t masks[SUITS] = {};

    template <typename Visit> void walk(size_t from, int take, Visit& visit) {
        if (take == 0) {
            visit(counts, masks);
            return;
        }
        for (size_t i = from; i + take <= cards.size(); ++i) {
            auto [s, r] = cards[i];
            ++counts[r];
            masks[s] = static_cast<uint16_t>(masks[s] | 1u << r);
            walk(i + 1, take - 1, visit);
            --counts[r];
            masks[s] = static_cast<uint16_t>(masks[s] & ~(1u << r));
        }
    }
};

// Counts every hand of n cards by its best category.
Counts countCategories(const TestDeck& deck, int n) {
    Counts total{};
    for (int wild = 0; wild <= std::min(n, deck.wildCards); ++wild) {
        const int real = n - wild;
        const int64_t wildWays = choose(deck.wildCards, wild);
        const int flushAt = std::max(5 - wild, 0);

        std::vector<std::pair<int, int>> all;
        for (int s = 0; s < SUITS; ++s)
            for (int r = 0; r < RANKS; ++r)
                if (deck.hasCard[s][r])
                    all.emplace_back(s, r);

        if (real >= 2 * flushAt) {
            // Several suits could make a flush: few real cards, so walk them all.
            CardWalk cards{all};
            auto visit = [&](const int counts[RANKS], const uint16_t masks[SUITS]) {
                total[handCategory(counts, masks, wild)] += wildWays;
            };
            cards.walk(0, real, visit);
            continue;
        }

        forEachRankPattern(deck, real, [&](const int counts[RANKS], int64_t ways) {
            total[rankCategory(counts, wild)] += wildWays * ways;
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
            for (auto [cs, r] : all)
                (cs == s ? flushSuit : others).cards.emplace_back(cs, r);
            for (int k = flushAt; k <= std::min<int>(real, static_cast<int>(flushSuit.cards.size())); ++k) {
                auto inSuit = [&](const int suitCounts[RANKS], const uint16_t suitMasks[SUITS]) {
                    std::copy(suitCounts, suitCounts + RANKS, others.counts);
                    std::copy(suitMasks, suitMasks + SUITS, others.masks);
                    auto rest = [&](const int counts[RANKS], const uint16_t masks[SUITS]) {
                        total[handCategory(counts, masks, wild)] += wildWays * suitWays;
                        total[rankCategory(counts, wild)] -= wildWays * suitWays;
                    };
                    others.walk(0, real - k, rest);
                };
                flushSuit.walk(0, k, inSuit);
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
        forEachRankPattern(fullDeck(), n, [&](const int counts[RANKS], int64_t ways) {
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
