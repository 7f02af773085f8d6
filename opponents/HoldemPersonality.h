#pragma once

#include "opponents/PersonalitySet.h"

// How a seat plays Texas Hold'em: the template values, a pre-flop play table by starting-hand
// class and players dealt in, the opponent class model's base and weight, and the suited-board spreads.
struct HoldemPersonality : PersonalitySet<69> {
    enum Field : int16_t {
        PREFLOP_PLAY_CHANCE = 0, // [42]
        PLAY_CHANCE_BASE = 42,
        LOOSENESS = 43,
        UNCALLED_PRIOR = 44,
        UNCALLED_LIMIT = 45,
        CLASS_WEIGHT = 46,
        UNCALLED_WEIGHT = 47,
        DRAW_BONUS_SCALE = 48,
        RAISE_WEIGHT_EARLIER = 49,
        CALL_WEIGHT_EARLIER = 50,
        RAISE_WEIGHT_THIS_ROUND = 51,
        CALL_WEIGHT_THIS_ROUND = 52,
        CALL_DOWN_CHANCE = 53,
        INTENT_THRESHOLD_3 = 54,
        INTENT_THRESHOLD_2 = 55,
        INTENT_THRESHOLD_1 = 56,
        THRESHOLD_NOISE = 57,
        POT_ODDS_NOISE = 58,
        CONTINUE_CHANCE_3 = 59,
        CONTINUE_CHANCE_2 = 60,
        CONTINUE_CHANCE_1 = 61,
        STEP_DOWN_CHANCE = 62,
        FALL_BACK_CHANCE = 63,
        PASSIVITY_FACTOR = 64,
        RAISE_PENALTY = 65,
        BLUFF_SPREAD = 66,
        SUITED_BOARD_SPREAD_3 = 67,
        SUITED_BOARD_SPREAD_4 = 68,
        FIELD_END = 69,
    };
    static_assert(FIELD_END == VALUE_COUNT);

    void load(int16_t style);
};
