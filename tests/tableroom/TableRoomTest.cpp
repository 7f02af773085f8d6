#include "support/TableRoomGame.h"

#include "engine/Globals.h"
#include "table/GameList.h"

#include "platform/Menu.h"

#include <gtest/gtest.h>

namespace {

using namespace tablegame;
using platform::MessageBoxAnswer;

class TableRoomTest : public TableRoomGame {};

int seatsOfKind(PlayerKind kind) {
    int n = 0;
    for (int32_t seat = 0; seat < 8; ++seat)
        if (Player* player = TableRoomGame::table()->getSeat(seat))
            n += player->getKind() == kind;
    return n;
}

// A new user starts the game, takes the player offered and sits at a table with seven computer
// players; then goes through the menus: the four backgrounds, another game, other limits and stakes.
TEST_F(TableRoomTest, ANewUserSitsDownWithSevenComputerPlayersAndChangesTheTableThroughTheMenus) {
    waitFor("the player is asked for", [] { return room() && (isModalUp() || tableBuilt()); });
    step("the player offered is taken", [this] {
        if (isModalUp())
            backend().character(backend().now, 13);
    });
    waitFor("the table", betweenHands);
    step("seven computer players and the user", [] {
        EXPECT_EQ(game()->currentPlayer, 0);
        EXPECT_STREQ(game()->currentPlayerName, "You");
        EXPECT_EQ(seatsOfKind(PLAYER_HUMAN), 1);
        EXPECT_EQ(seatsOfKind(PLAYER_COMPUTER), 7);
        // The help file is found: the characters may react.
        EXPECT_EQ(noLocalHelpFile, 0);
        EXPECT_EQ(game()->attitude, 4);
        EXPECT_EQ(platform::menuBarResource(), 15104);
        EXPECT_TRUE(platform::isMenuCommandChecked(48002));
        EXPECT_TRUE(platform::isMenuCommandChecked(CMD_FRIDAY_5_CARD_DRAW));
        EXPECT_FALSE(platform::isMenuCommandEnabled(40201));
    });
    for (int scheme = 0; scheme < 4; ++scheme) {
        step("choose background " + std::to_string(scheme),
             [this, scheme] { backend().chooseMenuCommand(backend().now, 48002 + scheme); });
        waitFor("background " + std::to_string(scheme), [scheme] { return room()->colorScheme() == scheme; });
        step("look at background " + std::to_string(scheme), [this, scheme] {
            for (int item = 48002; item <= 48005; ++item)
                EXPECT_EQ(platform::isMenuCommandChecked(item), item == 48002 + scheme) << item;
            EXPECT_EQ(room()->backgroundId, 3100 + scheme);
            EXPECT_EQ(table()->chipStyle, scheme == 2 ? 1 : 0);
        });
        waitFor("the frame drawn", [this, start = uint64_t(0)]() mutable {
            if (!start)
                start = backend().now;
            return backend().now > start + 200;
        });
        step("save background " + std::to_string(scheme),
             [this, scheme] { EXPECT_TRUE(saveFrame("table-scheme-" + std::to_string(scheme) + ".png")); });
    }
    step("Texas Hold'em at Friday Night", [this] { backend().chooseMenuCommand(backend().now, CMD_FRIDAY_TEXAS_HOLDEM); });
    waitFor("the game", [] { return table()->getGame() == GAME_FRIDAY_TEXAS_HOLDEM; });
    step("its check mark", [] {
        EXPECT_TRUE(platform::isMenuCommandChecked(CMD_FRIDAY_TEXAS_HOLDEM));
        EXPECT_FALSE(platform::isMenuCommandChecked(CMD_FRIDAY_5_CARD_DRAW));
        platform::scriptMessageBoxAnswer(MessageBoxAnswer::Ok);
    });
    step("the $25-$250 table", [this] { backend().chooseMenuCommand(backend().now, 47005); });
    waitFor("the level", [] { return table()->getTableLevel() == 5; });
    step("asked first", [] {
        EXPECT_EQ(lastBox(), "Change Poker Table: Are you sure you want to change poker tables?");
        EXPECT_EQ(seatsOfKind(PLAYER_COMPUTER), 7);
        EXPECT_TRUE(platform::isMenuCommandChecked(47005));
    });
    step("double stakes", [this] { backend().chooseMenuCommand(backend().now, 48016); });
    waitFor("the stakes", [] { return table()->getStakesMultiplier() == 2; });
    step("the limits", [] {
        EXPECT_TRUE(platform::isMenuCommandChecked(48016));
        EXPECT_EQ(table()->getSpreadMaxLate(), 500);
    });
    EXPECT_EQ(play(), 0);
}

} // namespace
