#include "table/TableLimits.h"

#include "table/MoneyText.h"

#include <cstdio>

namespace {

struct LimitRow {
    TableLevel level;
    int32_t ante, smallBlind, smallBet, bigBet, spreadMin, spreadMaxEarly, spreadMaxLate;
};

// The limits at multiplier 1. The first row also serves every level without a row of its own.
constexpr LimitRow LIMIT_ROWS[6] = {
    {1, 2, 2, 5, 10, 1, 5, 10},
    {3, 10, 10, 25, 50, 5, 25, 50},
    {5, 40, 50, 100, 200, 25, 125, 250},
    {7, 200, 250, 500, 1000, 100, 500, 1000},
    {9, 800, 1000, 2000, 4000, 500, 2500, 5000},
    {10, 4000, 5000, 10000, 20000, 2500, 12500, 25000},
};

const LimitRow& rowOf(TableLevel level) {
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
    chipUnit = 1;
    ante = row.ante * m;
    smallBlind = row.smallBlind * m;
    smallBet = row.smallBet * m;
    bigBet = row.bigBet * m;
    spreadMin = row.spreadMin * m;
    spreadMaxEarly = row.spreadMaxEarly * m;
    spreadMaxLate = row.spreadMaxLate * m;

    marks.add(CMD_CASINO_LIMIT_BASE + row.level, MENU_MARK_CHECK);
    marks.add(CMD_FRIDAY_LIMIT_BASE + row.level, MENU_MARK_CHECK);
}

void TableLimits::setStakesMultiplier(int32_t multiplier, MenuMarks& marks) {
    stakesMultiplier = multiplier;
    for (int32_t item = CMD_STAKES_1; item <= CMD_STAKES_8; ++item)
        marks.add(item, MENU_MARK_UNCHECK);
    if (multiplier >= 1 && multiplier <= 4) {
        marks.add(CMD_STAKES_1 - 1 + multiplier, MENU_MARK_CHECK);
        marks.add(CMD_STAKES_5 - 1 + multiplier, MENU_MARK_CHECK);
    }
    setTableLevel(tableLevel, marks);
}

LimitsLabel TableLimits::limitsLabel(bool spreadLimits) const {
    return spreadLimits ? LimitsLabel(spreadMin, spreadMaxLate) : LimitsLabel(smallBet, bigBet);
}
