#pragma once

#include "cards/CardCode.h"
#include "cards/CardList.h"

#include <cstdint>

// Cincinnati's split card: the board card 1..4, in the order turned, whose suit takes half the pot
// for the highest card of that suit in a hand (an ace or an eight to a king marked) or the lowest.
struct CincinnatiSplit {
    int16_t card = 1;
    SuitCode suit = SUIT_SPADES;
    bool high = true;

    // It shows once the board has turned up to it.
    bool turned(int16_t round) const { return round >= card; }
};

// How a Cincinnati hand of four cards stands with the turned board (round = cards turned, 0..4):
// its high hand's share of the final hands of the board's shape that it beats, its chance of the
// split half against one opponent, and what the cards to come may still bring it.
struct CincinnatiRating {
    double standing = 0;
    double splitChance = 0;
    double drawPotential = 0;
};

CincinnatiRating cincinnatiRateHand(const CardList& hand, const CardList& board, int16_t round,
                                    const CincinnatiSplit& split);
