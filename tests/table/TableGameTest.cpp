/*
 * Checks that choosing a game puts its rules in force and that the limits label follows both the
 * game and the stakes. The rules and the amounts live in separate objects, which meet when the
 * label is made: the game says whether spread limits are shown, the limits supply the figures.
 * Menu marks are gathered in a list that the tests read back. Several cases cover choices that
 * leave earlier rules standing, so the order of the selections within a test matters.
 */
#include "table/TableGame.h"

#include "table/GameList.h"
#include "table/TableLimits.h"

#include "support/MarkedItems.h"

#include <gtest/gtest.h>

namespace {

// What the table does when a game is chosen: the game, then the limits of the current level.
struct Table {
    TableGame game;
    TableLimits limits;
    MenuMarks marks;

    // Returns a pointer into the label member, so the text is good only until the next call on the
    // same Table.
    const char* select(GameIndex g) {
        // Starting from an empty list makes the marks describe this choice alone, which the counts
        // of 22 below rely on.
        marks = MenuMarks();
        game.selectGame(g, marks);
        // The level is set to the value it already has; the call is made for its effects, the
        // rewritten amounts and the level's menu marks.
        limits.setTableLevel(limits.getTableLevel(), marks);
        label = limits.limitsLabel(game.showsSpreadLimits()).text();
        return label.c_str();
    }
    std::string label;
};

TEST(TableGameTest, SelectingAGameSetsItsRulesAndTheLimitsLabelFollowsTheVenue) {
    Table table;
    MenuMarks marks;
    // Level 7 has bets of 500 and 1000 and a spread of 100 to 1000; times three, that gives the
    // two labels expected below.
    table.limits.setStakesMultiplier(3, marks);
    table.limits.setTableLevel(7, marks);
    EXPECT_STREQ(table.select(GAME_TEXAS_HOLDEM), "$1,500-$3,000");
    EXPECT_EQ(table.game.getFamily(), FAMILY_BOARD);
    EXPECT_EQ(table.game.getRulesGame(), GAME_TEXAS_HOLDEM);
    EXPECT_STREQ(table.select(GAME_FRIDAY_TEXAS_HOLDEM), "$300-$3,000");
    EXPECT_EQ(table.game.getVenue(), VENUE_FRIDAY_NIGHT);
    EXPECT_TRUE(itemsMarked(table.marks, MENU_MARK_ENABLE).count(47007));
    EXPECT_TRUE(itemsMarked(table.marks, MENU_MARK_CHECK).count(47007));
}

TEST(TableGameTest, DealersChoiceKeepsTheRulesButShowsSpreadLimits) {
    Table table;
    MenuMarks marks;
    table.limits.setTableLevel(1, marks);
    table.select(GAME_7_CARD_STUD);
    // The label turns to the spread form although the rules are still those of 7 Card Stud, so it
    // depends on the game chosen and not on the rules in force.
    EXPECT_STREQ(table.select(GAME_DEALERS_CHOICE), "$1-$10");
    EXPECT_EQ(table.game.getGame(), GAME_DEALERS_CHOICE);
    EXPECT_EQ(table.game.getRulesGame(), GAME_7_CARD_STUD);
    EXPECT_EQ(table.game.getVenue(), VENUE_CASINO);
    EXPECT_TRUE(itemsMarked(table.marks, MENU_MARK_ENABLE).count(47001));

    // A hand's game chosen: the rules change, the game stays.
    table.game.setRules(GAME_MURDER);
    EXPECT_EQ(table.game.getGame(), GAME_DEALERS_CHOICE);
    EXPECT_EQ(table.game.getRulesGame(), GAME_MURDER);
    EXPECT_EQ(table.game.getWildRule(), WILD_QUEEN_OF_SPADES);
    EXPECT_EQ(table.game.getSplitRule(), SPLIT_MURDER);
    EXPECT_EQ(table.game.getFaceUpRule(), FACEUP_QUEEN_REDEAL);
    EXPECT_STREQ(handGameName(table.game.getRulesGame()), "Murder");

    // Dealer's Choice has no rules of its own: the rules game changes and the hand name becomes
    // empty, but the wild rule left by Murder stays.
    table.game.setRules(GAME_DEALERS_CHOICE);
    EXPECT_EQ(table.game.getRulesGame(), GAME_DEALERS_CHOICE);
    EXPECT_EQ(table.game.getWildRule(), WILD_QUEEN_OF_SPADES);
    EXPECT_STREQ(handGameName(table.game.getRulesGame()), "");
}

TEST(TableGameTest, NetworkPlaySetsItsRowAndNoMenus) {
    Table table;
    MenuMarks marks;
    table.limits.setTableLevel(3, marks);
    table.select(GAME_OMAHA_HI_LO);
    EXPECT_STREQ(table.select(GAME_NETWORK_5_CARD_DRAW), "$25-$50");
    EXPECT_EQ(table.marks.count(), 22); // only the level's own check marks
    EXPECT_EQ(table.game.getFamily(), FAMILY_NETWORK_DRAW);
    EXPECT_EQ(table.game.getDealKind(), DEAL_NETWORK);
    EXPECT_EQ(table.game.getVenue(), VENUE_NETWORK);
    EXPECT_EQ(table.game.getHighLowMode(), HIGH_ONLY);
    // The variant reads eight or better even though the mode is high only, so it says nothing
    // unless the mode is looked at first.
    EXPECT_EQ(table.game.getHiLoVariant(), HILO_EIGHT_OR_BETTER);
    EXPECT_EQ(table.game.getRulesGame(), GAME_NETWORK_5_CARD_DRAW);
}

TEST(TableGameTest, JacksOrBetterTitleIsShortTheHandNameIsFull) {
    Table table;
    table.select(GAME_JACKS_OR_BETTER);
    EXPECT_STREQ(gameTitle(table.game.getGame()), "5 Card Draw Jacks...");
    EXPECT_STREQ(handGameName(table.game.getRulesGame()), "5 Card Draw Jacks or Better");
    EXPECT_EQ(table.game.getOpenRule(), OPEN_JACKS_OR_BETTER);
}

TEST(TableGameTest, ReservedOrUnknownGamesChangeNoRules) {
    Table table;
    table.select(GAME_BASEBALL);
    for (GameIndex g : {GAME_RESERVED, 24, -7}) {
        // The number is stored even when it stands for no playable game. The 22 marks are those of
        // the level, so the game itself added none.
        table.select(g);
        EXPECT_EQ(table.game.getGame(), g);
        EXPECT_EQ(table.game.getRulesGame(), GAME_BASEBALL);
        EXPECT_EQ(table.game.getFaceUpRule(), FACEUP_BASEBALL);
        EXPECT_EQ(table.marks.count(), 22);
    }
}

TEST(TableGameTest, SplitCardOnlyForPositiveNumbers) {
    TableGame game;
    // A refused number returns false and leaves the stored value alone.
    EXPECT_FALSE(game.setSplitCard(0));
    EXPECT_FALSE(game.setSplitCard(-2));
    EXPECT_EQ(game.getSplitCard(), 0);
    EXPECT_TRUE(game.setSplitCard(3));
    EXPECT_EQ(game.getSplitCard(), 3);
}

} // namespace
