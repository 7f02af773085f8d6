#include "opponents/FiveStudPersonality.h"

namespace {

using F = FiveStudPersonality;

// The 5 Card Stud personality values of the ten styles, one row per field.
const StyleRow FIVE_STUD_ROWS[] = {
    {F::UNCALLED_PRIOR, {80, 90, 50, 60, 70, 85, 80, 80, 80, 65}},
    {F::UNCALLED_LIMIT, {100, 120, 80, 85, 80, 130, 105, 100, 100, 90}},
    {F::UNCALLED_WEIGHT, {50, 75, 35, 40, 55, 90, 65, 45, 50, 41}},
    {F::RAISE_WEIGHT_EARLIER, {10, 20, 7, 11, 15, 20, 8, 10, 10, 8}},
    {F::CALL_WEIGHT_EARLIER, {3, 6, 4, 5, 2, 10, 2, 3, 3, 4}},
    {F::RAISE_WEIGHT_THIS_ROUND, {30, 60, 20, 33, 45, 60, 23, 30, 27, 25}},
    {F::CALL_WEIGHT_THIS_ROUND, {8, 18, 12, 15, 5, 30, 5, 8, 7, 10}},
    {F::CALL_DOWN_CHANCE, {20, 8, 15, 14, 35, 30, 50, 20, 20, 17}},
    {F::INTENT_THRESHOLD_3, {40, 45, 25, 43, 35, 45, 40, 40, 40, 28}},
    {F::INTENT_THRESHOLD_2, {25, 30, 14, 28, 25, 30, 25, 25, 25, 17}},
    {F::INTENT_THRESHOLD_1, {10, 15, 5, 12, 15, 15, 10, 12, 10, 7}},
    {F::THRESHOLD_NOISE, {30, 10, 40, 35, 25, 5, 40, 30, 30, 35}},
    {F::POT_ODDS_NOISE, {5, 7, 2, 4, 6, 8, 2, 5, 5, 3}},
    {F::CONTINUE_CHANCE_3, {75, 70, 90, 85, 90, 60, 60, 75, 75, 83}},
    {F::CONTINUE_CHANCE_2, {50, 45, 70, 65, 60, 40, 40, 50, 50, 60}},
    {F::CONTINUE_CHANCE_1, {25, 20, 50, 45, 30, 15, 20, 25, 25, 38}},
    {F::STEP_DOWN_CHANCE, {70, 80, 50, 60, 65, 85, 80, 70, 70, 60}},
    {F::FALL_BACK_CHANCE, {40, 65, 30, 40, 55, 70, 25, 40, 40, 35}},
    {F::PASSIVITY_FACTOR, {3, 1, 6, 5, 2, 1, 2, 7, 3, 5}},
    {F::RAISE_PENALTY, {3, 8, 2, 3, 5, 10, 7, 2, 2, 2}},
    {F::BLUFF_SPREAD, {30, 18, 45, 35, 25, 12, 20, 50, 35, 38}},
    {F::THIRD_STREET_DIVISOR, {4, 6, 3, 5, 3, 8, 7, 4, 2, 3}},
};

} // namespace

void FiveStudPersonality::load(int16_t style) {
    loadRows(FIVE_STUD_ROWS, style);
}
