/*
 * Turns a bet level and a stakes multiplier into the table's ante, blind, bets and spread limits.
 * Both setters end in the same calculation: setStakesMultiplier stores its factor and then runs
 * setTableLevel on the level already held. Along the way they add menu marks, unchecking a whole
 * range before checking the chosen items. The functions for stored values replace numbers out of
 * range and touch no table.
 */
#include "table/TableLimits.h"

#include "table/MoneyText.h"

#include <cstdio>

namespace {

struct LimitRow {
    TableLevel level;
    int32_t ante, smallBlind, smallBet, bigBet, spreadMin, spreadMaxEarly, spreadMaxLate;
};

// The limits of each level at multiplier 1, in whole dollars. The first row also serves every level
// without a row of its own. Laid out by hand, a level to two lines.
// clang-format off
constexpr LimitRow LIMIT_ROWS[6] = {
    {.level = 1,  .ante = 2,    .smallBlind = 2,    .smallBet = 5,     .bigBet = 10,
                  .spreadMin = 1,    .spreadMaxEarly = 5,     .spreadMaxLate = 10},
    {.level = 3,  .ante = 10,   .smallBlind = 10,   .smallBet = 25,    .bigBet = 50,
                  .spreadMin = 5,    .spreadMaxEarly = 25,    .spreadMaxLate = 50},
    {.level = 5,  .ante = 40,   .smallBlind = 50,   .smallBet = 100,   .bigBet = 200,
                  .spreadMin = 25,   .spreadMaxEarly = 125,   .spreadMaxLate = 250},
    {.level = 7,  .ante = 200,  .smallBlind = 250,  .smallBet = 500,   .bigBet = 1000,
                  .spreadMin = 100,  .spreadMaxEarly = 500,   .spreadMaxLate = 1000},
    {.level = 9,  .ante = 800,  .smallBlind = 1000, .smallBet = 2000,  .bigBet = 4000,
                  .spreadMin = 500,  .spreadMaxEarly = 2500,  .spreadMaxLate = 5000},
    {.level = 10, .ante = 4000, .smallBlind = 5000, .smallBet = 10000, .bigBet = 20000,
                  .spreadMin = 2500, .spreadMaxEarly = 12500, .spreadMaxLate = 25000},
};
// clang-format on

const LimitRow& rowOf(TableLevel level) {
    // Rows are matched by level and not by position, because the levels skip 2, 4, 6 and 8.
    for (const LimitRow& row : LIMIT_ROWS)
        if (row.level == level)
            return row;
    return LIMIT_ROWS[0];
}

bool isLevelInUse(int32_t level) {
    for (TableLevel used : TABLE_LEVELS)
        if (used == level)
            return true;
    return false;
}

} // namespace

TableLevel storedTableLevel(int32_t value) {
    return isLevelInUse(value) ? value : DEFAULT_STORED_LEVEL;
}

int32_t storedStakesMultiplier(int32_t value) {
    return value >= 1 && value <= 4 ? value : 1;
}

LimitsLabel::LimitsLabel(int32_t low, int32_t high) {
    // Both MoneyText temporaries live until the end of this statement, so their text is still
    // valid while it is copied.
    std::snprintf(text_, CAPACITY, "%s-%s", MoneyText(low).text(), MoneyText(high).text());
}

void TableLimits::setTableLevel(TableLevel level, MenuMarks& marks) {
    tableLevel = level;
    for (int32_t n = 1; n <= 10; ++n)
        marks.add(CMD_CASINO_LIMIT_BASE + n, MENU_MARK_UNCHECK);
    for (int32_t n = 1; n <= 10; ++n)
        marks.add(CMD_FRIDAY_LIMIT_BASE + n, MENU_MARK_UNCHECK);

    const LimitRow& row = rowOf(level);
    const int32_t m = stakesMultiplier;
    // Setting a level also overwrites whatever setChipUnit and setAnte stored before. Level 5 at
    // multiplier 3 gives an ante of 120, a small bet of 300 and a late spread maximum of 750.
    chipUnit = 1;
    ante = row.ante * m;
    smallBlind = row.smallBlind * m;
    smallBet = row.smallBet * m;
    bigBet = row.bigBet * m;
    spreadMin = row.spreadMin * m;
    spreadMaxEarly = row.spreadMaxEarly * m;
    spreadMaxLate = row.spreadMaxLate * m;

    // The mark follows the row and not the argument: a level without a row checks item 1, whose
    // limits apply, while tableLevel keeps the number passed in.
    marks.add(CMD_CASINO_LIMIT_BASE + row.level, MENU_MARK_CHECK);
    marks.add(CMD_FRIDAY_LIMIT_BASE + row.level, MENU_MARK_CHECK);
}

void TableLimits::setStakesMultiplier(int32_t multiplier, MenuMarks& marks) {
    stakesMultiplier = multiplier;
    for (int32_t item = CMD_STAKES_1; item <= CMD_STAKES_8; ++item)
        marks.add(item, MENU_MARK_UNCHECK);
    if (multiplier >= 1 && multiplier <= 4) {
        // Multiplier 3 checks items 48013 and 48017, the same stake in both menus.
        marks.add(CMD_STAKES_1 - 1 + multiplier, MENU_MARK_CHECK);
        marks.add(CMD_STAKES_5 - 1 + multiplier, MENU_MARK_CHECK);
    }
    // The limits are stored already multiplied, so they are worked out again from the row.
    setTableLevel(tableLevel, marks);
}

LimitsLabel TableLimits::limitsLabel(bool spreadLimits) const {
    return spreadLimits ? LimitsLabel(spreadMin, spreadMaxLate) : LimitsLabel(smallBet, bigBet);
}
