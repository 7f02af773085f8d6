/*
 * Sends menu commands straight to handleMenuCommand at a poker table in different states: no table
 * yet, between hands, during a hand and in a tournament. Each test queues steps with step(), and
 * play() runs them in order and reports the outcome. Inside a step, runCases takes a list of
 * cases, queues the answers for the message boxes, sends the command, compares the boxes and runs
 * the case's own check. The cases of a list share one table, so each starts from what the earlier
 * ones left behind and their order matters.
 */
#include "support/TableRoomGame.h"

#include "engine/DialogPanel.h"
#include "table/GameList.h"
#include "table/TableLimits.h"

#include "platform/HelpViewer.h"
#include "platform/HelpWindow.h"
#include "platform/Menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace tablegame;
using platform::MessageBoxAnswer;

constexpr MessageBoxAnswer OK = MessageBoxAnswer::Ok;
constexpr MessageBoxAnswer CANCEL = MessageBoxAnswer::Cancel;

// A command as the menu sends it, the answers its boxes get, the last box it shows ("caption: text";
// empty for none) and what it leaves behind.
struct Case {
    int command;
    std::vector<MessageBoxAnswer> answers;
    std::string box;
    // Runs after the boxes are compared and before runCases closes the help window, so it can
    // still read the topic on show. The default does nothing, for cases where the box alone is the
    // result.
    std::function<void()> check = [] {};
};

// Works through the cases in order without resetting anything between them but the help window.
// The state text serves only to label failures, together with the command number.
void runCases(const std::vector<Case>& cases, const char* state) {
    for (const Case& c : cases) {
        // The answers have to be in the queue before the command is sent, because the boxes are
        // answered from it while handleMenuCommand runs.
        for (MessageBoxAnswer answer : c.answers)
            platform::scriptMessageBoxAnswer(answer);
        // A refusal is read and acknowledged.
        if (c.answers.empty() && !c.box.empty())
            platform::scriptMessageBoxAnswer(MessageBoxAnswer::Ok);
        // The list of shown boxes keeps growing through the test, so the boxes of this command are
        // the difference between the two sizes.
        const size_t before = platform::shownMessageBoxes().size();
        handleMenuCommand(nullptr, c.command);
        const size_t shown = platform::shownMessageBoxes().size() - before;
        if (c.box.empty()) {
            EXPECT_EQ(shown, 0u) << state << " " << c.command << ": " << TableRoomGame::lastBox();
        } else {
            // Each answer belongs to one box, and a refusal listed without answers still counts as
            // one. With {CANCEL} the maximum of 1 and 1 expects one box; with {} and a text, the
            // maximum of 0 and 1 expects one as well.
            EXPECT_EQ(shown, std::max<size_t>(c.answers.size(), 1)) << state << " " << c.command;
            EXPECT_EQ(TableRoomGame::lastBox(), c.box) << state << " " << c.command;
        }
        c.check();
        // A leftover answer means that a box the case counted on was not shown. It would also be
        // taken by the next case's box and make that one fail for the wrong reason.
        EXPECT_EQ(platform::scriptedAnswersLeft(), 0) << state << " " << c.command;
        // Closed here so that helpShown() in the next case cannot report the topic of this one.
        if (platform::isHelpWindowOpen())
            platform::closeHelp();
    }
}

bool checked(int item) {
    return platform::isMenuCommandChecked(item);
}

bool enabled(int item) {
    return platform::isMenuCommandEnabled(item);
}

// A panel the command opened, where the panel is part of the build: it is up, and the user closes it.
void closeWhereBuilt(DialogPanel* panel) {
    if (!panel)
        return;
    // The check comes before hide(), while the panel still holds the modal place. Hiding it then
    // frees that place for the panel of a later case.
    EXPECT_EQ(theGame->currentRoom->modal(), panel);
    panel->hide();
}

// Hands back a function instead of closing at once: the case list is built before any command is
// sent, so the panel has to be looked up and closed later, when runCases calls the check.
std::function<void()> closesControls() {
    return [] { closeWhereBuilt(TableRoomGame::room()->controlsPanel); };
}

std::function<void()> closesCardBacks() {
    return [] { closeWhereBuilt(TableRoomGame::room()->cardBackPanel); };
}

// The context number of the topic on show, or 0 with no help window. Comparing with a number other
// than 0 therefore also proves that the window opened.
int helpShown() {
    return platform::isHelpWindowOpen() ? platform::helpViewer().topic().context : 0;
}

