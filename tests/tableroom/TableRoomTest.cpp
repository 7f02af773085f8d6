#include "support/TableRoomGame.h"

#include "casino/PlayerDatabase.h"
#include "engine/Globals.h"
#include "engine/InputEvent.h"
#include "engine/Startup.h"
#include "table/GameList.h"
#include "table/TableServices.h"
#include "tableroom/RoomPokerScript.h"
#include "tableroom/TableClickCatcher.h"

#include "platform/Menu.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace tablegame;
using platform::MessageBoxAnswer;

// The player files as a fresh program reads them.
int32_t storedCash(const char* name) {
    PlayerDatabase stored;
    stored.scanFiles();
    return stored.getCash(stored.findPlayer(name));
}

int32_t storedFridayWinnings(const char* name) {
    PlayerDatabase stored;
    stored.scanFiles();
    return stored.winnings[stored.findPlayer(name)][WINNINGS_FRIDAY_NIGHT];
}

class TableRoomTest : public TableRoomGame {};

// A character that counts the clips it was asked to cut short.
class CountingCharacter : public SeatCharacter {
public:
    explicit CountingCharacter(int& cuts) : cuts(cuts) {}
    void start() override {}
    void stop() override {}
    const char* name() const override { return "Counted"; }
    void cutShort() override { ++cuts; }
    int& cuts;
};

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
    letFramesPass("the player selection drawn");
    step("the player selection", [this] {
        // Where the player selection is part of the build it waits for the user.
        if (isModalUp()) {
            EXPECT_TRUE(saveFrame("table-player-selection.png"));
        }
    });
    atTheTable();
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
        letFramesPass("the frame drawn");
        step("save background " + std::to_string(scheme),
             [this, scheme] { EXPECT_TRUE(saveFrame("table-scheme-" + std::to_string(scheme) + ".png")); });
    }
    step("Texas Hold'em at Friday Night",
         [this] { backend().chooseMenuCommand(backend().now, CMD_FRIDAY_TEXAS_HOLDEM); });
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

TEST_F(TableRoomTest, TheWarehouseSchemeGivesItsBackgroundCheckMarkAndPlainChips) {
    atTheTable();
    step("the warehouse", [this] {
        EXPECT_EQ(room()->backgroundId, 3103);
        EXPECT_TRUE(platform::isMenuCommandChecked(CMD_WAREHOUSE));
        EXPECT_FALSE(platform::isMenuCommandChecked(CMD_GREEN_FELT));
        EXPECT_EQ(table()->chipStyle, 0);
        EXPECT_EQ(room()->networkMode, 0);
        EXPECT_EQ(backend().title, productTitle) << "offline the title is the product's alone";
    });
    EXPECT_EQ(play("Room=9008\nColorScheme=3\n"), 0);
}

// The pot's chips go when the kitchen table's cash comes or goes, and come back at once as one pile of
// the pot's amount in the new style.
TEST_F(TableRoomTest, PotChipsSurviveABackgroundChangeDuringAHand) {
    atTheTable();
    dealAndHold();
    int32_t plainPicture = 0;
    step("the antes in the pot", [&plainPicture] {
        ASSERT_EQ(table()->potChipCount, 8);
        plainPicture = table()->potChips[0].picture;
        handleMenuCommand(nullptr, CMD_GREEN_FELT + 2);
        EXPECT_EQ(room()->colorScheme(), 2);
        ASSERT_EQ(table()->potChipCount, 1);
        const DisplayPicture& pile = table()->potChips[0];
        EXPECT_TRUE(pile.shown);
        EXPECT_NE(pile.picture, plainPicture) << "cash, not chips";
        EXPECT_TRUE(table()->potLabel.shown);
        EXPECT_STREQ(table()->potLabel.text, "Pot $80");
    });
    letFramesPass("the frame drawn");
    step("the kitchen during a hand", [this] { EXPECT_TRUE(saveFrame("table-kitchen-hand.png")); });
    step("back to the felt", [&plainPicture] {
        handleMenuCommand(nullptr, CMD_GREEN_FELT);
        ASSERT_EQ(table()->potChipCount, 1);
        EXPECT_TRUE(table()->potChips[0].shown);
        EXPECT_STREQ(table()->potLabel.text, "Pot $80");
        // The red felt keeps the chips as they lie.
        handleMenuCommand(nullptr, CMD_GREEN_FELT + 1);
        EXPECT_EQ(table()->potChipCount, 1);
        holdHand = false;
    });
    waitFor("between hands", waitingForTheDeal);
    EXPECT_EQ(play(), 0);
}

