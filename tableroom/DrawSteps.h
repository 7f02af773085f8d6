#pragma once

#include "opponents/DrawHandClasses.h"

class Player;
class PokerTable;

// The card moves of the draw games. A card that goes to the discards leaves the seat's hand in the
// same step, so that no card is ever in two places, also when the discards are dealt again.

// A folded seat's cards go to the end of the table's discards, from the fifth position to the first.
void foldDrawHand(PokerTable& table, Player& seat);
// The cards flagged by hand-list position go to the discards, the highest position first; answers
// how many went.
int discardFlaggedCards(PokerTable& table, Player& seat, const int flags[DRAW_HAND_SIZE]);
// Whether the seat's cards are worth less than a pair of jacks (it may not open a Jacks or Better
// pot); a seat with no cards is below it.
bool seatBelowPairOfJacks(const Player& seat);
