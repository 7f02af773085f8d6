#pragma once

#include "cards/CardList.h"
#include "cards/HandValue.h"

#include <cstdint>

class PokerTable;
struct BettingTurnState;

// The human's hand named on its seat (with its cards marked) while the tutorial or the hand-value
// display is on, and in tutorial mode two hint lines about the board.
void showBoardHandAndHints(PokerTable& table, const BettingTurnState& turn);

struct BoardHintLines {
    const char* first = "";
    const char* second = "";
};

// The hint lines of the table's game for its board (the board seat's cards so far) in round; a
// line written with its own letters or numbers is kept in lowLine.
BoardHintLines boardHintLines(const PokerTable& table, const CardList& board, int32_t round,
                              char (&lowLine)[48]);
// The Texas Hold'em and Omaha first lines by the board's hint class.
BoardHintLines holdemHintLines(int16_t code, const CardList& board, bool casino);
const char* omahaHintLine(int16_t code, const CardList& board);
// '2' to '8', 'A' for the low ace, '?' otherwise.
char lowCardLetter(HandRank rank);

// Which Criss Cross rule pair the next first-round hint shows: 1, 2, 3, then 1 again.
int16_t nextCrissCrossHintStep();