// The personalities of the seats, to tell a reseated table.
std::vector<int32_t> personalities() {
    // Entry i belongs to seat i, so == between two lists notices a changed opponent as well as two
    // that swapped seats.
    std::vector<int32_t> all;
    for (int32_t seat = 0; seat < 8; ++seat)
        all.push_back(TableRoomGame::table()->getSeat(seat)->getPersonality());
    return all;
}

class MenuCommandsTest : public TableRoomGame {
protected:
    // Clears holdHand so that the hand can run out, then waits until the table is between hands
    // again. The count must be exactly 1, so this suits a test that plays a single hand.
    void endTheHand() {
        step("the hand ends", [] { holdHand = false; });
        waitFor("between hands", [] { return handsEnded == 1 && betweenHands(); });
    }
};

// Before the table is built (while the player is chosen) the table's commands wait; Exit, the Hall
// statistics, help and the network commands do not.
TEST_F(MenuCommandsTest, BeforeTheTableIsBuiltOnlyTheCommandsWithoutATableAct) {
    atTheTable();
    step("commands", [] {
        PokerTable* built = room()->table;
        // The table is taken away only for the length of this step and put back at its end, so the
        // game itself does not go on without it.
        room()->table = nullptr;
        // A nextRoomId of -1 means that no other room has been asked for. Exit is the one command
        // here that shows a box, and its Cancel keeps the game running so that the table can be
        // put back. A case without a check shows just that the command passes without a box.
        runCases({{CMD_FRIDAY_5_CARD_STUD, {}, ""},
                  {CMD_STAKES_2, {}, ""},
                  {CMD_GREEN_FELT + 1, {}, "", [] { EXPECT_EQ(room()->colorScheme(), 0); }},
                  {CMD_ATM, {}, "", [] { EXPECT_EQ(theGame->nextRoomId, -1); }},
                  {CMD_ABOUT, {}, "", [] { EXPECT_EQ(theGame->nextRoomId, -1); }},
                  {CMD_HALL_OF_FAME, {}, ""},
                  {CMD_HELP_POKER, {}, "", [] { EXPECT_EQ(helpShown(), 1); }},
                  {CMD_EXIT,
                   {CANCEL},
                   "Exit: Note: \"Exit\" saves bankroll and statistics (does not save current "
                   "game).  Are you sure you want to exit?"}},
                 "before the table");
        room()->table = built;
    });
    EXPECT_EQ(play(), 0);
}

