#pragma once

#include "cards/CardList.h"
#include "cards/HandValue.h"

#include <cstdint>

// How the community cards of the board games look: by pairs and suits, by what they let a hand make,
// and what low they allow. The tutorial's hint lines name a board by these classes, and the
// Cincinnati and Criss Cross players use the shape as the row of their final-category tables. Pure
// functions; none changes the list.

// 1..27: 1 no card, 2 one card; two cards 3 unpaired of two suits, 4 unpaired of one suit, 5 a pair;
// three cards 6..8 unpaired of three, two and one suits, 9 and 10 a pair with three or two suits,
// 11 three of a kind; four cards 12..16 unpaired (four suits; two of one suit; two suits of two;
// three of one suit; one suit), 17..21 a pair (four suits; two of one suit, one of them paired; the
// two unpaired cards of one suit; two suits of two; three of one suit), 22..24 two pair (four suits;
// two of one suit; two suits of two), 25 and 26 three of a kind with four or three suits, 27 four
// of a kind. More than four cards have no class (0).
using BoardShapeClass = int16_t;
BoardShapeClass boardShapeClass(const CardList& board);

// 1..70 for a board of three (1..12), four (13..41) or five cards (42..70): what the board makes
// possible, by pairs, suits and how close its ranks lie to a straight; 0 for any other count.
int16_t boardHintClass(const CardList& board);

// 1 when some five-rank window of one suit holds three of its cards (mode 0: exactly three; mode 1:
// three or more), so a straight flush may be made with two more cards; else 0.
int16_t straightFlushPossible(const CardList& cards, int16_t mode);

// The distinct ranks ace to 8 among the cards (0..8).
int16_t countLowRanks(const CardList& cards);

// The best eight-or-better Omaha low any hand could make with this board (two ranks from the hole,
// three from the board, all five distinct), for a board with at least three low ranks; a board that
// allows none gives the qualifier, which never wins.
HandValue bestLowHand(const CardList& board);
