#pragma once

#include "table/BettingPot.h"

#include <cstdint>

class PokerTable;
class Player;
class Script;
class TableNetwork;

// The hand of network 5 Card Draw as its deal, play and turn scripts share it.
struct Draw5Hand {
    int32_t dealtIn = 0;
    int32_t lastDealt = -1;
    PotResult potResult = POT_ROUND_OVER;
    int32_t discarded = 0;
    int32_t redrawn = 0;
    int32_t dealPass = 0;
};

inline Draw5Hand draw5Hand;

constexpr int16_t DRAW5_RAISE_CAP = 3;

// The network game while the table room has one, else null.
TableNetwork* draw5Network();
// The current seat calls, all-in when its money does not cover the call.
PotResult draw5Call(PokerTable& table);
// The current seat bets or raises `dollars`, all-in when its money does not cover it.
PotResult draw5Raise(PokerTable& table, int32_t dollars);
// A computer's simple random choice for the current seat.
void draw5ComputerPlay(PokerTable& table);
// Ends a sub-script: its parent is woken and deletes it, so nothing may follow the call.
void endHandScript(Script& script);
// The seat's hand value: high, aces high and low, straights and flushes, no wild cards.
HandValue draw5HandValue(const Player& seat);