// One long chain of commands on one table. The last of them, 12345, stands for a number the menu
// commands do not know and has to pass without a box.
TEST_F(MenuCommandsTest, BetweenHandsEachCommandHasItsEffect) {
    atTheTable();
    step("commands", [] {
        PokerTable& t = *table();
        // Taken before the first case, so that the cancelled table change can be shown to have
        // reseated nobody.
        const std::vector<int32_t> first = personalities();
        // The stakes show how the cases lean on each other. CMD_STAKES_3 gives a multiplier of 3,
        // which outlasts the Friday level that is already set; confirming level 1 brings it to 1;
        // CMD_STAKES_8 makes it 4, a cancelled reset keeps 4 and a confirmed one returns it to 1.
        // In the same way CMD_HELP_CURRENT_GAME opens topic 84 before the switch to
        // CMD_FRIDAY_DEALERS_CHOICE and topic 94 after it.
        runCases(
            {
                {CMD_GAME_TEXAS_HOLDEM,
                 {},
                 "",
                 [&t] {
                     // Choosing a game moves the check mark and also decides which group of limits
                     // can be chosen: the Casino limits open and the Friday ones close.
                     EXPECT_EQ(t.getGame(), GAME_TEXAS_HOLDEM);
                     EXPECT_TRUE(checked(CMD_GAME_TEXAS_HOLDEM));
                     EXPECT_FALSE(checked(CMD_FRIDAY_5_CARD_DRAW));
                     EXPECT_TRUE(enabled(CMD_CASINO_LIMIT_1));
                     EXPECT_FALSE(enabled(CMD_FRIDAY_LIMIT_1));
                 }},
                // The Casino level already set is asked for all the same; Cancel changes nothing.
                {CMD_CASINO_LIMIT_3,
                 {CANCEL},
                 "Change Table: Are you sure you want to change poker tables?",
                 [&] { EXPECT_EQ(personalities(), first); }},
                {CMD_CASINO_LIMIT_7,
                 {OK},
                 "Change Table: Are you sure you want to change poker tables?",
                 [&t] {
                     EXPECT_EQ(t.getTableLevel(), 7);
                     EXPECT_TRUE(checked(CMD_CASINO_LIMIT_7));
                     // Button 1 is Cancel, so confirming the box without picking a button keeps
                     // the present table.
                     EXPECT_EQ(platform::shownMessageBoxes().back().defaultButton, 1) << "Cancel first";
                     // Reseated opponents get the bankroll of the new stakes.
                     for (int32_t seat = 0; seat < 8; ++seat) {
                         // Only computer players are held to the new bankroll; the human's seat
                         // and empty seats are passed over.
                         if (t.getSeat(seat)->getKind() == PLAYER_COMPUTER) {
                             EXPECT_EQ(t.getSeat(seat)->getMoney(), 25000) << seat;
                         }
                     }
                 }},
                {CMD_STAKES_3, {}, "", [&t] { EXPECT_EQ(t.getStakesMultiplier(), 3); }},
                {CMD_STAKES_3, {}, "", [&t] { EXPECT_EQ(t.getStakesMultiplier(), 3); }},
                {CMD_FRIDAY_LOWBALL, {}, "", [&t] { EXPECT_EQ(t.getGame(), GAME_FRIDAY_LOWBALL); }},
                // The Friday Night level already set: nothing, not even the question.
                {CMD_FRIDAY_LIMIT_7, {}, "", [&t] { EXPECT_EQ(t.getStakesMultiplier(), 3); }},
                {CMD_FRIDAY_LIMIT_1,
                 {OK},
                 "Change Poker Table: Are you sure you want to change poker tables?",
                 [&t] {
                     EXPECT_EQ(t.getTableLevel(), 1);
                     // A confirmed change of level also drops the multiplier, from the 3 set above
                     // to 1.
                     EXPECT_EQ(t.getStakesMultiplier(), 1);
                     EXPECT_TRUE(checked(CMD_FRIDAY_LIMIT_1));
                 }},
                {CMD_STAKES_8, {}, "", [&t] { EXPECT_EQ(t.getStakesMultiplier(), 4); }},
                {CMD_RESET_TABLE,
                 {CANCEL},
                 "Reset Table: Are you sure you want to reset the players at the table?",
                 [&t] { EXPECT_EQ(t.getStakesMultiplier(), 4); }},
                {CMD_RESET_TABLE,
                 {OK},
                 "Reset Table: Are you sure you want to reset the players at the table?",
                 [&t] { EXPECT_EQ(t.getStakesMultiplier(), 1); }},
                {CMD_GREEN_FELT + 3,
                 {},
                 "",
                 [] {
                     // The scheme is the distance from CMD_GREEN_FELT: adding 3 gives scheme 3,
                     // the item checked as CMD_WAREHOUSE, and CMD_GREEN_FELT itself gives scheme 0
                     // in the next case.
                     EXPECT_EQ(room()->colorScheme(), 3);
                     EXPECT_TRUE(checked(CMD_WAREHOUSE));
                     EXPECT_FALSE(checked(CMD_GREEN_FELT));
                 }},
                {CMD_GREEN_FELT, {}, "", [] { EXPECT_EQ(room()->colorScheme(), 0); }},
                {CMD_MODE_TUTORIAL,
                 {},
                 "",
                 [&t] {
                     // Tutorial and hand values are two separate flags, of which at most one is
                     // on; normal mode is both at 0. The cases switch from one to the other
                     // directly, so turning one on has to turn the other off. The tutor items can
                     // be chosen in tutorial mode and are closed when hand values are shown.
                     EXPECT_EQ(t.tutorialMode, 1);
                     EXPECT_EQ(t.showHandsMode, 0);
                     EXPECT_TRUE(checked(CMD_MODE_TUTORIAL));
                     EXPECT_FALSE(checked(CMD_MODE_NORMAL));
                     EXPECT_TRUE(enabled(CMD_TUTOR_FIRST));
                 }},
                {CMD_TUTOR_FIRST + 6,
                 {},
                 "",
                 [&t] {
                     // Characters count from 1 while the commands count from CMD_TUTOR_FIRST, so
                     // an offset of 6 is character 7.
                     EXPECT_EQ(t.tutorialCharacter, 7);
                     EXPECT_TRUE(checked(44150));
                     EXPECT_FALSE(checked(44148));
                 }},
                {CMD_DISPLAY_HAND_VALUES,
                 {},
                 "",
                 [&t] {
                     EXPECT_EQ(t.tutorialMode, 0);
                     EXPECT_EQ(t.showHandsMode, 1);
                     EXPECT_TRUE(checked(CMD_DISPLAY_HAND_VALUES));
                     EXPECT_FALSE(enabled(CMD_TUTOR_FIRST));
                 }},
                {CMD_MODE_NORMAL,
                 {},
                 "",
                 [&t] {
                     // One sum covers both flags: it is 0 only when neither mode is left on.
                     EXPECT_EQ(t.tutorialMode + t.showHandsMode, 0);
                     EXPECT_TRUE(checked(CMD_MODE_NORMAL));
                 }},
                // 7 Card Stud, $5,000: game 4, buy-in slot 2.
                {46030,
                 {},
                 "",
                 [&t] {
                     // Commands next to each other are slots next to each other: 46030 gives slot
                     // 2, and 46031 in the following case gives slot 3.
                     EXPECT_EQ(t.highScoreGame, 4);
                     EXPECT_EQ(t.highScoreLevel, 2);
                 }},
                {46031, {}, "", [&t] { EXPECT_EQ(t.highScoreLevel, 3); }},
                {CMD_HELP_CURRENT_GAME, {}, "", [] { EXPECT_EQ(helpShown(), 84); }},
                {CMD_FRIDAY_DEALERS_CHOICE, {}, ""},
                {CMD_HELP_CURRENT_GAME, {}, "", [] { EXPECT_EQ(helpShown(), 94); }},
                {CMD_MONEY_MATTERS, {}, "", [] { EXPECT_EQ(helpShown(), 70); }},
                {CMD_HELP_ATM, {}, "", [] { EXPECT_EQ(helpShown(), 71); }},
                {CMD_HELP_5_CARD_DRAW, {}, "", [] { EXPECT_EQ(helpShown(), 119); }},
                {CMD_EXIT,
                 {CANCEL},
                 "Exit: Note: \"Exit\" saves bankroll and statistics (does not save current "
                 "game).  Are you sure you want to exit?",
                 [] { EXPECT_EQ(theGame->nextRoomId, -1); }},
                {CMD_SAVE_AND_EXIT,
                 {CANCEL},
                 "Save Current Game: Note: \"Exit\" will save your bankroll and statistics.  \"Save Current "
                 "Game\" will also save your current opponents and their bankrolls.  Do you want to save "
                 "current "
                 "game?",
                 [] {
                     // Cancel has to stop both halves of the command: no way out is chosen, and no
                     // saved game is left for the exit.
                     EXPECT_EQ(theGame->nextRoomId, -1);
                     EXPECT_EQ(game()->exitSavedGame, nullptr);
                 }},
                {CMD_CONTROLS, {}, "", closesControls()},
                {CMD_CARD_BACKS, {}, "", closesCardBacks()},
                {12345, {}, ""},
            },
            "between hands");
    });
    EXPECT_EQ(play(), 0);
}

