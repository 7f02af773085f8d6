#pragma once

#include "table/MenuMarks.h"
#include "table/MoneyText.h"

#include <cstdint>

// The "Table Bet Limits" menu items: 44050 + level at a Casino table, 47000 + level at Friday Night.
constexpr int32_t CMD_CASINO_LIMIT_BASE = 44050;
constexpr int32_t CMD_CASINO_LIMIT_1 = 44051;
constexpr int32_t CMD_CASINO_LIMIT_3 = 44053;
constexpr int32_t CMD_CASINO_LIMIT_5 = 44055;
constexpr int32_t CMD_CASINO_LIMIT_7 = 44057;
constexpr int32_t CMD_CASINO_LIMIT_9 = 44059;
constexpr int32_t CMD_CASINO_LIMIT_10 = 44060;
constexpr int32_t CMD_FRIDAY_LIMIT_BASE = 47000;
constexpr int32_t CMD_FRIDAY_LIMIT_1 = 47001;
constexpr int32_t CMD_FRIDAY_LIMIT_3 = 47003;
constexpr int32_t CMD_FRIDAY_LIMIT_5 = 47005;
constexpr int32_t CMD_FRIDAY_LIMIT_7 = 47007;
constexpr int32_t CMD_FRIDAY_LIMIT_9 = 47009;
constexpr int32_t CMD_FRIDAY_LIMIT_10 = 47010;

// The stakes items "&Normal", "&Double", "&Triple", "&Quadruple": 1..4 Casino, 5..8 Friday Night.
constexpr int32_t CMD_STAKES_1 = 48011;
constexpr int32_t CMD_STAKES_2 = 48012;
constexpr int32_t CMD_STAKES_3 = 48013;
constexpr int32_t CMD_STAKES_4 = 48014;
constexpr int32_t CMD_STAKES_5 = 48015;
constexpr int32_t CMD_STAKES_6 = 48016;
constexpr int32_t CMD_STAKES_7 = 48017;
constexpr int32_t CMD_STAKES_8 = 48018;

// The bet levels in use; the others are never set.
using TableLevel = int32_t;
// The bet levels in use, lowest first.
constexpr TableLevel TABLE_LEVELS[6] = {1, 3, 5, 7, 9, 10};
constexpr TableLevel DEFAULT_STORED_LEVEL = 3;

// A stored level ("FavoritePokerTable" or a saved table): below 1, above 10 or an unused level
// becomes 3. A stored multiplier outside 1..4 becomes 1.
TableLevel storedTableLevel(int32_t value);
int32_t storedStakesMultiplier(int32_t value);

// "$5-$10": the limits line of the deal panel.
class LimitsLabel {
public:
    // Room for two amounts and the dash.
    static constexpr int CAPACITY = 2 * MoneyText::CAPACITY + 1;
    LimitsLabel(int32_t low, int32_t high);
    const char* text() const { return text_; }
    operator const char*() const { return text_; }

private:
    char text_[CAPACITY];
};

// The bet limits of the table in whole dollars: the level and the stakes multiplier fix the chip
// unit, the ante, the blinds, the structured bets of the Casino tables and the spread limits of the
// Friday Night tables.
class TableLimits {
public:
    // Stores the level and sets every limit from its row times the multiplier. The menu check marks
    // that follow are added to marks.
    void setTableLevel(TableLevel level, MenuMarks& marks);
    // Stores the multiplier (1..4 at the menus) and sets the limits of the current level again.
    void setStakesMultiplier(int32_t multiplier, MenuMarks& marks);

    // The deal panel's limits line: the small and the big bet at a Casino table, the spread minimum
    // and the late spread maximum at Friday Night (and whenever the game is Dealer's Choice).
    LimitsLabel limitsLabel(bool spreadLimits) const;

    TableLevel getTableLevel() const { return tableLevel; }
    int32_t getStakesMultiplier() const { return stakesMultiplier; }
    int32_t getChipUnit() const { return chipUnit; }
    void setChipUnit(int32_t n) { chipUnit = n; }
    int32_t getAnte() const { return ante; }
    void setAnte(int32_t n) { ante = n; }
    int32_t getSmallBlind() const { return smallBlind; }
    // The small bet is also the big blind.
    int32_t getSmallBet() const { return smallBet; }
    int32_t getBigBet() const { return bigBet; }
    int32_t getSpreadMin() const { return spreadMin; }
    int32_t getSpreadMaxEarly() const { return spreadMaxEarly; }
    int32_t getSpreadMaxLate() const { return spreadMaxLate; }

    TableLevel tableLevel = 0;
    int32_t stakesMultiplier = 1;
    int32_t chipUnit = 1;
    int32_t ante = 0;
    int32_t smallBlind = 0;
    int32_t smallBet = 0;
    int32_t bigBet = 0;
    int32_t spreadMin = 0;
    int32_t spreadMaxEarly = 0;
    int32_t spreadMaxLate = 0;
};
