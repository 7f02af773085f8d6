/*
 * Holds the Omaha Hi-Lo values of ten playing styles as a table and fills a seat's set from it for
 * one chosen style. A style is read down the table, at the same position in every row: the third
 * one pairs a looseness of 25 with a call-down chance of 15 and a bluff spread of 90. Values must
 * therefore keep their place within a row.
 */
#include "opponents/OmahaHiLoPersonality.h"

namespace {

using F = OmahaHiLoPersonality;

// The Omaha Hi-Lo personality values of the ten styles, one row per field.
const StyleRow OMAHA_HI_LO_ROWS[] = {
    {F::LOOSENESS, {20, 17, 25, 18, 17, 16, 18, 22, 26, 23}},
    {F::UNCALLED_PRIOR, {20, 33, 15, 20, 25, 25, 20, 20, 20, 17}},
    {F::UNCALLED_LIMIT, {40, 50, 27, 33, 35, 50, 25, 40, 40, 33}},
    {F::UNCALLED_WEIGHT, {12, 25, 8, 10, 12, 35, 13, 12, 12, 10}},
    {F::RAISE_WEIGHT_EARLIER, {50, 100, 25, 40, 60, 150, 100, 50, 50, 33}},
    {F::CALL_WEIGHT_EARLIER, {10, 50, 5, 15, 25, 75, 20, 10, 10, 7}},
    {F::RAISE_WEIGHT_THIS_ROUND, {300, 450, 150, 200, 300, 600, 400, 300, 300, 225}},
    {F::CALL_WEIGHT_THIS_ROUND, {150, 300, 60, 30, 180, 300, 200, 150, 150, 105}},
    {F::CALL_DOWN_CHANCE, {20, 8, 15, 30, 35, 30, 50, 20, 20, 18}},
    {F::POT_ODDS_NOISE, {5, 7, 2, 4, 6, 7, 2, 5, 5, 3}},
    {F::CONTINUE_CHANCE_3, {80, 75, 90, 80, 90, 75, 70, 80, 80, 85}},
    {F::CONTINUE_CHANCE_2, {65, 55, 75, 60, 70, 45, 50, 65, 65, 70}},
    {F::CONTINUE_CHANCE_1, {50, 30, 60, 40, 40, 25, 30, 50, 50, 55}},
    {F::STEP_DOWN_CHANCE, {70, 80, 50, 60, 75, 75, 65, 70, 70, 60}},
    {F::FALL_BACK_CHANCE, {40, 60, 45, 50, 55, 80, 20, 40, 40, 43}},
    {F::PASSIVITY_FACTOR, {4, 2, 7, 6, 3, 2, 3, 8, 4, 5}},
    {F::RAISE_PENALTY, {3, 8, 2, 3, 5, 10, 7, 1, 3, 2}},
    {F::BLUFF_SPREAD, {60, 35, 90, 70, 50, 25, 40, 95, 60, 75}},
    {F::PREFLOP_VALUE_1, {50, 50, 40, 60, 45, 65, 55, 50, 37, 45}},
    {F::PREFLOP_VALUE_2, {1, 1, 1, 2, 1, 1, 2, 1, 1, 2}},
    {F::PREFLOP_VALUE_3, {1, 0, 2, 0, 2, 0, 0, 1, 2, 1}},
    {F::PREFLOP_VALUE_4, {1, 0, 1, 1, 0, 0, 2, 1, 2, 1}},
    {F::PREFLOP_VALUE_5, {2, 2, 3, 1, 2, 1, 4, 2, 3, 2}},
    {F::ESTIMATE_VALUE_1, {5, 6, 4, 6, 4, 7, 5, 5, 5, 4}},
    {F::ESTIMATE_VALUE_2, {50, 42, 60, 45, 58, 38, 47, 50, 50, 55}},
    {F::ESTIMATE_VALUE_3, {20, 17, 25, 17, 23, 15, 18, 20, 20, 23}},
};

} // namespace

// The table has one row for each of the 26 fields. The header's static_assert ties only the enum
// to the set's size, so a new field also needs its own row of ten values in the table, which that
// check does not cover.
void OmahaHiLoPersonality::load(int16_t style) {
    loadRows(OMAHA_HI_LO_ROWS, style);
}
