#pragma once

#include "cards/CardList.h"
#include "opponents/decisions/BoardAiSeatMemory.h"
#include "table/GameRules.h"

#include <cstdint>

class BettingPot;
class PokerTable;
class SeatPersonality;

// What a board-game decision reads of the table, for the seat whose turn it is: its personality
// (the human's too, whose decision is the tutorial's advice), its hole cards, the board, the venue,
// the pot of the hand, and which other seats still have a stake in it. The caller fills it from the
// table; the decision only reads it (and sets the seat's bet style).
struct BoardAiView {
    int16_t seat = 0;
    SeatPersonality* player = nullptr;
    CardList hole;
    CardList board;
    Venue venue = VENUE_CASINO;
    const BettingPot* pot = nullptr;
    // Per seat 0..7: dealt in and not folded (all-in seats included), and the seat's pot index.
    bool inHand[BOARD_AI_SEATS] = {};
    int16_t potIndex[BOARD_AI_SEATS] = {-1, -1, -1, -1, -1, -1, -1, -1};

    // The other seats in the hand, in seat order.
    template <typename Visit> void forEachOpponent(Visit&& visit) const {
        for (int16_t s = 0; s < BOARD_AI_SEATS; ++s)
            if (s != seat && inHand[s])
                visit(s, potIndex[s]);
    }
};

// The view of the table for the seat whose turn it is: its hole cards, the board seat's cards, the
// venue, the pot and every occupied seat still taking part in the hand, as the play scripts keep them.
BoardAiView boardAiViewOf(const PokerTable& table, int16_t seat);

// The same for the table's current seat (theTable), as the play scripts call the decisions; false
// when there is no table or no seat to act.
bool boardAiCurrentSeatView(BoardAiView& view);