// A player short of $1,000 is told the nearest way to get it: the bank first, then a loan, and
// otherwise just the rule.
TEST_F(MenuCommandsTest, TournamentsAreEnteredWithATablesWorthOfMoneyOrTold) {
    atTheTable();
    step("commands", [] {
        PokerTable& t = *table();
        const int16_t slot = game()->currentPlayer;
        PlayerDatabase& players = game()->playerDatabase;
        // Money is in dollars but the bank is in cents, and loans is how many of the three
        // companies have lent.
        struct Entry {
            int32_t money;
            int32_t bankCents;
            int loans;
            std::string box;
        };
        const std::string caption = "Tournament Start: ";
        // With $600 the player lacks $400. A bank of 50000 cents is $500 and covers it, so the box
        // points to the money. 30000 cents is $300, too little, but with two loans taken a third
        // is left. 39999 cents is $399.99, one cent short, and with all three loans taken nothing
        // remains to offer. The first entry has exactly $1,000, which is enough, so no box
        // appears.
        for (const Entry& e :
             {Entry{1000, 0, 3, ""},
              Entry{600, 50000, 0,
                    caption + "You need at least $1,000 to enter a tournament, but you have money "
                              "available at the ATM."},
              Entry{600, 30000, 2,
                    caption + "You need at least $1,000 to enter a tournament, but you have loans "
                              "available at the ATM."},
              Entry{600, 39999, 3, caption + "You need at least $1,000 to enter a tournament."}}) {
            human()->setMoney(e.money);
            players.setBank(slot, e.bankCents);
            // Loans stay from one entry to the next, so each company is set one way or the other.
            // With loans at 2, companies 0 and 1 lend and company 2 is repaid.
            for (int company = 0; company < 3; ++company) {
                if (company < e.loans)
                    players.takeLoan(slot, company);
                else
                    players.repayLoan(slot, company);
            }
            runCases({{CMD_START_TOURNAMENT, {}, e.box}}, "tournament entry");
        }
        // Enough money again, so that the empty seat is the only reason left for a refusal.
        human()->setMoney(1000);
        const int32_t seat = human()->getSeat();
        // Just the kind of the seat changes. It is set back below, within the same step, before
        // the game goes on with its player.
        t.getSeat(seat)->setKind(PLAYER_EMPTY);
        runCases({{CMD_START_TOURNAMENT,
                   {},
                   caption + "You need to be sitting at the table before starting a "
                             "tournament."}},
                 "nobody seated");
        t.getSeat(seat)->setKind(PLAYER_HUMAN);
    });
    EXPECT_EQ(play(), 0);
}

