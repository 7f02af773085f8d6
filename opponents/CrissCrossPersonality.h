/*
 * Defines the indexes by which Criss Cross decisions look up a playing style's numbers, on top of
 * a fixed-size set of 24 values. A style has to be loaded before the values mean anything.
 */
#pragma once

#include "opponents/PersonalitySet.h"

// How a seat plays Criss Cross; besides the Cincinnati shape it keeps how readily it declares both ways.
struct CrissCrossPersonality : PersonalitySet<24> {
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
        INTENT_THRESHOLD_3 = 9,
        INTENT_THRESHOLD_2 = 10,
        INTENT_THRESHOLD_1 = 11,
        THRESHOLD_NOISE = 12,
        POT_ODDS_NOISE = 13,
        CONTINUE_CHANCE_3 = 14,
        CONTINUE_CHANCE_2 = 15,
        CONTINUE_CHANCE_1 = 16,
        STEP_DOWN_CHANCE = 17,
        FALL_BACK_CHANCE = 18,
        PASSIVITY_FACTOR = 19,
        RAISE_PENALTY = 20,
        BLUFF_SPREAD = 21,
        DRAW_BONUS_SCALE = 22,
        DECLARE_BOTH_LEVEL = 23,
        FIELD_END = 24,
    };
    // FIELD_END is one past the last index, so a 25th field fails to compile until the base's size
    // is raised to 25.
    static_assert(FIELD_END == VALUE_COUNT);

    void load(int16_t style);
};
