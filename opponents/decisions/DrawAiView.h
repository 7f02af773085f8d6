#pragma once

#include "cards/CardList.h"
#include "opponents/decisions/DrawAiSeatMemory.h"
#include "table/GameRules.h"

#include <cstdint>

class BettingPot;
class PokerTable;
class SeatPersonality;

// What a draw-game decision reads of the table, for the seat whose turn it is: its personality (the
// human's too, whose decision is the tutorial's advice), its five cards, the venue and open rule,
// the small bet, the pot, and for every seat whether it can still act, whether it is all-in, its
// pot index, how many cards it drew and whether it opened. The caller fills it from the table; the
// decision only reads it (and sets the seat's bet style).
struct DrawAiView {
    int16_t seat = 0;
    SeatPersonality* player = nullptr;
    CardList hand;
    Venue venue = VENUE_CASINO;
    OpenRule openRule = OPEN_ANY;
    // The small bet in the pot's chip units.
    int32_t smallBet = 0;
    const BettingPot* pot = nullptr;
    // Per seat 0..7. Active: dealt in, neither folded nor all-in.
    bool active[DRAW_AI_SEATS] = {};
    bool allIn[DRAW_AI_SEATS] = {};
    int16_t potIndex[DRAW_AI_SEATS] = {-1, -1, -1, -1, -1, -1, -1, -1};
    // Cards thrown at the draw: -1 not drawn yet, 0 stood pat.
    int32_t cardsDrawn[DRAW_AI_SEATS] = {-1, -1, -1, -1, -1, -1, -1, -1};
    bool openedPot[DRAW_AI_SEATS] = {};

    // The other active seats, in seat order.
    template <typename Visit> void forEachActiveOpponent(Visit&& visit) const {
        for (int16_t s = 0; s < DRAW_AI_SEATS; ++s)
            if (s != seat && active[s])
                visit(s, potIndex[s]);
    }
};

// The view of the table for a seat: its cards and every occupied seat's part in the hand, as the
// draw play script keeps them.
DrawAiView drawAiViewOf(const PokerTable& table, int16_t seat);
