#pragma once

#include <cstdint>

// What the network game's messages leave for the network hand scripts, which take it when they are
// ready: the game master's deck seed and dealer of the next deal, and a remote player's move.
struct NetworkMailbox {
    int32_t deckSeed = 0;
    int32_t dealerSeat = 0;
    int32_t deckSyncPending = 0;
    // Both halves of the sync have come for the current hand.
    int32_t seedArrived = 0;
    int32_t dealerArrived = 0;
    // The game master's seats of the coming deal (a mask by seat) and their money.
    int32_t handSeats = 0;
    int32_t handMoney[8] = {};
    int32_t seatsArrived = 0;
    int32_t betArrived = 0;
    int32_t betAction = 0;
    int32_t betAmount = 0;
    int32_t discardArrived = 0;
    int32_t discardFlags[5] = {};
};

inline NetworkMailbox networkMailbox;
