/*
 * Checks the betting amounts, labels and menu marks that follow from a table level and a stakes
 * multiplier. Each of the two setters leaves the amounts matching both values, whichever was
 * changed last, and adds its marks to a list passed in by the caller. A table of expected rows
 * covers the six levels that have amounts of their own, and further cases cover levels and
 * multipliers outside the normal choices. Values read from storage go through separate functions
 * with a different fallback.
 */
#include "table/TableLimits.h"

#include "support/MarkedItems.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// One expected result. The casino label is made of the small and big bet, the Friday label of the
// spread minimum and the late spread maximum.
struct LimitsCase {
    TableLevel level;
    int32_t multiplier;
    int32_t limits[7]; // ante, small blind, small bet, big bet, spread min, spread max early, late
    const char* casinoLabel;
    const char* fridayLabel;
};

// The rows for multipliers 2 to 4 are the level's first row multiplied through: level 5 has an
// ante of 40 and a small blind of 50, so times three they are 120 and 150. The ante equals the
// small blind at levels 1 and 3 but is lower from level 5 up, so neither can stand in for the
// other.
constexpr LimitsCase LIMITS_CASES[] = {
    {1, 1, {2, 2, 5, 10, 1, 5, 10}, "$5-$10", "$1-$10"},
    {1, 2, {4, 4, 10, 20, 2, 10, 20}, "$10-$20", "$2-$20"},
    {1, 3, {6, 6, 15, 30, 3, 15, 30}, "$15-$30", "$3-$30"},
    {1, 4, {8, 8, 20, 40, 4, 20, 40}, "$20-$40", "$4-$40"},
    {3, 1, {10, 10, 25, 50, 5, 25, 50}, "$25-$50", "$5-$50"},
    {3, 2, {20, 20, 50, 100, 10, 50, 100}, "$50-$100", "$10-$100"},
    {3, 3, {30, 30, 75, 150, 15, 75, 150}, "$75-$150", "$15-$150"},
    {3, 4, {40, 40, 100, 200, 20, 100, 200}, "$100-$200", "$20-$200"},
    {5, 1, {40, 50, 100, 200, 25, 125, 250}, "$100-$200", "$25-$250"},
    {5, 2, {80, 100, 200, 400, 50, 250, 500}, "$200-$400", "$50-$500"},
    {5, 3, {120, 150, 300, 600, 75, 375, 750}, "$300-$600", "$75-$750"},
    {5, 4, {160, 200, 400, 800, 100, 500, 1000}, "$400-$800", "$100-$1,000"},
    {7, 1, {200, 250, 500, 1000, 100, 500, 1000}, "$500-$1,000", "$100-$1,000"},
    {7, 2, {400, 500, 1000, 2000, 200, 1000, 2000}, "$1,000-$2,000", "$200-$2,000"},
    {7, 3, {600, 750, 1500, 3000, 300, 1500, 3000}, "$1,500-$3,000", "$300-$3,000"},
    {7, 4, {800, 1000, 2000, 4000, 400, 2000, 4000}, "$2,000-$4,000", "$400-$4,000"},
    {9, 1, {800, 1000, 2000, 4000, 500, 2500, 5000}, "$2,000-$4,000", "$500-$5,000"},
    {9, 2, {1600, 2000, 4000, 8000, 1000, 5000, 10000}, "$4,000-$8,000", "$1,000-$10,000"},
    {9, 3, {2400, 3000, 6000, 12000, 1500, 7500, 15000}, "$6,000-$12,000", "$1,500-$15,000"},
    {9, 4, {3200, 4000, 8000, 16000, 2000, 10000, 20000}, "$8,000-$16,000", "$2,000-$20,000"},
    {10, 1, {4000, 5000, 10000, 20000, 2500, 12500, 25000}, "$10,000-$20,000", "$2,500-$25,000"},
    {10, 2, {8000, 10000, 20000, 40000, 5000, 25000, 50000}, "$20,000-$40,000", "$5,000-$50,000"},
    {10, 3, {12000, 15000, 30000, 60000, 7500, 37500, 75000}, "$30,000-$60,000", "$7,500-$75,000"},
    {10, 4, {16000, 20000, 40000, 80000, 10000, 50000, 100000}, "$40,000-$80,000", "$10,000-$100,000"},
};

// The order here must match the limits array of LimitsCase, since the two are compared position by
// position.
std::vector<int32_t> limitsOf(const TableLimits& t) {
    return {t.getAnte(),      t.getSmallBlind(),     t.getSmallBet(),     t.getBigBet(),
            t.getSpreadMin(), t.getSpreadMaxEarly(), t.getSpreadMaxLate()};
}

TEST(TableLimitsTest, EveryLevelAndMultiplier) {
    for (const LimitsCase& c : LIMITS_CASES) {
        TableLimits limits;
        MenuMarks marks;
        limits.setTableLevel(c.level, marks);
        // The multiplier comes second, so the amounts written by the level call have to be written
        // again here.
        limits.setStakesMultiplier(c.multiplier, marks);
        EXPECT_EQ(limitsOf(limits), std::vector<int32_t>(std::begin(c.limits), std::end(c.limits)))
            << "level " << c.level << " x" << c.multiplier;
        EXPECT_EQ(limits.getChipUnit(), 1);
        EXPECT_EQ(limits.getTableLevel(), c.level);
        EXPECT_EQ(limits.getStakesMultiplier(), c.multiplier);
        EXPECT_STREQ(limits.limitsLabel(false), c.casinoLabel) << "level " << c.level << " x" << c.multiplier;
        EXPECT_STREQ(limits.limitsLabel(true), c.fridayLabel) << "level " << c.level << " x" << c.multiplier;
    }
}

