#pragma once

#include "engine/Script.h"

class PokerTable;
class TableNetwork;

// The deal of network 5 Card Draw, the same on every peer: the deck reseeded with the game master's
// seed and the dealer moved to its seat, the pot's places numbered from the seat after that dealer,
// the antes (a tenth of the starting stake shared among the players), and five cards face down to
// every seat in the hand.
class Deal5CardDrawScript : public Script {
public:
    enum State : int {
        SETUP = 0,
        SHUFFLE = 1,
        SETUP_POT_INDEX = 3,
        FIGURE_ANTE = 4,
        DEAL = 5,
        CLEAN_UP = 6,
    };

    void run(int newState) override;

    // Ticks waited in SHUFFLE for the game master's seed, dealer and seats of this hand.
    int syncWaits = 0;
    // The game master's seats of this deal (a mask by seat); -1 offline.
    int32_t handSeats = -1;

private:
    bool synchronise(PokerTable& table);
    void sendHandSeats(PokerTable& table, TableNetwork& network);
    void seatTheMastersPlayers(PokerTable& table);
    void setupPotIndex(PokerTable& table);
    void figureAnte(PokerTable& table);
    void deal(PokerTable& table);
};
