/*
 * Keeps the seven-card split-pot personality as one constant table and hands it, with the style
 * asked for, to the loader inherited with the set. Each row names its field and lists ten numbers,
 * so a style is read down a column, not along a row. All 22 fields of the shared layout have a
 * row.
 */
#include "opponents/SevenStudSplitPersonality.h"

namespace {

using F = SevenStudSplitPersonality;

// The 7 Card Stud Hi-Lo personality values of the ten styles, one row per field.
const StyleRow SEVEN_STUD_SPLIT_ROWS[] = {
    {F::UNCALLED_PRIOR, {50, 75, 30, 40, 45, 75, 70, 50, 50, 40}},
    {F::UNCALLED_LIMIT, {75, 100, 45, 60, 65, 115, 110, 75, 75, 60}},
    {F::UNCALLED_WEIGHT, {20, 30, 12, 15, 23, 50, 23, 20, 20, 16}},
    {F::RAISE_WEIGHT_EARLIER, {4, 8, 3, 4, 6, 10, 3, 4, 5, 3}},
    {F::CALL_WEIGHT_EARLIER, {1, 3, 1, 2, 1, 4, 1, 1, 2, 1}},
    {F::RAISE_WEIGHT_THIS_ROUND, {20, 30, 13, 22, 26, 30, 10, 17, 20, 15}},
    {F::CALL_WEIGHT_THIS_ROUND, {6, 14, 9, 9, 4, 15, 5, 6, 6, 7}},
    {F::CALL_DOWN_CHANCE, {20, 8, 15, 14, 35, 20, 50, 19, 25, 17}},
    {F::INTENT_THRESHOLD_3, {40, 50, 29, 38, 38, 52, 45, 35, 47, 35}},
    {F::INTENT_THRESHOLD_2, {25, 30, 15, 24, 26, 34, 25, 24, 25, 17}},
    {F::INTENT_THRESHOLD_1, {10, 15, 7, 12, 15, 15, 10, 10, 10, 7}},
    {F::THRESHOLD_NOISE, {30, 10, 40, 32, 25, 5, 40, 30, 30, 35}},
    {F::POT_ODDS_NOISE, {3, 5, 1, 4, 2, 6, 2, 3, 3, 2}},
    {F::CONTINUE_CHANCE_3, {75, 70, 80, 85, 85, 65, 60, 75, 75, 78}},
    {F::CONTINUE_CHANCE_2, {50, 45, 60, 60, 55, 40, 40, 50, 50, 55}},
    {F::CONTINUE_CHANCE_1, {25, 20, 35, 35, 25, 15, 20, 25, 25, 30}},
    {F::STEP_DOWN_CHANCE, {70, 80, 50, 60, 65, 85, 80, 60, 70, 70}},
    {F::FALL_BACK_CHANCE, {40, 65, 30, 40, 55, 70, 25, 37, 40, 40}},
    {F::PASSIVITY_FACTOR, {3, 1, 5, 5, 2, 1, 2, 7, 3, 4}},
    {F::RAISE_PENALTY, {3, 8, 2, 3, 5, 9, 7, 2, 3, 2}},
    {F::BLUFF_SPREAD, {60, 35, 82, 70, 50, 30, 40, 100, 70, 75}},
    {F::THIRD_STREET_DIVISOR, {2, 3, 2, 3, 2, 4, 3, 2, 1, 2}},
};

} // namespace

void SevenStudSplitPersonality::load(int16_t style) {
    // In every column the intent thresholds and the continue chances fall from grade 3 to grade 1,
    // as 40, 25, 10 and 75, 50, 25 do in the first.
    loadRows(SEVEN_STUD_SPLIT_ROWS, style);
}
