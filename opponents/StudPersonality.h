#pragma once

#include "opponents/PersonalitySet.h"

// The field layout the three stud sets share: the template values without looseness, then the
// divisor of first-street bets at a Casino table.
struct StudPersonality : PersonalitySet<22> {
    enum Field : int16_t {
        UNCALLED_PRIOR = 0,
        UNCALLED_LIMIT = 1,
        UNCALLED_WEIGHT = 2,
        RAISE_WEIGHT_EARLIER = 3,
        CALL_WEIGHT_EARLIER = 4,
        RAISE_WEIGHT_THIS_ROUND = 5,
        CALL_WEIGHT_THIS_ROUND = 6,
        CALL_DOWN_CHANCE = 7,
        INTENT_THRESHOLD_3 = 8,
        INTENT_THRESHOLD_2 = 9,
        INTENT_THRESHOLD_1 = 10,
        THRESHOLD_NOISE = 11,
        POT_ODDS_NOISE = 12,
        CONTINUE_CHANCE_3 = 13,
        CONTINUE_CHANCE_2 = 14,
        CONTINUE_CHANCE_1 = 15,
        STEP_DOWN_CHANCE = 16,
        FALL_BACK_CHANCE = 17,
        PASSIVITY_FACTOR = 18,
        RAISE_PENALTY = 19,
        BLUFF_SPREAD = 20,
        THIRD_STREET_DIVISOR = 21,
        FIELD_END = 22,
    };
    static_assert(FIELD_END == VALUE_COUNT);
};
