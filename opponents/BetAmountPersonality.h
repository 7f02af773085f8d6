#pragma once

#include "opponents/PersonalitySet.h"

// Bet styles a betting decision sets before it bets or raises: 1..3 the grade of the bet, 4 the maximum.
constexpr int16_t BET_STYLE_NONE = 0;
constexpr int16_t BET_STYLE_MAXIMUM = 4;

// How a seat sizes its bets and raises at a spread-limit table: for each bet style 1..3 the percent
// chances of the five size outcomes (one unit, up to f, two draws up to f, above f, the maximum).
struct BetAmountPersonality : PersonalitySet<15> {
    static constexpr int16_t OUTCOME_COUNT = 5;

    // betAmountChance [outcome][bet style 1..3], each outcome's three bet styles together.
    static constexpr int16_t field(int16_t outcome, int16_t betStyle) {
        return static_cast<int16_t>(outcome * 3 + betStyle - 1);
    }

    void load(int16_t style);
    int16_t betAmountChance(int16_t outcome, int16_t betStyle) const {
        return values[field(outcome, betStyle)];
    }
};

// The amount of a bet or raise between unit and maximum for the bet style (bet style 4: the maximum,
// drawing nothing). A bet style outside 1..4 sizes as style 1; a unit below 1 counts as 1.
int32_t chooseBetAmount(const BetAmountPersonality& personality, int16_t betStyle, int32_t unit,
                        int32_t maximum);
