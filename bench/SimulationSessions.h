#pragma once

// What the all-computer and the human sessions of simulate_hands share: the games they go round and
// the small generator each session's setup is drawn from.

#include "table/GameRules.h"

#include <cstdint>

// The 23 table games: the Casino games 0..6, the Friday Night games 7..21 and Dealer's Choice.
constexpr GameIndex SIMULATED_GAMES[23] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                           12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23};

// The session's own small generator, apart from the game's pools, so that a session's setup does
// not depend on what the hands drew.
struct SessionRandom {
    uint64_t state;
    uint32_t below(uint32_t n) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return uint32_t(state >> 33) % n;
    }
};

// A session's seed from the run's seed and the session's number.
inline uint32_t sessionSeed(uint32_t baseSeed, uint64_t number) {
    return uint32_t(baseSeed * 1000003u + number * 7919u + 1u);
}

struct HumanRunOptions {
    int64_t hands = 20000;
    uint32_t seed = 1;
    uint64_t firstSession = 0;
    // Hands at each of a session's tables.
    int tableHands = 10;
    bool quiet = false;
};

// The human mode: whole programs on the headless back end, one a session, each at a few tables in
// turn; answers the process's exit code.
int simulateHumanHands(const HumanRunOptions& options);