// A click on the felt cuts short the clips of the character whose turn it is; nothing happens when no
// seat has the turn, the seat has no character, or something in front took the click.
TEST_F(TableRoomTest, AClickOnTheFeltCutsShortTheClipsOfTheSeatWhoseTurnItIs) {
    atTheTable();
    dealAndHold();
    step("clicks", [] {
        int cuts = 0;
        Player* seat = table()->getSeat(2);
        // The seat owns its character: the drawn one gives way to the counting one.
        delete seat->character;
        seat->character = new CountingCharacter(cuts);
        struct Case {
            int32_t currentSeat;
            int type;
            int handled;
            int cuts;
        };
        for (const Case& c :
             {Case{2, EVENT_MOUSE_DOWN, 0, 1}, Case{2, EVENT_MOUSE_UP, 0, 0}, Case{2, EVENT_MOUSE_MOVE, 0, 0},
              Case{2, EVENT_MOUSE_DOWN, 1, 0}, Case{-1, EVENT_MOUSE_DOWN, 0, 0},
              Case{8, EVENT_MOUSE_DOWN, 0, 0}, Case{3, EVENT_MOUSE_DOWN, 0, 0}}) {
            cuts = 0;
            table()->setCurrentSeat(c.currentSeat);
            InputEvent event;
            event.type = c.type;
            event.x = 320;
            event.y = 240;
            event.handled = c.handled;
            event.target = room()->plane;
            EXPECT_EQ(room()->clickCatcher->handleEvent(event), c.handled) << "the event is never taken";
            EXPECT_EQ(cuts, c.cuts) << c.currentSeat << " " << c.type;
        }
        // Through the room, as the window gives it: the catcher lies behind everything.
        cuts = 0;
        table()->setCurrentSeat(2);
        InputEvent click;
        click.type = EVENT_MOUSE_DOWN;
        click.x = 320;
        click.y = 240;
        click.target = room()->plane;
        room()->handleEvent(click);
        EXPECT_EQ(cuts, 1);
        EXPECT_EQ(room()->clickCatcher->priority(), 0);
        delete seat->character;
        seat->character = nullptr;
        holdHand = false;
    });
    waitFor("between hands", waitingForTheDeal);
    EXPECT_EQ(play(), 0);
}

// Exit during a hand: the human's ante in the pot is lost as by a fold and the money at the table is
// written; the current statistics during the hand write the same bankroll, counted once.
TEST_F(TableRoomTest, ExitDuringAHandWritesTheMoneyAtTheTableAndTheStatisticsAgree) {
    atTheTable();
    dealAndHold();
    step("the statistics during the hand", [] {
        EXPECT_EQ(human()->getMoney(), 990);
        handleMenuCommand(nullptr, CMD_STATISTICS_CURRENT);
        EXPECT_EQ(storedCash("You"), 99000);
        EXPECT_EQ(storedFridayWinnings("You"), -1000);
        handleMenuCommand(nullptr, CMD_STATISTICS_CURRENT);
        EXPECT_EQ(storedFridayWinnings("You"), -1000) << "counted once";
        platform::scriptMessageBoxAnswer(MessageBoxAnswer::Ok);
        handleMenuCommand(nullptr, CMD_EXIT);
        EXPECT_EQ(theGame->nextRoomId, ROOM_EXIT);
    });
    waitFor("the exit room", [] { return theGame->currentRoomId() == ROOM_EXIT; });
    EXPECT_EQ(play(), 0);
    EXPECT_EQ(storedCash("You"), 99000);
    EXPECT_EQ(storedFridayWinnings("You"), -1000);
}

// The rooms still to come stand empty with their own menus, whose commands lead back to the table:
// from the ATM and the credits it is built again from the snapshot it left, after the network a fresh
// one seats the player with the cash.
TEST_F(TableRoomTest, TheAtmCreditsAndNetworkRoomsLeadBackToTheTable) {
    atTheTable();
    struct Visit {
        int command;
        int room;
        int menu;
        int back;
        bool snapshot;
    };
    for (const Visit& v :
         {Visit{CMD_ATM, ROOM_ATM, MENU_ATM, CMD_LEAVE_ATM, true},
          Visit{CMD_ABOUT, ROOM_CREDITS, MENU_CREDITS, CMD_LEAVE_CREDITS, true},
          Visit{CMD_START_NETWORK_GAME, ROOM_POKER_ZARN, MENU_NETWORK, CMD_LEAVE_NETWORK, false}}) {
        const std::string name = std::to_string(v.room);
        step(name + ": leave the table", [v] {
            human()->setMoney(777);
            table()->getSeat(0)->setMoney(4321);
            handleMenuCommand(nullptr, v.command);
        });
        waitFor(name + ": the room", [v] { return theGame->currentRoomId() == v.room; });
        step(name + ": its menu", [v] {
            EXPECT_EQ(platform::menuBarResource(), v.menu);
            EXPECT_EQ(currentPokerRoom, nullptr);
            EXPECT_EQ(theTable, nullptr);
            if (v.snapshot) {
                EXPECT_EQ(storedCash("You"), 77700) << "written before leaving";
            }
            if (v.room == ROOM_ATM) {
                platform::scriptMessageBoxAnswer(MessageBoxAnswer::Ok);
                handleMenuCommand(nullptr, CMD_ABOUT);
                EXPECT_EQ(lastBox(), "About Yarlo Poker: Please view the credits from the poker table.");
            }
            handleMenuCommand(nullptr, v.back);
        });
        waitFor(name + ": back at the table", waitingForTheDeal);
        step(name + ": as it was left", [v] {
            EXPECT_EQ(platform::menuBarResource(), MENU_TABLE);
            EXPECT_EQ(human()->getMoney(), 777);
            EXPECT_EQ(table()->getSeat(0)->getMoney(), v.snapshot ? 4321 : 1000) << v.room;
        });
    }
    EXPECT_EQ(play(), 0);
}

