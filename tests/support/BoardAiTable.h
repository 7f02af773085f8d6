#pragma once

#include "opponents/SeatPersonality.h"
#include "opponents/decisions/BoardAiSeatMemory.h"
#include "opponents/decisions/BoardAiView.h"
#include "support/CardText.h"
#include "table/BettingPot.h"

#include <cstdint>

// A board-game table for the decisions: seats 0 .. seats - 1 dealt in (pot index = seat), every one
// playing the style of one personality number in mood 0, so that no value read draws anything. The
// tests move the pot into the position they need and decide for the seat whose turn it is.
struct BoardAiTable {
    static constexpr int16_t RAISE_CAP = 3;

    SeatPersonality players[BOARD_AI_SEATS];
    BettingPot pot;
    BoardAiView view;

    explicit BoardAiTable(int16_t seats, int32_t personality = 5, Venue venue = VENUE_CASINO) {
        for (SeatPersonality& p : players) {
            p.setPersonality(personality);
            p.applyPersonality();
        }
        pot.beginHand(seats);
        pot.beginRound(0, RAISE_CAP);
        view.venue = venue;
        view.pot = &pot;
        for (int16_t s = 0; s < seats; ++s) {
            view.inHand[s] = true;
            view.potIndex[s] = s;
            forget(s);
        }
        decideFor(0);
    }

    // The seat whose turn it is, with its cards.
    void decideFor(int16_t seat, const char* hole = "2c 7d", const char* board = "") {
        view.seat = seat;
        view.player = &players[seat];
        view.hole = cardList(hole);
        view.board = cardList(board);
    }

    // A new hand for the seat's memory, with neutral per-hand factors.
    static void forget(int16_t seat) {
        BoardAiSeatMemory::roundAnalysed[seat] = -1;
        BoardAiSeatMemory::handFactor[seat] = 1;
        BoardAiSeatMemory::drawFactor[seat] = 1;
        BoardAiSeatMemory::suitedBoardFactor3[seat] = 1;
        BoardAiSeatMemory::suitedBoardFactor4[seat] = 1;
        for (double& f : BoardAiSeatMemory::opponentFactor[seat])
            f = 1;
    }

    void fold(int16_t seat) {
        pot.fold();
        view.inHand[seat] = false;
    }
};
