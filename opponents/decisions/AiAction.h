#pragma once

#include <cstdint>

// What a computer player's betting decision answers; the same answer is the tutorial's advice.
enum AiAction : int16_t {
    AI_FOLD = 0,
    AI_CHECK = 1,
    AI_BET = 2,
    AI_CALL = 3,
    AI_RAISE = 4,
    // Never answered by a decision: the play script keeps it when it asked for no advice.
    AI_NO_ADVICE = 5,
};
