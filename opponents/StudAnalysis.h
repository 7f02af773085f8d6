#pragma once

#include "cards/CardList.h"
#include "cards/CardSet.h"
#include "cards/HandValue.h"

#include <cstdint>

// How the stud players judge their cards against the cards they cannot see: what their own hand
// becomes with every set of cards still to come, and how it stands against one opponent whose face-down
// cards are every possible set of unseen cards. Pure functions; every enumeration is exhaustive, each
// unordered set of cards once. High hands are valued with the ace either way and straights and flushes,
// wild cards counting as any card.
//
// The unseen set is the deck as the deciding seat sees it: all 52 cards (in Baseball the threes and nines
// replaced by wild cards), less the seat's own cards and the up cards of every other seat still in.

// The ten category counters, in this order.
enum StudCategoryCount : int16_t {
    STUD_COUNT_FIVE_OF_A_KIND = 0,
    STUD_COUNT_STRAIGHT_FLUSH = 1,
    STUD_COUNT_FOUR_OF_A_KIND = 2,
    STUD_COUNT_FULL_HOUSE = 3,
    STUD_COUNT_FLUSH = 4,
    STUD_COUNT_STRAIGHT = 5,
    STUD_COUNT_THREE_OF_A_KIND = 6,
    STUD_COUNT_TWO_PAIR = 7,
    STUD_COUNT_PAIR = 8,
    STUD_COUNT_HIGH_CARD = 9,
    STUD_CATEGORY_COUNTS = 10,
};

// The ten low counters: lows topped by a five, six, ... king, then hands with no low at all (fewer than
// five distinct ranks).
constexpr int16_t STUD_LOW_COUNTS = 10;
constexpr int16_t STUD_LOW_COUNT_NONE = 9;

// The nine split counters: the counter at 3 x S + H counts the completions whose second half has the
// outcome S and whose high half the outcome H (0 the opponent is better, 1 equal, 2 we are better).
constexpr int16_t STUD_SPLIT_COUNTS = 9;
enum StudOutcome : int16_t {
    STUD_OPPONENT_BETTER = 0,
    STUD_EQUAL = 1,
    STUD_WE_BETTER = 2,
};
constexpr int16_t studSplitIndex(int16_t second, int16_t high) {
    return static_cast<int16_t>(3 * second + high);
}

// The seven-card games: our cards completed with two unseen cards when we hold five or fewer, one when
// we hold six, none from seven on; every completion counted under its final category.
void sevenStudPotential(const CardList& own, CardSet unseen, int16_t counts[STUD_CATEGORY_COUNTS]);
// 5 Card Stud: our cards completed to exactly five (three cards with two held or fewer, two with three,
// one with four, none from five on).
void fiveStudPotential(const CardList& own, CardSet unseen, int16_t counts[STUD_CATEGORY_COUNTS]);
// The low of every completion as sevenStudPotential makes them.
void lowPotential(const CardList& own, CardSet unseen, int16_t counts[STUD_LOW_COUNTS]);

// The greatest value of the cards with any one card of the set added; the cards alone are not valued,
// so an empty set gives the lowest value (high card, no ranks).
HandValue& bestHandWithOneMore(const CardList& cards, HandValue& best, CardSet unseen);

// Our hand as it is against the opponent's known cards completed with every set of hidden unseen cards
// (hidden 0 to 3; 0 compares the known cards alone): losses count the completions better than ours, ties
// the equal ones, wins the rest.
void studHandStrength(const CardList& own, CardSet unseen, const CardList& known, int16_t hidden,
                      int32_t& losses, int32_t& ties, int32_t& wins);

// The same, judging both halves of a split pot into the nine split counters. Low and split values are
// smaller-wins. 7 Card Stud Hi-Lo: the ace-to-five low of all the cards. The split-card games count an
// equal second half under the opponent's better high hand as a loss of both, since then the high hand
// takes the whole pot.
void studHiLoStrength(const CardList& own, CardSet unseen, const CardList& known, int16_t hidden,
                      int32_t counts[STUD_SPLIT_COUNTS]);
// Murder: the highest spade of all of a hand's cards, the first wild card counting as the queen of
// spades (the wild card is the queen of spades in the hole).
void murderStrength(const CardList& own, CardSet unseen, const CardList& known, int16_t hidden,
                    int32_t counts[STUD_SPLIT_COUNTS]);
// The Bitch: the queen of spades held anywhere in the hand.
void theBitchStrength(const CardList& own, CardSet unseen, const CardList& known, int16_t hidden,
                      int32_t counts[STUD_SPLIT_COUNTS]);
// High Chicago: the highest spade among our face-down cards against the highest among the opponent's
// hidden cards alone.
void highChicagoStrength(const CardList& own, CardSet unseen, const CardList& ownHole, const CardList& known,
                         int16_t hidden, int32_t counts[STUD_SPLIT_COUNTS]);
