#pragma once

#include "cards/CardList.h"

#include <cstdint>

// How the Omaha players judge four hole cards: their shape before the flop, their strength against
// every two-card holding an opponent may have, and what the board cards still to come can bring.
// Pure functions; every output is set to 0 first.

// The shape of four hole cards, the features the pre-flop score weighs. Ranks 2..14, 0 for none.
struct OmahaStartFeatures {
    // Three-card boards, counted by card combinations, that complete a straight with two hole cards.
    int16_t straightPotential = 0;
    // Copies beyond two of the highest paired rank: 0 a pair, 1 three of a kind, 2 four of a kind.
    int16_t extraPairedCards = 0;
    int16_t highPair = 0;
    int16_t secondPair = 0;
    int16_t highRank = 0;
    int16_t secondRank = 0;
    // Cards beyond two in a suit holding two or more (of the later such suit, in the order spades,
    // hearts, diamonds, clubs).
    int16_t extraSuitedCards = 0;
    // The highest rank of the first and of the second suit holding two or more.
    int16_t firstSuitTop = 0;
    int16_t secondSuitTop = 0;
};

// The features and the low ranks (ace 1 to 8) of four hole cards, for Hi-Lo.
struct OmahaHiLoStartFeatures : OmahaStartFeatures {
    // The distinct low ranks held; with fewer than two, the count and the lowest are 0.
    int16_t lowCount = 0;
    int16_t lowest = 0;
    int16_t secondLowest = 0;
};

void omahaStartFeatures(const CardList& hole, OmahaStartFeatures& features);
void omahaHiLoStartFeatures(const CardList& hole, OmahaHiLoStartFeatures& features);

// Every two-card holding among the cards the seat cannot see (52 less hole and board, each pair once)
// against the seat's best Omaha hand with the board: a holding whose best hand of both its cards and
// three board cards beats it counts in better, an equal one in equal, any other in worse. High 0
// judges eight-or-better lows instead: smaller wins, and two hands without a qualifying low are equal.
void omahaHandStrength(const CardList& hole, const CardList& board, int32_t& better, int32_t& equal,
                       int32_t& worse, int16_t high);

// What the board cards still to come make possible (2 on the flop, 1 on the turn, the board itself on
// the river), each outcome weighted by the card combinations that give it. Each group of counters
// shares all the outcomes; the indices are those of OmahaOuts. A board of fewer than three cards or
// more than five counts nothing.
enum OmahaOut : int16_t {
    OUT_NO_QUADS = 0,    // no four of a kind made or threatened
    OUT_QUADS_MADE,      // we make four of a kind
    OUT_QUADS_THREAT,    // three of a rank on the board, not made by us
    OUT_NO_FULL_HOUSE,   // no full house possible
    OUT_BEST_FULL_HOUSE, // we make the best full house the board allows
    OUT_LESSER_FULL_HOUSE,
    OUT_FULL_HOUSE_THREAT, // a full house is possible, we make none
    OUT_NO_FLUSH,
    OUT_NUT_FLUSH,
    OUT_LESSER_FLUSH,
    OUT_FLUSH_THREAT,
    OUT_NO_STRAIGHT,
    OUT_BEST_STRAIGHT,
    OUT_LESSER_STRAIGHT,
    OUT_STRAIGHT_THREAT,
    OMAHA_OUTS = 15
};
enum OmahaLowOut : int16_t {
    OUT_NO_LOW = 0, // at most two ranks ace to 8 on the final board
    OUT_BEST_LOW,   // we make a low holding at least two ranks of the best possible low
    OUT_LESSER_LOW, // we make a low holding fewer of them
    OUT_LOW_THREAT, // a low is possible, we make none
    OMAHA_LOW_OUTS = 4
};

void omahaOuts(const CardList& hole, const CardList& board, int32_t (&outs)[OMAHA_OUTS]);
void omahaHiLoOuts(const CardList& hole, const CardList& board, int32_t (&lowOuts)[OMAHA_LOW_OUTS],
                   int32_t (&outs)[OMAHA_OUTS]);
