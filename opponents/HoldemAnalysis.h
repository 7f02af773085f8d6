#pragma once

#include "cards/CardList.h"
#include "opponents/StartClassProbability.h"

#include <cstdint>

// How the Texas Hold'em players judge two hole cards: the starting-hand class, and exact counts of
// the hand's strength and potential against every holding an opponent may have. Pure functions.

// 1..6, 6 the strongest; it depends only on the two ranks and whether the cards share a suit.
using StartClass = int16_t;

StartClass holdemStartClass(const CardList& hole);

// Every two-card holding among the cards the seat cannot see (52 less hole and board), each pair
// once, against the seat's hole cards with the board of 3 to 5 cards: a holding whose best hand
// beats the seat's counts a loss, an equal one a tie, any other a win. A class filter of 1..6 counts
// only the holdings of that class, 0 every holding.
void holdemHandStrength(const CardList& hole, const CardList& board, int32_t& losses, int32_t& ties,
                        int32_t& wins, int16_t classFilter);

// The same counts for every class at once, row k - 1 for the class k, from one walk of the
// holdings; the values of the holdings on the board are kept from the last board asked about, as
// every seat at a table asks about the same one.
void holdemHandStrengthByClass(const CardList& hole, const CardList& board, int32_t losses[6],
                               int32_t ties[6], int32_t wins[6]);

// Every unseen card added in turn to the hole cards and a board of 3 or 4: strongDraws counts the
// cards that lift the category to a straight or better; each card then counts exactly once among
// raisesCategory, improvesWithin (same category, greater value) and improvesNothing.
void holdemHandPotential(const CardList& hole, const CardList& board, int32_t& strongDraws,
                         int32_t& raisesCategory, int32_t& improvesWithin, int32_t& improvesNothing);
