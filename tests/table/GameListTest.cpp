/*
 * Checks the lookups that start from a game index: title, venue, menu command, hand name, stored
 * game, menu marks and the order of the Dealer's Choice panel. GAME_CASES drives the first test,
 * which goes from game to command and back again; the other tests carry their own expected values.
 * The indexes have a gap at 22, between two games that have titles, so the tests probe it together
 * with values outside the range.
 */
#include "table/GameList.h"

#include "support/MarkedItems.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct GameCase {
    GameIndex game;
    const char* title;
    const char* venue;
    int32_t command;
};

// The row for -1 has a title but an empty venue and command 0. That sets it apart from an index
// without a game, such as 22, where title and venue are null.
constexpr GameCase GAME_CASES[] = {
    {0, "Texas Hold'em", "Casino", 40004},
    {1, "Omaha Hold'em", "Casino", 40007},
    {2, "Omaha Hold'em Hi-Lo", "Casino", 40008},
    {3, "7 Card Stud", "Casino", 40006},
    {4, "7 Card Stud Hi-Lo", "Casino", 40009},
    {5, "5 Card Draw", "Casino", 40003},
    {6, "5 Card Draw Lowball", "Casino", 44157},
    {7, "Texas Hold'em", "Friday Night", 44080},
    {8, "Omaha Hold'em", "Friday Night", 44081},
    {9, "Omaha Hold'em Hi-Lo", "Friday Night", 44082},
    {10, "7 Card Stud", "Friday Night", 44083},
    {11, "7 Card Stud Hi-Lo", "Friday Night", 44084},
    {12, "5 Card Draw", "Friday Night", 44085},
    {13, "5 Card Draw Lowball", "Friday Night", 44163},
    {14, "5 Card Draw Jacks...", "Friday Night", 44164},
    {15, "5 Card Stud", "Friday Night", 44079},
    {16, "Baseball", "Friday Night", 44165},
    {17, "High Chicago", "Friday Night", 44166},
    {18, "Murder", "Friday Night", 44167},
    {19, "The Bitch", "Friday Night", 44168},
    {20, "Cincinnati", "Friday Night", 44169},
    {21, "Criss Cross", "Friday Night", 44170},
    {23, "Dealer's Choice", "Friday Night", 44172},
    {-1, "5 Card Draw", "", 0},
};

TEST(GameListTest, TitlesVenuesAndMenuCommandsOfEveryGame) {
    for (const GameCase& c : GAME_CASES) {
        ASSERT_NE(gameTitle(c.game), nullptr) << c.game;
        EXPECT_STREQ(gameTitle(c.game), c.title) << c.game;
        EXPECT_STREQ(gameVenueText(c.game), c.venue) << c.game;
        EXPECT_EQ(gameMenuCommand(c.game), c.command) << c.game;
        // No row uses -99, so a lookup that returned true without writing its result would fail
        // the comparison below.
        GameIndex back = -99;
        EXPECT_EQ(gameOfMenuCommand(c.command, back), c.command != 0) << c.game;
        if (c.command != 0) {
            EXPECT_EQ(back, c.game);
        }
    }
    // A missing game gives null, not an empty string, so a caller has to test the pointer before
    // using it as text.
    for (GameIndex none : {22, 24, -2}) {
        EXPECT_EQ(gameTitle(none), nullptr);
        EXPECT_EQ(gameVenueText(none), nullptr);
        EXPECT_EQ(gameMenuCommand(none), 0);
    }
    // 44171 lies between the commands of game 21 (44170) and game 23 (44172) and belongs to
    // neither. A failed lookup must leave the output argument as it was.
    GameIndex untouched = 5;
    EXPECT_FALSE(gameOfMenuCommand(0, untouched));
    EXPECT_FALSE(gameOfMenuCommand(44171, untouched));
    EXPECT_EQ(untouched, 5);
}

TEST(GameListTest, HandGameNamesByRulesGame) {
    // These names differ from the menu titles in two places: game 14 is spelled out in full, and
    // game 21 starts with three spaces, which the comparison counts.
    const char* expected[22] = {
        "Texas Hold'em",
        "Omaha Hold'em",
        "Omaha Hold'em Hi-Lo",
        "7 Card Stud",
        "7 Card Stud Hi-Lo",
        "5 Card Draw",
        "5 Card Draw Lowball",
        "Texas Hold'em",
        "Omaha Hold'em",
        "Omaha Hold'em Hi-Lo",
        "7 Card Stud",
        "7 Card Stud Hi-Lo",
        "5 Card Draw",
        "5 Card Draw Lowball",
        "5 Card Draw Jacks or Better",
        "5 Card Stud",
        "Baseball",
        "High Chicago",
        "Murder",
        "The Bitch",
        "Cincinnati",
        "   Criss Cross",
    };
    for (GameIndex g = 0; g < 22; ++g)
        EXPECT_STREQ(handGameName(g), expected[g]) << g;
    // Game 23 has a menu title, yet no hand is named after it. Here the answer is an empty string,
    // where gameTitle gives null.
    for (GameIndex other : {22, 23, -1, 99})
        EXPECT_STREQ(handGameName(other), "");
}

TEST(GameListTest, StoredGamesOutsideTheMenusBecomeFridayNightDraw) {
    // Game 12 is the fallback. The -1 row shows that a title alone is not enough to be kept, while
    // 23 passes through unchanged.
    const std::pair<int32_t, GameIndex> cases[] = {{22, 12}, {-1, 12}, {24, 12}, {-1000, 12},
                                                   {0, 0},   {21, 21}, {23, 23}, {7, 7}};
    for (auto [stored, game] : cases)
        EXPECT_EQ(storedGame(stored), game) << stored;
}

TEST(GameListTest, SelectingAGameEnablesItsVenuesLimitAndStakesItems) {
    const std::set<int32_t> casino = {44051, 44053, 44055, 44057, 44059, 44060, 48011, 48012, 48013, 48014};
    const std::set<int32_t> friday = {47001, 47003, 47005, 47007, 47009, 47010, 48015, 48016, 48017, 48018};
    for (GameIndex game = -2; game <= 24; ++game) {
        // The marks start empty for each game, otherwise the counts would add up over the loop.
        MenuMarks marks;
        addGameMenuMarks(game, marks);
        if (game >= 0 && game <= 6) {
            EXPECT_EQ(itemsMarked(marks, MENU_MARK_ENABLE), casino) << game;
            EXPECT_EQ(itemsMarked(marks, MENU_MARK_GREY), friday) << game;
        } else if ((game >= 7 && game <= 21) || game == 23) {
            EXPECT_EQ(itemsMarked(marks, MENU_MARK_ENABLE), friday) << game;
            EXPECT_EQ(itemsMarked(marks, MENU_MARK_GREY), casino) << game;
        } else {
            EXPECT_EQ(marks.count(), 0) << game;
        }
        // Comparing sets would hide an item marked twice; ten enabled and ten greyed items must
        // make exactly 20 marks.
        if (marks.count()) {
            EXPECT_EQ(marks.count(), 20);
        }
    }
}

TEST(GameListTest, DealersChoicePanelOffersTheFifteenFridayNightGames) {
    // The panel has its own order: place 3 holds game 20, so a place cannot be turned into a game
    // by adding 7.
    const GameIndex expected[15] = {7, 8, 9, 20, 21, 15, 10, 11, 17, 19, 18, 16, 12, 13, 14};
    for (int i = 0; i < DEALERS_CHOICE_PANEL_CHOICES; ++i)
        EXPECT_EQ(DEALERS_CHOICE_PANEL_GAMES[i], expected[i]) << i;
}

} // namespace
