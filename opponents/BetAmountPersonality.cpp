/*
 * Picks the size of a seat's bet or raise by chance. load takes one style's chances from the table
 * and has to come first; chooseBetAmount then draws a number to select one of five outcomes and,
 * for three of them, draws again for the amount. The split between small and large bets is f, four
 * tenths of the maximum.
 */
#include "opponents/BetAmountPersonality.h"

#include "engine/RandomPool.h"

namespace {

using F = BetAmountPersonality;

// The bet-sizing chances of the ten styles at a Friday Night table, one row per field.
const StyleRow BET_AMOUNT_ROWS[] = {
    // one unit
    {F::field(0, 1), {2, 10, 2, 2, 5, 10, 2, 2, 2, 2}},
    {F::field(0, 2), {1, 10, 1, 5, 1, 2, 1, 1, 1, 1}},
    {F::field(0, 3), {1, 2, 1, 5, 1, 1, 1, 1, 1, 1}},
    // up to f
    {F::field(1, 1), {28, 30, 28, 28, 25, 40, 28, 28, 28, 18}},
    {F::field(1, 2), {19, 10, 14, 2, 19, 27, 19, 19, 19, 14}},
    {F::field(1, 3), {14, 18, 9, 1, 14, 22, 14, 14, 14, 14}},
    // two draws
    {F::field(2, 1), {40, 30, 30, 25, 40, 20, 40, 40, 40, 40}},
    {F::field(2, 2), {35, 35, 25, 33, 40, 26, 35, 35, 35, 30}},
    {F::field(2, 3), {30, 25, 25, 29, 30, 30, 30, 30, 30, 25}},
    // above f
    {F::field(3, 1), {20, 20, 20, 20, 25, 20, 20, 20, 20, 30}},
    {F::field(3, 2), {25, 30, 30, 30, 25, 30, 25, 25, 25, 35}},
    {F::field(3, 3), {30, 35, 30, 30, 35, 26, 30, 30, 30, 30}},
    // the maximum
    {F::field(4, 1), {10, 10, 20, 25, 5, 10, 10, 10, 10, 10}},
    {F::field(4, 2), {20, 15, 30, 30, 15, 15, 20, 20, 20, 20}},
    {F::field(4, 3), {25, 20, 35, 35, 20, 21, 25, 25, 25, 30}},
};

// randomBelow takes a 16-bit bound; the table limits keep these quotients far below it.
int16_t r(int32_t n) {
    if (n < 0)
        n = 0;
    return randomBelow(static_cast<int16_t>(n > 32767 ? 32767 : n));
}

} // namespace

void BetAmountPersonality::load(int16_t style) {
    loadRows(BET_AMOUNT_ROWS, style);
}

int32_t chooseBetAmount(const BetAmountPersonality& personality, int16_t betStyle, int32_t unit,
                        int32_t maximum) {
    if (betStyle == BET_STYLE_MAXIMUM)
        return maximum;
    if (betStyle < 1 || betStyle > 3)
        betStyle = 1;
    if (unit < 1)
        unit = 1;
    int32_t f = maximum * 4 / 10;

    // The maximum is the fallback: its own chance is not read here, and it takes whatever the
    // other four leave of 100.
    int16_t outcome = BetAmountPersonality::OUTCOME_COUNT - 1;
    int32_t x = r(100);
    // Walks down the chances, taking each one off x. With 2, 28, 40 and 20, a draw of 35 becomes
    // 33, then 5, which is below 40: outcome 2.
    for (int16_t k = 0; k < BetAmountPersonality::OUTCOME_COUNT - 1; ++k) {
        int32_t c = personality.betAmountChance(k, betStyle);
        if (x < c) {
            outcome = k;
            break;
        }
        x -= c;
    }

    switch (outcome) {
    case 0:
        return unit;
    case 1:
        // With unit 5 and f 40 this gives 1 to 8 units, 5 to 40.
        return unit * (r(f / unit) + 1);
    case 2: {
        // Two draws of 1 to m units are added, so the sum can pass f: unit 5 and f 40 give 10 to
        // 80, middle amounts most often.
        int32_t m = f / unit;
        int32_t first = r(m);
        return unit * (first + r(m) + 2);
    }
    case 3:
        // With maximum 100, f 40 and unit 5 this adds 1 to 12 units, giving 45 to 100.
        return f + unit * (r((maximum - f) / unit) + 1);
    default:
        return maximum;
    }
}
