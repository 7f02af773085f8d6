#pragma once

#include <cstdint>

// One row of the current statistics: a stored player's figures in whole dollars. Money is held in
// 64 bits, so that no pair of balances a file can hold overflows when summed.
struct StatisticsEntry {
    char name[12] = {}; // empty: no row
    int16_t slot = -1;
    int64_t netWorth = 0;
    int64_t casinoWinnings = 0;
    int64_t fridayNightWinnings = 0;
    int64_t tournamentPlay = 0;
    int64_t cash = 0;
    int64_t tournamentPrizes = 0;
    int64_t bank = 0;
    int64_t loans = 0;
    int32_t tournamentsWon = 0;
    int32_t tournamentsLost = 0;
};
