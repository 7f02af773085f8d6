#pragma once

#include "cards/EvaluatorTables.h"

#include <cstdint>

// The perfect hash of rank multisets that the evaluator's tables are laid out by, shared by the
// evaluator and the build-time generator of its row offsets (cards/generator/).
namespace evaluator_rows {

constexpr int MAX_PER_RANK = 4;
// The smallest increasing weights, found by a greedy search, under which no two rank multisets
// of at most seven cards, four of a rank at most, have the same sum (the build checks it).
constexpr uint32_t RANK_WEIGHTS[13] = {1,     5,      24,     112,    521,     2247,   9244,
                                       30823, 103066, 250154, 667453, 1526359, 3453520};
constexpr int ROW_SHIFT = 9;
constexpr uint32_t ROW_SLOTS = 1u << ROW_SHIFT;
// Rows up to the largest sum any seven cards reach, repeated ones included.
constexpr uint32_t ROWS = ((TABLE_MAX_CARDS * RANK_WEIGHTS[12]) >> ROW_SHIFT) + 1;
// Slots of each value table: the packing of the rows uses about 129,200 and a last row reaches
// ROW_SLOTS beyond its offset; the build checks that they fit.
constexpr uint32_t SLOTS = 1u << 17;

// Hands of five, six or seven cards without wild cards, the ones the enumerations ask for, have a
// hash and a value table of their own per number of cards: only those multisets fill it, so it is
// packed tight enough to stay in the second-level cache (the seven cards' in 350 KB, the five
// cards' in 45 KB), where the table of every multiset and wild card does not.
constexpr int FIRST_SIZED = 5;
constexpr int SIZED = 3;
// Wider rows than the table of every multiset: their offsets (34 to 47 KB) stay in the first-level
// cache, and rows of one size of hand pack about as tight either way.
constexpr int SIZED_ROW_SHIFT = 11;
constexpr uint32_t SIZED_ROW_SLOTS = 1u << SIZED_ROW_SHIFT;
// Rows up to the largest sum the cards reach, repeated ones included.
constexpr uint32_t sizedRows(int cards) {
    return ((static_cast<uint32_t>(cards) * RANK_WEIGHTS[12]) >> SIZED_ROW_SHIFT) + 1;
}
// Slots of each: the packing uses about 9,000, 28,500 and 87,000; the build checks that they fit.
constexpr uint32_t SIZED_SLOTS[SIZED] = {11 << 10, 31 << 10, 88 << 10};

// Multisets of up to TABLE_MAX_CARDS cards over the 13 ranks, at most MAX_PER_RANK of each.
constexpr int multisetCount() {
    // ways[s]: multisets of exactly s cards over the ranks seen so far.
    int ways[TABLE_MAX_CARDS + 1] = {1};
    for (int r = 0; r < 13; ++r)
        for (int s = TABLE_MAX_CARDS; s >= 0; --s) {
            int total = 0;
            for (int c = 0; c <= MAX_PER_RANK && c <= s; ++c)
                total += ways[s - c];
            ways[s] = total;
        }
    int total = 0;
    for (int s = 0; s <= TABLE_MAX_CARDS; ++s)
        total += ways[s];
    return total;
}

constexpr int MULTISETS = multisetCount();

// Rank counts of one multiset over the 13 rank codes.
struct RankCounts {
    uint8_t count[13] = {};
    int size = 0;
};

inline uint64_t sumOf(const RankCounts& m) {
    uint64_t sum = 0;
    for (int r = 0; r < 13; ++r)
        sum += m.count[r] * RANK_WEIGHTS[r];
    return sum;
}

// Calls visit for every multiset of the ranks first..first+ranks-1 of exactly `size` cards.
template <typename Visit> void forEachMultiset(RankCounts& m, int first, int ranks, int size, Visit&& visit) {
    if (ranks == 0) {
        if (size == 0)
            visit(m);
        return;
    }
    for (int c = 0; c <= MAX_PER_RANK && c <= size; ++c) {
        m.count[first] = static_cast<uint8_t>(c);
        m.size += c;
        forEachMultiset(m, first + 1, ranks - 1, size - c, visit);
        m.size -= c;
    }
    m.count[first] = 0;
}

} // namespace evaluator_rows
