#pragma once

#include "cards/HandValue.h"
#include "opponents/CategoryFrequencies.h"

#include <cstdint>
#include <initializer_list>

// How the Cincinnati and Criss Cross players place their best high hand among all the hands an
// opponent could make: the hand's category picks a column of a final-category row, and a weight
// (the share of the hands of that category it beats) places it within the column. The weights are
// rules of thumb on the hand's ranks against what the board shows. Pure functions.

// The column of a high hand's category: high card 0, pair 1, two pair 2, three of a kind 3,
// straight 4, flush 5, full house 6, four of a kind 7, straight flush 8 (a royal flush too).
enum CategoryIndex : int16_t {
    INDEX_HIGH_CARD = 0,
    INDEX_PAIR = 1,
    INDEX_TWO_PAIR = 2,
    INDEX_THREE_OF_A_KIND = 3,
    INDEX_STRAIGHT = 4,
    INDEX_FLUSH = 5,
    INDEX_FULL_HOUSE = 6,
    INDEX_FOUR_OF_A_KIND = 7,
    INDEX_STRAIGHT_FLUSH = 8,
};
int16_t categoryIndex(HandValue value);

// A weight read by one rank of a hand: the weight of the first rung naming that rank, else other.
struct RankRung {
    uint8_t rank;
    double weight;
};
double rankLadder(HandRank rank, std::initializer_list<RankRung> rungs, double other);

// The weight of best, a high hand of the given round (board cards turned), against the value of the
// board's cards (Cincinnati: the turned board; Criss Cross: the better of the two lines) for every
// category but the straights and the flush, which each game judges its own way: -0.02 for those.
double boardCategoryWeight(HandValue best, HandValue board, int16_t round);
// A flush's ladder headed by a rank: 1 for that rank, 0.7 and 0.4 for the next two down, else 0.2.
double flushLadder(HandRank top, uint8_t head);
// A straight's weight by its top card, before the game's discount for straights the board allows.
double straightTopWeight(HandRank top);

// The share of a row's final hands that a hand of category index k and weight w beats: every hand
// of a lower category and the weighted part, in whole hands, of its own.
double categoryStanding(const int32_t (&row)[CATEGORY_INDEXES], int16_t k, double w);
