#pragma once

#include "opponents/PersonalitySet.h"

// How a seat plays Omaha Hold'em Hi-Lo. Its intent choice borrows the Omaha thresholds, so the set
// keeps none of its own.
struct OmahaHiLoPersonality : PersonalitySet<26> {
    enum Field : int16_t {
        LOOSENESS = 0,
        UNCALLED_PRIOR = 1,
        UNCALLED_LIMIT = 2,
        UNCALLED_WEIGHT = 3,
        RAISE_WEIGHT_EARLIER = 4,
        CALL_WEIGHT_EARLIER = 5,
        RAISE_WEIGHT_THIS_ROUND = 6,
        CALL_WEIGHT_THIS_ROUND = 7,
        CALL_DOWN_CHANCE = 8,
        POT_ODDS_NOISE = 9,
        CONTINUE_CHANCE_3 = 10,
        CONTINUE_CHANCE_2 = 11,
        CONTINUE_CHANCE_1 = 12,
        STEP_DOWN_CHANCE = 13,
        FALL_BACK_CHANCE = 14,
        PASSIVITY_FACTOR = 15,
        RAISE_PENALTY = 16,
        BLUFF_SPREAD = 17,
        PREFLOP_VALUE_1 = 18,
        PREFLOP_VALUE_2 = 19,
        PREFLOP_VALUE_3 = 20,
        PREFLOP_VALUE_4 = 21,
        PREFLOP_VALUE_5 = 22,
        ESTIMATE_VALUE_1 = 23,
        ESTIMATE_VALUE_2 = 24,
        ESTIMATE_VALUE_3 = 25,
        FIELD_END = 26,
    };
    static_assert(FIELD_END == VALUE_COUNT);

    void load(int16_t style);
};
