#pragma once

#include <cstdint>

// Fixed tables of how often each final hand category occurs, read by the stud, Cincinnati and
// Criss Cross win estimates. Every number is an exact count over one 52-card deck.

// Stud high tables: one row per hand size (5, 6 and 7 cards); in a row the number of hands, then
// the hands whose best five is five of a kind, a straight flush, four of a kind, a full house, a
// flush, a straight, three of a kind.
constexpr int16_t STUD_TABLE_SIZES = 3;
constexpr int16_t STUD_HIGH_COLUMNS = 8;
constexpr int16_t STUD_LOW_COLUMNS = 4;

// Without wild cards.
extern const int32_t sevenStudCategoryCounts[STUD_TABLE_SIZES][STUD_HIGH_COLUMNS];
// Baseball: the threes and nines wild (eight wild cards).
extern const int32_t baseballCategoryCounts[STUD_TABLE_SIZES][STUD_HIGH_COLUMNS];
// Murder: the queen of spades wild (one wild card).
extern const int32_t murderCategoryCounts[STUD_TABLE_SIZES][STUD_HIGH_COLUMNS];
// The hands whose best low (aces low) is exactly a 5-low, 6-low, 7-low and 8-low.
extern const int32_t sevenStudLowCounts[STUD_TABLE_SIZES][STUD_LOW_COLUMNS];

// The row of a stud table for a street (cards dealt to each player): street 3 counts five-card
// hands, street 4 six-card hands, streets 5 to 7 seven-card hands.
int16_t studTableRow(int16_t street);

// Cincinnati: for each BoardShapeClass 1..27 (row k - 1) the final hands of each category index,
// high card to straight flush. Only the proportions within a row matter.
constexpr int16_t BOARD_SHAPE_CLASSES = 27;
constexpr int16_t CATEGORY_INDEXES = 9;
extern const int32_t finalCategoryCounts[BOARD_SHAPE_CLASSES][CATEGORY_INDEXES];

// Criss Cross reads the first eleven rows, one line's shape classes 1..11.
constexpr int16_t LINE_SHAPE_CLASSES = 11;
extern const int32_t (&crissCrossCategoryCounts)[LINE_SHAPE_CLASSES][CATEGORY_INDEXES];
