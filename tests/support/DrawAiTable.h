#pragma once

#include "opponents/SeatPersonality.h"
#include "opponents/decisions/DrawAiSeatMemory.h"
#include "opponents/decisions/DrawAiView.h"
#include "support/CardText.h"
#include "table/BettingPot.h"

#include <cstdint>

// A draw-game table for the decisions: seats 0 .. seats - 1 dealt in and able to act (pot index =
// seat, no cards drawn yet), every one playing the style of one personality number in mood 0, so
// that no value read draws anything, and the decisions' memory as at the start of the program. The
// tests move the pot into the position they need and decide for the seat whose turn it is.
struct DrawAiTable {
    static constexpr int16_t RAISE_CAP = 3;
    static constexpr int32_t SMALL_BET = 10;

    SeatPersonality players[DRAW_AI_SEATS];
    BettingPot pot;
    DrawAiView view;

    explicit DrawAiTable(int16_t seats, int32_t personality = 5, Venue venue = VENUE_CASINO) {
        DrawAiSeatMemory::reset();
        for (SeatPersonality& p : players) {
            p.setPersonality(personality);
            p.applyPersonality();
        }
        pot.beginHand(seats);
        pot.beginRound(0, RAISE_CAP);
        view.venue = venue;
        view.smallBet = SMALL_BET;
        view.pot = &pot;
        for (int16_t s = 0; s < seats; ++s) {
            view.active[s] = true;
            view.potIndex[s] = s;
        }
        decideFor(0);
    }

    // The seat whose turn it is, with its cards.
    void decideFor(int16_t seat, const char* hand = "2c 7d 9h Js 4c") {
        view.seat = seat;
        view.player = &players[seat];
        view.hand = cardList(hand);
    }

    void fold(int16_t seat) {
        pot.fold();
        view.active[seat] = false;
    }
};