TEST(TableLimitsTest, ChangingTheMultiplierRewritesTheLimitsOfTheLevel) {
    TableLimits limits;
    MenuMarks marks;
    limits.setTableLevel(5, marks);
    // No multiplier has been set yet, so this label also shows that a new object starts at one.
    EXPECT_STREQ(limits.limitsLabel(false), "$100-$200");
    limits.setStakesMultiplier(2, marks);
    EXPECT_STREQ(limits.limitsLabel(false), "$200-$400");
    EXPECT_EQ(limits.getAnte(), 80);
}

TEST(TableLimitsTest, LevelsWithoutARowTakeTheFirstRow) {
    // Covers both numbers outside 1 to 10 and the gaps between the levels that have rows.
    for (TableLevel level : {0, -3, 11, 2, 4, 6, 8}) {
        TableLimits limits;
        MenuMarks marks;
        // Written straight to the field, so that the level call below is the first to work out
        // amounts and add marks.
        limits.stakesMultiplier = 2;
        limits.setChipUnit(7);
        limits.setTableLevel(level, marks);
        // The first row, 2, 2, 5, 10, 1, 5, 10, times two. Only the amounts fall back: the level
        // itself is kept as given, as the next check shows.
        EXPECT_EQ(limitsOf(limits), (std::vector<int32_t>{4, 4, 10, 20, 2, 10, 20})) << level;
        EXPECT_EQ(limits.getTableLevel(), level);
        EXPECT_EQ(limits.getChipUnit(), 1);
        // The last two marks are the checks, one for each venue's menu, and they fall on the items
        // of level 1.
        EXPECT_EQ(marks.at(marks.count() - 2).item, 44051);
        EXPECT_EQ(marks.at(marks.count() - 1).item, 47001);
    }
}

TEST(TableLimitsTest, LevelMenuMarksUncheckAllThenCheckBothVenues) {
    TableLimits limits;
    MenuMarks marks;
    limits.setTableLevel(9, marks);
    ASSERT_EQ(marks.count(), 22);
    std::set<int32_t> all;
    for (int n = 1; n <= 10; ++n) {
        all.insert(44050 + n);
        all.insert(47000 + n);
    }
    // A set hides order and repeats. Together with the count of 22 and the loop below, it proves
    // that each of the twenty items is unchecked once and before the checks; a check placed
    // earlier would be wiped out by its own uncheck.
    EXPECT_EQ(itemsMarked(marks, MENU_MARK_UNCHECK), all);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(marks.at(i).kind, MENU_MARK_UNCHECK);
    EXPECT_EQ(itemsMarked(marks, MENU_MARK_CHECK), (std::set<int32_t>{44059, 47009}));
}

TEST(TableLimitsTest, StakesMenuMarksCheckBothVenuesItems) {
    // Runs one step past both ends of the valid range 1 to 4.
    for (int32_t m = 0; m <= 5; ++m) {
        TableLimits limits;
        limits.tableLevel = 3;
        MenuMarks marks;
        limits.setStakesMultiplier(m, marks);
        std::set<int32_t> checked;
        for (int i = 0; i < marks.count(); ++i) {
            // The level menus use items 44051 to 44060 and 47001 to 47010, so this bound keeps a
            // level's check mark out of the set.
            if (marks.at(i).kind == MENU_MARK_CHECK && marks.at(i).item >= 48011)
                checked.insert(marks.at(i).item);
        }
        if (m >= 1 && m <= 4) {
            // Each venue has its own block of four items: multiplier 2 checks 48012 and 48016.
            EXPECT_EQ(checked, (std::set<int32_t>{48010 + m, 48014 + m})) << m;
        } else {
            EXPECT_TRUE(checked.empty()) << m;
        }
        // Holds for 0 and 5 as well, so a multiplier out of range leaves the stakes menus with
        // nothing checked.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(marks.at(i).kind, MENU_MARK_UNCHECK);
    }
}

TEST(TableLimitsTest, StoredLevelsAndMultipliers) {
    const std::pair<int32_t, TableLevel> levels[] = {{1, 1},   {3, 3},  {5, 5}, {7, 7}, {9, 9},
                                                     {10, 10}, {2, 3},  {4, 3}, {6, 3}, {8, 3},
                                                     {0, 3},   {11, 3}, {-1, 3}};
    // A stored level without a row becomes 3, unlike setTableLevel, which keeps the number and
    // uses the amounts of level 1.
    for (auto [stored, level] : levels)
        EXPECT_EQ(storedTableLevel(stored), level) << stored;
    const std::pair<int32_t, int32_t> multipliers[] = {{1, 1}, {4, 4}, {0, 1}, {5, 1}, {-2, 1}};
    // A stored multiplier outside 1 to 4 becomes 1.
    for (auto [stored, m] : multipliers)
        EXPECT_EQ(storedStakesMultiplier(stored), m) << stored;
}

} // namespace
