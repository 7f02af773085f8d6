#pragma once

#include "opponents/decisions/StudAiView.h"

#include <cstdint>

// What the stud play script asks the stud decisions besides the bets.

// Baseball, a three just dealt face up to the seat: 1 to match the pot, 0 to fold. It notes the street,
// so that the seat's betting decision on this street mostly calls where it would fold. The play script
// asks it for a computer seat, and for the human seat in tutorial mode as the match-pot panel's advice.
int studAiMatchOrFold(const StudAiView& view, int16_t street);
// The same for the current seat of the table (theTable).
int studAiMatchOrFold(int16_t street);

// High Chicago, at the start of each betting round: the highest spade no seat in the hand shows, the
// card the computer players take for the one that splits the pot (studHighSpade); the two of spades
// when every higher spade shows.
void highChicagoFindHighSpade(const StudAiView& view);
void highChicagoFindHighSpade();

// 5 Card Stud, at the start of each betting round: for every seat in the hand the best hand its up cards
// make with any one card not showing, the lowest value for every other seat.
void fiveStudBestPossibleHands(const StudAiView& view);
void fiveStudBestPossibleHands();