// The hand is dealt and held, so it is still under way while the commands are sent. The refusals
// are listed without answers: runCases then expects exactly one box, the refusal, and no question
// before it.
TEST_F(MenuCommandsTest, DuringAHandWhatTheHandDependsOnIsRefused) {
    atTheTable();
    dealAndHold();
    step("commands", [] {
        PokerTable& t = *table();
        // The state the table started in, checked after each refusal: a command that showed its
        // box but acted all the same would be caught here. It refers to the local t, which is fine
        // because runCases finishes inside this step.
        const auto unchanged = [&t] {
            EXPECT_EQ(t.getGame(), GAME_FRIDAY_5_CARD_DRAW);
            EXPECT_TRUE(checked(CMD_FRIDAY_5_CARD_DRAW));
            EXPECT_FALSE(checked(CMD_FRIDAY_5_CARD_STUD));
            EXPECT_EQ(t.getTableLevel(), 3);
            EXPECT_EQ(t.getStakesMultiplier(), 1);
            EXPECT_EQ(t.tutorialMode, 0);
            EXPECT_EQ(theGame->nextRoomId, -1);
        };
        const std::string wait = "You need to wait for the hand to end before ";
        // CMD_QUIT_TOURNAMENT gets the same answer about the hand although the test starts no
        // tournament, so the hand is considered before anything else. The later cases leave the
        // hand's own rules alone: they pick a tutor, show scores or help, or change how the table
        // looks.
        runCases(
            {
                {CMD_FRIDAY_5_CARD_STUD,
                 {},
                 "Change Poker Game: " + wait + "switching poker games.",
                 unchanged},
                {CMD_GAME_OMAHA, {}, "Change Poker Game: " + wait + "switching poker games.", unchanged},
                {CMD_CASINO_LIMIT_1, {}, "Change Table: " + wait + "switching poker tables.", unchanged},
                {CMD_FRIDAY_LIMIT_5,
                 {},
                 "Change Poker Table: " + wait + "switching poker tables.",
                 unchanged},
                {CMD_STAKES_6, {}, "Change Stakes: " + wait + "changing stakes.", unchanged},
                {CMD_RESET_TABLE, {}, "Reset Table: " + wait + "switching poker tables.", unchanged},
                {CMD_CHANGE_PLAYER, {}, "Change Player: " + wait + "changing player.", unchanged},
                {CMD_RESET_PLAYER, {}, "Reset Player: " + wait + "resetting.", unchanged},
                {CMD_ATM, {}, "ATM: " + wait + "going to the ATM.", unchanged},
                {CMD_SAVE_AND_EXIT, {}, "Save Game: " + wait + "saving game.", unchanged},
                {CMD_START_TOURNAMENT, {}, "Tournament Start: " + wait + "starting a tournament.", unchanged},
                {CMD_QUIT_TOURNAMENT, {}, "Tournament Quit: " + wait + "quitting the tournament.", unchanged},
                {CMD_MODE_TUTORIAL, {}, "Change Mode: " + wait + "changing mode.", unchanged},
                {CMD_DISPLAY_HAND_VALUES, {}, "Change Mode: " + wait + "changing mode.", unchanged},
                {CMD_MODE_NORMAL, {}, "Change Mode: " + wait + "changing mode.", unchanged},
                {CMD_ABOUT, {}, "About Yarlo Poker: " + wait + "viewing credits.", unchanged},
                // Allowed during a hand.
                {CMD_TUTOR_FIRST, {}, "", [&t] { EXPECT_EQ(t.tutorialCharacter, 1); }},
                {46011,
                 {},
                 "",
                 [&t] {
                     // The panel is closed within this check because the controls and card back
                     // cases that follow expect their own panel to be the modal one.
                     EXPECT_EQ(t.highScoreGame, 1);
                     closeWhereBuilt(room()->highScorePanel);
                 }},
                {CMD_HELP_CURRENT_GAME, {}, "", [] { EXPECT_EQ(helpShown(), 83); }},
                {CMD_GREEN_FELT + 1, {}, "", [] { EXPECT_EQ(room()->colorScheme(), 1); }},
                {CMD_CONTROLS, {}, "", closesControls()},
                {CMD_CARD_BACKS, {}, "", closesCardBacks()},
                {CMD_EXIT,
                 {CANCEL},
                 "Exit: Note: \"Exit\" saves bankroll and statistics (does not save current "
                 "game).  Are you sure you want to exit?"},
            },
            "during a hand");
    });
    // The hand is still held at this point and has to be let go and played out before the test can
    // finish.
    endTheHand();
    EXPECT_EQ(play(), 0);
}

