/*
 * Supplies the constants that shape Omaha play in ten styles and copies one style's column into
 * the personality set. Each row pairs a field index with ten values, style 1 first, so reading
 * down a column gives one whole style. The load method hands the table to loadRows, which writes
 * each row's value for the chosen style into that row's field, where the seat's Omaha accessors
 * read it. Row order has no effect, because the field index decides where a value lands.
 */
#include "opponents/OmahaPersonality.h"

namespace {

using F = OmahaPersonality;

// The Omaha personality values of the ten styles, one row per field.
const StyleRow OMAHA_ROWS[] = {
    {F::LOOSENESS, {20, 16, 25, 18, 17, 14, 16, 22, 26, 23}},
    {F::UNCALLED_PRIOR, {30, 50, 25, 28, 35, 40, 30, 30, 30, 28}},
    {F::UNCALLED_LIMIT, {50, 70, 40, 35, 45, 65, 35, 50, 50, 45}},
    {F::UNCALLED_WEIGHT, {12, 25, 8, 10, 18, 50, 12, 12, 12, 10}},
    {F::RAISE_WEIGHT_EARLIER, {50, 100, 25, 40, 60, 250, 100, 50, 50, 35}},
    {F::CALL_WEIGHT_EARLIER, {10, 50, 5, 15, 25, 75, 20, 13, 10, 8}},
    {F::RAISE_WEIGHT_THIS_ROUND, {300, 600, 150, 200, 300, 1000, 400, 300, 300, 225}},
    {F::CALL_WEIGHT_THIS_ROUND, {150, 300, 60, 30, 180, 300, 200, 150, 150, 100}},
    {F::CALL_DOWN_CHANCE, {20, 8, 15, 30, 35, 30, 50, 20, 20, 18}},
    {F::INTENT_THRESHOLD_3, {35, 45, 30, 33, 30, 45, 42, 35, 35, 32}},
    {F::INTENT_THRESHOLD_2, {22, 30, 20, 15, 20, 30, 27, 22, 22, 21}},
    {F::INTENT_THRESHOLD_1, {10, 17, 5, 4, 10, 14, 12, 13, 8, 8}},
    {F::THRESHOLD_NOISE, {30, 10, 40, 35, 25, 5, 40, 30, 30, 35}},
    {F::POT_ODDS_NOISE, {5, 8, 2, 4, 6, 8, 2, 5, 5, 3}},
    {F::CONTINUE_CHANCE_3, {80, 75, 90, 80, 90, 75, 70, 80, 80, 85}},
    {F::CONTINUE_CHANCE_2, {65, 55, 75, 60, 70, 45, 50, 65, 65, 70}},
    {F::CONTINUE_CHANCE_1, {50, 30, 60, 40, 40, 25, 30, 50, 40, 55}},
    {F::STEP_DOWN_CHANCE, {70, 80, 50, 60, 75, 75, 65, 70, 70, 60}},
    {F::FALL_BACK_CHANCE, {40, 60, 45, 50, 55, 80, 20, 40, 40, 43}},
    {F::PASSIVITY_FACTOR, {4, 2, 7, 6, 3, 2, 3, 8, 4, 6}},
    {F::RAISE_PENALTY, {3, 8, 2, 3, 5, 10, 7, 1, 3, 2}},
    {F::BLUFF_SPREAD, {60, 35, 90, 70, 50, 25, 40, 95, 60, 75}},
    {F::PREFLOP_VALUE_1, {50, 50, 40, 60, 45, 65, 55, 50, 50, 45}},
    {F::PREFLOP_VALUE_2, {1, 1, 1, 2, 1, 1, 2, 1, 2, 2}},
    {F::PREFLOP_VALUE_3, {1, 0, 2, 0, 2, 0, 0, 1, 2, 2}},
    {F::PREFLOP_VALUE_4, {1, 0, 1, 1, 0, 0, 2, 1, 2, 1}},
    {F::ESTIMATE_VALUE_1, {10, 15, 8, 12, 9, 16, 11, 10, 10, 9}},
    {F::ESTIMATE_VALUE_2, {50, 40, 60, 45, 58, 35, 47, 55, 50, 55}},
    {F::ESTIMATE_VALUE_3, {20, 16, 25, 17, 23, 13, 18, 23, 20, 22}},
};

} // namespace

// Style 2 reads the second column, for instance 16 for LOOSENESS and 50 for UNCALLED_PRIOR. A
// style outside 1..10 reads the first column, so a bad number loads style 1.
void OmahaPersonality::load(int16_t style) {
    loadRows(OMAHA_ROWS, style);
}
