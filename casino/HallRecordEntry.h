#pragma once

#include <cstdint>

// One row of a Hall list: a record file's figures in whole dollars, computed as for the current
// statistics.
struct HallRecordEntry {
    char name[11] = {}; // empty: no row
    char fileName[13] = {};
    int32_t dateStamp = 0;
    int64_t netWorth = 0;
    int64_t casinoWinnings = 0;
    int64_t fridayNightWinnings = 0;
    int64_t tournamentPlay = 0;
    int64_t tournamentPrizes = 0;
    int32_t tournamentsWon = 0;
    int32_t tournamentsLost = 0;
};
