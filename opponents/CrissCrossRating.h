#pragma once

#include "cards/CardList.h"

#include <cstdint>

// How a Criss Cross hand of four cards stands with the turned cards of the column and of the row
// (round = cards turned, 0..5; the centre, turned last, belongs to both lines): its best high hand's
// share of the hands an opponent could make with a line that it beats, the chances of its lows on
// each line, on which line its best high hand lies, and what the cards to come may still bring it.
struct CrissCrossRating {
    double standing = 0;
    // The better of the two lines' low chances.
    double splitChance = 0;
    double columnLowChance = 0;
    double rowLowChance = 0;
    // Exactly one is set: the line of the best high hand, or of the better low when both lines give
    // a high hand of the same category and top card (the column when the lows are equal too).
    bool highOnColumn = false;
    bool highOnRow = false;
    double drawPotential = 0;
};

CrissCrossRating crissCrossRateHand(const CardList& hand, const CardList& column, const CardList& row,
                                    int16_t round);
