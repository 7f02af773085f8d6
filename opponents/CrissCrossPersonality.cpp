/*
 * Supplies the Criss Cross tuning numbers for the computer players and loads one style's set on
 * request. Each row names a field and lists ten values, one per style, so a style is read down a
 * column: the sixth has 0 for LOOSENESS and 100 for UNCALLED_WEIGHT. The rows name their field
 * explicitly and cover the 24 indexes of the enum, so a new field needs a row here too.
 */
#include "opponents/CrissCrossPersonality.h"

namespace {

using F = CrissCrossPersonality;

// The Criss Cross personality values of the ten styles, one row per field.
const StyleRow CRISS_CROSS_ROWS[] = {
    {F::LOOSENESS, {5, 2, 8, 10, 7, 0, 3, 5, 8, 7}},
    {F::UNCALLED_PRIOR, {15, 25, 10, 14, 18, 20, 15, 14, 15, 16}},
    {F::UNCALLED_LIMIT, {40, 55, 33, 30, 37, 55, 30, 39, 40, 33}},
    {F::UNCALLED_WEIGHT, {25, 50, 15, 20, 35, 100, 25, 22, 25, 18}},
    {F::RAISE_WEIGHT_EARLIER, {20, 40, 14, 10, 30, 60, 16, 17, 24, 16}},
    {F::CALL_WEIGHT_EARLIER, {6, 12, 8, 14, 4, 20, 4, 8, 10, 8}},
    {F::RAISE_WEIGHT_THIS_ROUND, {40, 80, 28, 44, 60, 80, 30, 33, 40, 34}},
    {F::CALL_WEIGHT_THIS_ROUND, {10, 24, 16, 20, 6, 40, 6, 12, 14, 16}},
    {F::CALL_DOWN_CHANCE, {20, 8, 15, 28, 35, 30, 50, 20, 20, 17}},
    {F::INTENT_THRESHOLD_3, {40, 45, 30, 38, 35, 46, 43, 35, 41, 32}},
    {F::INTENT_THRESHOLD_2, {25, 28, 20, 21, 27, 32, 28, 23, 30, 24}},
    {F::INTENT_THRESHOLD_1, {5, 17, 4, 5, 7, 15, 12, 6, 8, 5}},
    {F::THRESHOLD_NOISE, {30, 25, 40, 35, 25, 5, 40, 30, 30, 40}},
    {F::POT_ODDS_NOISE, {5, 8, 2, 4, 6, 8, 2, 5, 5, 3}},
    {F::CONTINUE_CHANCE_3, {75, 90, 90, 80, 90, 65, 60, 75, 75, 90}},
    {F::CONTINUE_CHANCE_2, {50, 50, 60, 60, 40, 35, 40, 50, 50, 60}},
    {F::CONTINUE_CHANCE_1, {25, 30, 30, 40, 20, 15, 20, 30, 35, 30}},
    {F::STEP_DOWN_CHANCE, {70, 85, 50, 60, 55, 75, 60, 65, 60, 50}},
    {F::FALL_BACK_CHANCE, {60, 80, 50, 60, 70, 75, 40, 50, 40, 60}},
    {F::PASSIVITY_FACTOR, {6, 3, 12, 10, 4, 2, 4, 12, 6, 10}},
    {F::RAISE_PENALTY, {30, 70, 20, 30, 40, 80, 65, 15, 30, 20}},
    {F::BLUFF_SPREAD, {20, 12, 30, 26, 18, 10, 15, 29, 21, 34}},
    {F::DRAW_BONUS_SCALE, {75, 60, 90, 67, 82, 50, 65, 75, 85, 80}},
    {F::DECLARE_BOTH_LEVEL, {85, 75, 95, 80, 88, 65, 82, 87, 85, 90}},
};

} // namespace

void CrissCrossPersonality::load(int16_t style) {
    // The table holds all ten styles, so the style number alone decides which column's values this
    // set takes on.
    loadRows(CRISS_CROSS_ROWS, style);
}
