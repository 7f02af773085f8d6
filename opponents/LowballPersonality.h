#pragma once

#include "opponents/PersonalitySet.h"

// How a seat plays 5 Card Draw Lowball: the template values, the weights of an opponent's number of
// drawn cards (0, 1, 2 or more) and win chances per thousand by low hand or draw class.
struct LowballPersonality : PersonalitySet<94> {
    enum Field : int16_t {
        LOOSENESS = 0,
        UNCALLED_PRIOR = 1,
        UNCALLED_LIMIT = 2,
        UNCALLED_WEIGHT = 3,
        RAISE_WEIGHT_EARLIER = 4,
        CALL_WEIGHT_EARLIER = 5,
        RAISE_WEIGHT_THIS_ROUND = 6,
        CALL_WEIGHT_THIS_ROUND = 7,
        DRAWN_CARDS_WEIGHT_0 = 8,
        DRAWN_CARDS_WEIGHT_1 = 9,
        DRAWN_CARDS_WEIGHT_2 = 10,
        CALL_DOWN_CHANCE = 11,
        INTENT_THRESHOLD_3 = 12,
        INTENT_THRESHOLD_2 = 13,
        INTENT_THRESHOLD_1 = 14,
        THRESHOLD_NOISE = 15,
        POT_ODDS_NOISE = 16,
        CONTINUE_CHANCE_3 = 17,
        CONTINUE_CHANCE_2 = 18,
        CONTINUE_CHANCE_1 = 19,
        STEP_DOWN_CHANCE = 20,
        FALL_BACK_CHANCE = 21,
        PASSIVITY_FACTOR = 22,
        RAISE_PENALTY = 23,
        BLUFF_SPREAD = 24,
        CLASS_CHANCE = 25, // [69]
        FIELD_END = 94,
    };
    static_assert(FIELD_END == VALUE_COUNT);

    void load(int16_t style);
};
