#pragma once

#include <cstdint>

// Who sits in a seat.
enum PlayerKind : int32_t {
    PLAYER_EMPTY = 0,
    PLAYER_COMPUTER = 1,
    PLAYER_HUMAN = 2,  // the local user
    PLAYER_REMOTE = 3, // a person at another computer in network play
};
