#pragma once

#include "cards/CardList.h"
#include "cards/HandValue.h"

#include <cstdint>

// What the Cincinnati and Criss Cross players count about the cards still to come: the ways the
// board may complete a straight, the shape of the turned board or of one line, the lows a line may
// still make, and how a modelled opponent's low stands against two reference lows. Pure functions.
// In Cincinnati the four hole cards play with up to four board cards; in Criss Cross with the three
// cards of one line of the cross, the column or the row, which share the centre.

// The ways n more cards of n different ranks complete a straight with the cards, each way weighted
// by the cards of its ranks not among the cards; n is the cards still to come, 8 less the cards
// (Cincinnati) or 7 less them (Criss Cross), at most 4 and 0 when none come. longestSuit is the
// largest suit count of the cards.
void cincinnatiStraightDraws(const CardList& cards, int32_t& straights, int16_t& longestSuit);
void crissCrossStraightDraws(const CardList& cards, int32_t& straights, int16_t& longestSuit);

// The shape class 1..27 of up to four turned board cards (or of one line's 0 to 3 cards) by pairs
// and suits: the row + 1 of the final-category tables (CategoryFrequencies.h). 0 for more cards.
int16_t crissCrossBoardShapeClass(const CardList& cards);

// Every one or two cards still to come (two for 5 cards or fewer, one for 6, none for 7) added to
// the cards, counted by the ace-to-five low they make: lows topped by 5, 6, 7, 8, 9, ten, jack,
// queen and king, then no low (fewer than five distinct ranks).
constexpr int CRISS_CROSS_LOW_COUNTERS = 10;
void crissCrossLowPotential(const CardList& cards, int16_t counters[CRISS_CROSS_LOW_COUNTERS]);

// An opponent whose low is his shown line cards plus four hidden cards, taken by rank from the cards
// outside the known ones (the seat's, the shown line and the other line, the shared centre once):
// every multiset of four ranks, weighted by the ways to draw it, against the first reference low
// into counters 0..2 (his low better, equal, worse: smaller wins) and the second into 3..5.
constexpr int CRISS_CROSS_LOW_ODDS_COUNTERS = 6;
void crissCrossLowOdds(const CardList& known, HandValue first, HandValue second, const CardList& shown,
                       const CardList& otherKnown, int32_t counters[CRISS_CROSS_LOW_ODDS_COUNTERS]);
