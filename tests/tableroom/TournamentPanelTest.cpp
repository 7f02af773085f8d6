#include "support/TablePanelRoom.h"

#include "engine/PanelOkButton.h"
#include "engine/TextLabel.h"
#include "platform/Message.h"
#include "table/GameList.h"
#include "table/Player.h"

#include <gtest/gtest.h>

namespace {

constexpr int HUMAN_SEAT = 5;

class TournamentPanelTest : public TablePanelsTest {
protected:
    TournamentPanel& openPanel(int32_t money) {
        if (!table)
            buildTable();
        seat(HUMAN_SEAT).setMoney(money);
        room.tournamentPanel->open();
        return *room.tournamentPanel;
    }
    // The five radios: 'M' marked, 'o' enabled and unmarked, '-' greyed.
    std::string radios() {
        std::string looks;
        for (BuyInButton* b : room.tournamentPanel->buyInButtons)
            looks += b->cel() == 2 ? 'M' : b->isEnabled() ? 'o' : '-';
        return looks;
    }
};

// The level marked at opening: the highest the money reaches, not above the last tournament's; the
// levels the money does not reach are greyed.
TEST_F(TournamentPanelTest, TheMarkedLevelFollowsTheMoneyAndTheLastLevel) {
    struct Case {
        int32_t money, lastLevel, chosen;
        const char* radios;
    } cases[] = {
        {30000, 6, 3, "ooM--"},  {5000, 2, 2, "oM---"},   {5000, 6, 2, "oM---"},   {1000000, 1, 1, "Mdddd"},
        {999, 6, 0, "-----"},    {100000, 5, 5, "oooM-"}, {100000, 3, 3, "ooMo-"}, {500000, 6, 6, "ooooM"},
        {499999, 6, 5, "oooM-"}, {25000, 4, 3, "ooM--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        SCOPED_TRACE(c.lastLevel);
        TournamentPanel::lastBuyInLevel = c.lastLevel;
        TournamentPanel& panel = openPanel(c.money);
        EXPECT_EQ(panel.chosenLevel, c.chosen);
        EXPECT_EQ(panel.humanMoney, c.money);
        std::string expected = c.radios;
        for (char& look : expected)
            if (look == 'd')
                look = 'o';
        EXPECT_EQ(radios(), expected);
        EXPECT_EQ(panel.result(), 0);
        EXPECT_EQ(feltRoom->modal(), &panel);
        panel.onCancel();
    }
}

// A click on another enabled level marks it alone; OK with no level marked starts nothing.
TEST_F(TournamentPanelTest, ARadioMarksItsLevelAlone) {
    TournamentPanel& panel = openPanel(120000);
    clickOn(*panel.buyInButtons[1]);
    EXPECT_EQ(radios(), "oMoo-");
    EXPECT_EQ(panel.chosenLevel, 2);
    // The amount printed beside the radio takes the click too.
    BuyInButton& third = *panel.buyInButtons[2];
    EXPECT_EQ(third.width(), 290);
    click(third.x() + 250, third.y() + 3, &panel);
    EXPECT_EQ(panel.chosenLevel, 3);

    panel.onCancel();
    openPanel(999);
    typeKey(KEY_ENTER);
    EXPECT_FALSE(table->isTournament());
    EXPECT_EQ(panel.visible, 0);
    EXPECT_EQ(panel.result(), PANEL_OK);
}

// The game shown: the table's own when it has a tournament (a Casino game as its Friday Night
// twin), else the last one; the arrows go round the ten.
TEST_F(TournamentPanelTest, TheGameShownAndTheArrows) {
    struct Case {
        GameIndex tableGame;
        int32_t lastGame;
        const char* shown;
    } cases[] = {
        {GAME_LOWBALL, 1, "Texas Hold'em"},
        {GAME_FRIDAY_LOWBALL, 4, "7 Card Stud"},
        {GAME_7_CARD_STUD, 1, "7 Card Stud"},
        {GAME_OMAHA_HI_LO, 1, "Omaha Hold'em Hi-Lo"},
        {GAME_CINCINNATI, 1, "Cincinnati"},
        {GAME_CRISS_CROSS, 1, "Criss Cross"},
        {GAME_MURDER, 1, "Murder"},
        {GAME_DEALERS_CHOICE, 1, "Dealer's Choice"},
        {GAME_JACKS_OR_BETTER, 8, "Criss Cross"},
        {GAME_5_CARD_DRAW, 1, "5 Card Draw"},
    };
    buildTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        table->selectGame(c.tableGame);
        TournamentPanel::lastTournamentGame = c.lastGame;
        TournamentPanel& panel = openPanel(5000);
        EXPECT_STREQ(panel.gameLabel->text(), c.shown);
        panel.onCancel();
    }
    table->selectGame(GAME_TEXAS_HOLDEM);
    TournamentPanel& panel = openPanel(5000);
    typeKey(platform::KEY_LEFT);
    EXPECT_STREQ(panel.gameLabel->text(), "Dealer's Choice");
    typeKey(platform::KEY_RIGHT);
    EXPECT_STREQ(panel.gameLabel->text(), "Texas Hold'em");
    clickOn(*panel.nextButton);
    EXPECT_STREQ(panel.gameLabel->text(), "Omaha Hold'em");
    EXPECT_EQ(panel.tournamentGame, 2);
}

// OK starts the tournament of the game and level chosen: Friday Night stakes at the level's table
// level, its length, a seat left empty where seven-card stud could run out of cards, the menus.
struct StartCase {
    const char* name;
    int32_t game;  // tournament game 1..10
    int32_t level; // buy-in level
    GameIndex tableGame;
    int32_t buyIn, tableLevel, hands, emptySeats;
};

class TournamentStartTest : public TablePanelsCaseTest<StartCase> {};

TEST_P(TournamentStartTest, OkStartsTheChosenTournament) {
    const StartCase& c = GetParam();
    PokerTable& t = buildTable();
    t.setStakesMultiplier(3);
    TournamentPanel::lastBuyInLevel = 6;
    TournamentPanel::lastTournamentGame = c.game;
    t.selectGame(GAME_LOWBALL);
    Player& human = seat(HUMAN_SEAT);
    human.setMoney(c.buyIn + 1234);
    TournamentPanel& panel = *room.tournamentPanel;
    panel.open();
    panel.chooseLevel(c.level);
    room.menu.clear();
    clickOn(*panel.okButton);

    EXPECT_EQ(panel.visible, 0);
    EXPECT_EQ(panel.result(), PANEL_OK);
    EXPECT_TRUE(t.isTournament());
    EXPECT_EQ(t.getGame(), c.tableGame);
    EXPECT_EQ(t.getTableLevel(), c.tableLevel);
    EXPECT_EQ(t.getStakesMultiplier(), 1);
    EXPECT_EQ(t.getTournamentLength(), c.hands);
    EXPECT_EQ(t.getBuyIn(), c.buyIn);
    EXPECT_EQ(panel.hands, c.hands);
    EXPECT_EQ(human.getMoney(), c.buyIn);
    EXPECT_EQ(human.getReserve(), 1234);
    int empty = 0;
    for (int i = 0; i < 8; ++i)
        empty += seat(i).getKind() == PLAYER_EMPTY;
    EXPECT_EQ(empty, c.emptySeats);
    EXPECT_EQ(TournamentPanel::lastBuyInLevel, c.level);
    EXPECT_EQ(TournamentPanel::lastTournamentGame, c.game);
    EXPECT_EQ(room.lastMark(gameMenuCommand(c.tableGame)), MENU_MARK_CHECK);
    EXPECT_EQ(room.lastMark(gameMenuCommand(GAME_LOWBALL)), MENU_MARK_UNCHECK);
    EXPECT_EQ(room.lastMark(CMD_START_TOURNAMENT), MENU_MARK_GREY);
    EXPECT_EQ(room.lastMark(CMD_QUIT_TOURNAMENT), MENU_MARK_ENABLE);
}

const StartCase STARTS[] = {
    {"Texas Holdem at 1000", 1, 1, GAME_FRIDAY_TEXAS_HOLDEM, 1000, 3, 16, 0},
    {"Omaha at 5000", 2, 2, GAME_FRIDAY_OMAHA, 5000, 5, 16, 0},
    {"Murder at 25000", 9, 3, GAME_MURDER, 25000, 7, 16, 1},
    {"Dealers Choice at 100000", 10, 5, GAME_DEALERS_CHOICE, 100000, 9, 16, 1},
    {"7 Card Stud Hi Lo at 500000", 5, 6, GAME_FRIDAY_7_CARD_STUD_HI_LO, 500000, 10, 32, 1},
    {"Criss Cross at 500000", 8, 6, GAME_CRISS_CROSS, 500000, 10, 32, 0},
};
INSTANTIATE_TEST_SUITE_P(Levels, TournamentStartTest, ::testing::ValuesIn(STARTS), CaseName());

} // namespace
