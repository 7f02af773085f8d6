#pragma once

#include <cstdint>

class PokerTable;

// Which seat the stud scripts turn to: who brings in, who opens, who sits out. Every search goes round
// the table from the seat after the dealer to the dealer, so the first seat found from the dealer's left
// wins a tie.

// A Casino table's first street: the playing seat whose up cards are lowest (evaluated high) brings in.
// -1 when no seat plays.
int32_t studBringInSeat(const PokerTable& table);
// Every other betting round: the playing seat whose up cards are highest opens; in Baseball its up cards
// count with the threes and nines wild and its extra cards. -1 when no seat plays.
int32_t studOpenerSeat(const PokerTable& table);
// The seven-card games seat seven players at most: while more are dealt in, the seat that sits the hand
// out is the first in the hand going backwards from the seat before the dealer that is not the human's.
// -1 when there is none.
int32_t studSeatToSitOut(const PokerTable& table);
