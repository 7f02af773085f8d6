/*
 * Supplies the 7 Card Stud numbers for ten playing styles from one constant table and hands them
 * to the row loader. Each row pairs a field with ten values, so a style is read down a column: the
 * first has intent thresholds 40, 25 and 10. In every column those thresholds and the continue
 * chances fall from 3 to 1, and the divisor is never zero.
 */
#include "opponents/SevenStudPersonality.h"

namespace {

using F = SevenStudPersonality;

// The 7 Card Stud personality values of the ten styles, one row per field.
const StyleRow SEVEN_STUD_ROWS[] = {
    {F::UNCALLED_PRIOR, {80, 90, 50, 60, 70, 85, 80, 80, 80, 65}},
    {F::UNCALLED_LIMIT, {100, 120, 80, 85, 80, 130, 105, 100, 100, 90}},
    {F::UNCALLED_WEIGHT, {25, 37, 17, 20, 28, 45, 32, 22, 25, 21}},
    {F::RAISE_WEIGHT_EARLIER, {10, 20, 7, 11, 15, 20, 8, 9, 10, 8}},
    {F::CALL_WEIGHT_EARLIER, {3, 6, 4, 5, 2, 10, 2, 3, 3, 4}},
    {F::RAISE_WEIGHT_THIS_ROUND, {30, 60, 20, 27, 45, 60, 23, 25, 27, 25}},
    {F::CALL_WEIGHT_THIS_ROUND, {8, 18, 12, 6, 5, 23, 5, 8, 7, 10}},
    {F::CALL_DOWN_CHANCE, {20, 8, 15, 14, 35, 20, 50, 20, 20, 17}},
    {F::INTENT_THRESHOLD_3, {40, 45, 26, 37, 35, 45, 40, 35, 40, 28}},
    {F::INTENT_THRESHOLD_2, {25, 30, 13, 26, 25, 30, 25, 20, 25, 17}},
    {F::INTENT_THRESHOLD_1, {10, 15, 6, 12, 15, 15, 10, 10, 10, 7}},
    {F::THRESHOLD_NOISE, {30, 10, 40, 35, 25, 7, 40, 30, 30, 35}},
    {F::POT_ODDS_NOISE, {5, 7, 2, 4, 6, 8, 2, 5, 5, 3}},
    {F::CONTINUE_CHANCE_3, {75, 70, 90, 85, 90, 65, 60, 85, 75, 83}},
    {F::CONTINUE_CHANCE_2, {50, 45, 65, 65, 60, 40, 40, 50, 50, 60}},
    {F::CONTINUE_CHANCE_1, {25, 20, 43, 45, 30, 15, 20, 25, 25, 38}},
    {F::STEP_DOWN_CHANCE, {70, 80, 50, 60, 65, 85, 80, 60, 70, 60}},
    {F::FALL_BACK_CHANCE, {40, 65, 30, 40, 55, 70, 25, 40, 40, 35}},
    {F::PASSIVITY_FACTOR, {3, 1, 6, 5, 2, 1, 2, 7, 3, 5}},
    {F::RAISE_PENALTY, {3, 8, 2, 3, 5, 10, 7, 2, 2, 2}},
    {F::BLUFF_SPREAD, {60, 35, 80, 70, 50, 30, 40, 100, 70, 75}},
    {F::THIRD_STREET_DIVISOR, {4, 6, 3, 5, 3, 7, 7, 4, 2, 3}},
};

} // namespace

// Passes the style on unchanged, with no range check here; the table has values for ten styles
// only.
void SevenStudPersonality::load(int16_t style) {
    // The table is const and shared by all instances, so loading one personality leaves the source
    // values intact for the next.
    loadRows(SEVEN_STUD_ROWS, style);
}