TEST_F(MenuCommandsTest, DuringATournamentTheTableStaysAsItIs) {
    atTheTable();
    step("a tournament", [] {
        // Started directly on the table and not through the menu, so the test does not depend on
        // the entry conditions for money and seat.
        table()->startTournament(16, 1000, 0);
        ASSERT_EQ(table()->isTournament(), 1);
    });
    step("commands", [] {
        PokerTable& t = *table();
        // Checked after each refusal and after the cancelled question. Besides the game and the
        // stakes it makes sure that the tournament itself goes on.
        const auto unchanged = [&t] {
            EXPECT_EQ(t.getGame(), GAME_FRIDAY_5_CARD_DRAW);
            EXPECT_EQ(t.getStakesMultiplier(), 1);
            EXPECT_EQ(t.isTournament(), 1);
            EXPECT_EQ(theGame->nextRoomId, -1);
        };
        const std::string no = "You are not allowed to ";
        // Quitting comes last because the other cases need the tournament. It is sent twice:
        // Cancel keeps the tournament, and OK then ends it.
        runCases(
            {
                {CMD_FRIDAY_MURDER,
                 {},
                 "Change Poker Game: " + no + "switch poker games during a tournament.",
                 unchanged},
                {CMD_CASINO_LIMIT_9,
                 {},
                 "Change Table: " + no + "switch poker tables during a tournament.",
                 unchanged},
                {CMD_FRIDAY_LIMIT_9,
                 {},
                 "Change Poker Table: " + no + "switch poker tables during a tournament.",
                 unchanged},
                {CMD_STAKES_4, {}, "Change Stakes: " + no + "change stakes during a tournament.", unchanged},
                {CMD_RESET_TABLE,
                 {},
                 "Reset Table: " + no + "switch poker tables during a tournament.",
                 unchanged},
                {CMD_CHANGE_PLAYER,
                 {},
                 "Change Player: " + no + "change player during a tournament.",
                 unchanged},
                {CMD_RESET_PLAYER,
                 {},
                 "Reset Player: " + no + "reset player during a tournament.",
                 unchanged},
                {CMD_ATM, {}, "ATM: " + no + "visit the ATM during a tournament.", unchanged},
                {CMD_QUIT_TOURNAMENT,
                 {CANCEL},
                 "Quit Poker Tournament: Are you sure you want to quit the tournament?",
                 unchanged},
                {CMD_QUIT_TOURNAMENT,
                 {OK},
                 "Quit Poker Tournament: Are you sure you want to quit the tournament?",
                 [&t] {
                     EXPECT_EQ(t.isTournament(), 0);
                     // The two menu items change places: with the tournament over, starting one is
                     // possible again and quitting is not.
                     EXPECT_TRUE(enabled(CMD_START_TOURNAMENT));
                     EXPECT_FALSE(enabled(CMD_QUIT_TOURNAMENT));
                 }},
            },
            "during a tournament");
    });
    EXPECT_EQ(play(), 0);
}

} // namespace