// "Save Current Game and Exit" keeps the table for the program's end, which writes it as the player's
// saved game; the next start takes the player back to the same table.
TEST_F(TableRoomTest, SaveCurrentGameAndExitBringsTheSameTableBack) {
    atTheTable();
    step("save and exit", [] {
        table()->getSeat(0)->setMoney(4321);
        handleMenuCommand(nullptr, CMD_GREEN_FELT + 1);
        platform::scriptMessageBoxAnswer(MessageBoxAnswer::Ok);
        handleMenuCommand(nullptr, CMD_SAVE_AND_EXIT);
        EXPECT_NE(game()->exitSavedGame, nullptr);
        EXPECT_EQ(theGame->nextRoomId, ROOM_EXIT);
    });
    waitFor("the exit room", [] { return theGame->currentRoomId() == ROOM_EXIT; });
    EXPECT_EQ(play(), 0);
    EXPECT_TRUE(std::filesystem::exists(path("You1.QVS")));

    restartProgram();
    atTheTable();
    step("the same table", [] {
        EXPECT_EQ(table()->getSeat(0)->getMoney(), 4321);
        EXPECT_EQ(room()->colorScheme(), 1);
    });
    EXPECT_EQ(play(), 0);
    EXPECT_FALSE(std::filesystem::exists(path("You1.QVS"))) << "the saved game was taken up";
}

// Quitting a network game while none exists gives a fresh table room; under Win32s both network items
// are grey.
TEST_F(TableRoomTest, WithoutANetworkGameQuittingItGivesAFreshTable) {
    backend().facts.win32s = true;
    atTheTable();
    uint32_t before = 0;
    step("quit the network game", [&before] {
        EXPECT_FALSE(platform::isMenuCommandEnabled(CMD_START_NETWORK_GAME));
        EXPECT_FALSE(platform::isMenuCommandEnabled(CMD_QUIT_NETWORK_GAME));
        before = uint32_t(room()->serial);
        handleMenuCommand(nullptr, CMD_QUIT_NETWORK_GAME);
        EXPECT_EQ(theGame->nextRoomId, ROOM_POKER);
    });
    waitFor("a fresh table", [&before] { return waitingForTheDeal() && uint32_t(room()->serial) != before; });
    EXPECT_EQ(play(), 0);
}

// A player file that cannot be written is told once, not after every hand; once a write succeeds a
// new failure is told again.
TEST_F(TableRoomTest, APlayerFileThatCannotBeWrittenIsToldOnce) {
    atTheTable();
    const auto blockTheFile = [this] {
        std::filesystem::remove(path("You1.QVK"));
        std::filesystem::create_directory(path("You1.QVK"));
    };
    const auto playAHand = [this](const std::string& name) {
        step(name, [] { startHand(); });
        waitFor(name + " played", waitingForTheDeal);
    };
    playAHand("a hand that writes the file");
    step("the file becomes unwritable", [&] {
        ASSERT_TRUE(std::filesystem::exists(path("You1.QVK")));
        blockTheFile();
        platform::scriptMessageBoxAnswer(MessageBoxAnswer::Ok);
    });
    playAHand("first hand");
    playAHand("second hand");
    playAHand("third hand");
    step("told once", [this] {
        int told = 0;
        for (const platform::MessageBoxRequest& box : platform::shownMessageBoxes())
            told += box.caption == "Save Player";
        EXPECT_EQ(told, 1);
        std::filesystem::remove(path("You1.QVK"));
    });
    playAHand("a hand saved again");
    step("blocked again", [&] {
        EXPECT_TRUE(std::filesystem::is_regular_file(path("You1.QVK")));
        blockTheFile();
        platform::scriptMessageBoxAnswer(MessageBoxAnswer::Ok);
    });
    playAHand("a hand not saved");
    step("told again", [this] {
        int told = 0;
        for (const platform::MessageBoxRequest& box : platform::shownMessageBoxes())
            told += box.caption == "Save Player";
        EXPECT_EQ(told, 2);
        std::filesystem::remove(path("You1.QVK"));
    });
    EXPECT_EQ(play(), 0);
}

} // namespace
