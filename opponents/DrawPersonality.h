#pragma once

#include "opponents/PersonalitySet.h"

// How a seat plays 5 Card Draw and Jacks or Better: the template values, the weights of an
// opponent's number of drawn cards, win chances per thousand by hand or draw class, the deception
// level and the opening chance.
struct DrawPersonality : PersonalitySet<60> {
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
        DRAWN_CARDS_WEIGHT_3 = 11,
        CALL_DOWN_CHANCE = 12,
        INTENT_THRESHOLD_3 = 13,
        INTENT_THRESHOLD_2 = 14,
        INTENT_THRESHOLD_1 = 15,
        THRESHOLD_NOISE = 16,
        POT_ODDS_NOISE = 17,
        CONTINUE_CHANCE_3 = 18,
        CONTINUE_CHANCE_2 = 19,
        CONTINUE_CHANCE_1 = 20,
        STEP_DOWN_CHANCE = 21,
        FALL_BACK_CHANCE = 22,
        PASSIVITY_FACTOR = 23,
        RAISE_PENALTY = 24,
        BLUFF_SPREAD = 25,
        CLASS_CHANCE = 26, // [32]
        DECEPTION_LEVEL = 58,
        OPEN_CHANCE = 59,
        FIELD_END = 60,
    };
    static_assert(FIELD_END == VALUE_COUNT);

    void load(int16_t style);
};
