/*
 * Carries out the menu's commands. handleMenuCommand tries About first, then the commands that
 * need no table, and last those that need the table room and its table. Commands that would
 * disturb play first ask refused, and the costlier ones then ask the player to confirm, before
 * anything changes. Leaving for another room is a request to the game, made after the table has
 * been kept where it has to survive the trip.
 */
#include "tableroom/MenuCommands.h"

#include "engine/Game.h"
#include "engine/Help.h"
#include "table/GameList.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "table/TableLimits.h"
#include "tableroom/ConfirmPanel.h"
#include "tableroom/RoomCasino.h"
#include "tableroom/RoomPoker.h"
#include "tableroom/ShellServices.h"
#include "tableroom/TableNetwork.h"
#include "tableroom/TablePanelCalls.h"
#include "tableroom/TableRoomGlobals.h"

#include "platform/HelpFile.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"

#include <initializer_list>

namespace {

using platform::MessageBoxAnswer;
using platform::MessageBoxButtons;
using platform::MessageBoxIcon;

constexpr int SEATS = RoomPoker::SEATS;
// In whole dollars, the unit of a seat's money.
constexpr int TOURNAMENT_ENTRY = 1000;
// A player with fewer loans than this is told that the ATM can still lend.
constexpr int16_t LOAN_COMPANIES = 3;

// The texts of a command that is refused during a tournament (null: allowed) or while a hand is under
// way, under the command's caption.
struct Refusal {
    const char* duringTournament;
    const char* duringHand;
    const char* caption;
};

constexpr Refusal CHANGE_GAME{"You are not allowed to switch poker games during a tournament.",
                              "You need to wait for the hand to end before switching poker games.",
                              "Change Poker Game"};
constexpr Refusal CHANGE_TABLE{"You are not allowed to switch poker tables during a tournament.",
                               "You need to wait for the hand to end before switching poker tables.",
                               "Change Table"};
// Borrows the texts of CHANGE_TABLE, so a change of wording there shows here too; the caption
// alone differs.
constexpr Refusal CHANGE_POKER_TABLE{CHANGE_TABLE.duringTournament, CHANGE_TABLE.duringHand,
                                     "Change Poker Table"};
constexpr Refusal RESET_TABLE{CHANGE_TABLE.duringTournament, CHANGE_TABLE.duringHand, "Reset Table"};
constexpr Refusal CHANGE_STAKES{"You are not allowed to change stakes during a tournament.",
                                "You need to wait for the hand to end before changing stakes.",
                                "Change Stakes"};
constexpr Refusal CHANGE_PLAYER{"You are not allowed to change player during a tournament.",
                                "You need to wait for the hand to end before changing player.",
                                "Change Player"};
constexpr Refusal RESET_PLAYER{"You are not allowed to reset player during a tournament.",
                               "You need to wait for the hand to end before resetting.", "Reset Player"};
constexpr Refusal VISIT_ATM{"You are not allowed to visit the ATM during a tournament.",
                            "You need to wait for the hand to end before going to the ATM.", "ATM"};
constexpr Refusal SAVE_GAME{nullptr, "You need to wait for the hand to end before saving game.", "Save Game"};
constexpr Refusal START_TOURNAMENT{
    nullptr, "You need to wait for the hand to end before starting a tournament.", "Tournament Start"};
constexpr Refusal QUIT_TOURNAMENT{
    nullptr, "You need to wait for the hand to end before quitting the tournament.", "Tournament Quit"};
constexpr Refusal CHANGE_MODE{nullptr, "You need to wait for the hand to end before changing mode.",
                              "Change Mode"};
constexpr Refusal VIEW_CREDITS{nullptr, "You need to wait for the hand to end before viewing credits.",
                               "About Yarlo Poker"};

// Every game item of the Casino and Friday Night menus.
constexpr int GAME_ITEMS[] = {40003, 40004, 40006, 40007, 40008, 40009, 44157, 44079,
                              44080, 44081, 44082, 44083, 44084, 44085, 44163, 44164,
                              44165, 44166, 44167, 44168, 44169, 44170, 44172};

// Help contexts of the games, by the game whose rules are in force (0..21).
constexpr int GAME_HELP[] = {78, 79, 80, 81, 82, 83, 84, 78, 79, 80, 81,
                             82, 83, 84, 85, 86, 87, 88, 90, 89, 92, 93};
constexpr int DEALERS_CHOICE_HELP = 94;

void tell(const char* text, const char* caption) {
    platform::messageBox(text, caption, MessageBoxButtons::Ok, MessageBoxIcon::Information);
}

// An OK and Cancel question; the default is Cancel where a slip would cost the player something.
bool confirmed(const char* text, const char* caption, bool cancelFirst) {
    // The last argument is the default button's index, 0 for OK and 1 for Cancel. An answer other
    // than OK counts as no.
    return platform::messageBox(text, caption, MessageBoxButtons::OkCancel, MessageBoxIcon::Question,
                                cancelFirst ? 1 : 0) == MessageBoxAnswer::Ok;
}

// Answers true after telling the player why, and the caller must then leave everything as it is.
// The tournament is tested first, so a hand under way in a tournament brings one message, not two.
bool refused(PokerTable& table, const Refusal& refusal) {
    if (refusal.duringTournament && table.isTournament()) {
        tell(refusal.duringTournament, refusal.caption);
        return true;
    }
    if (refusal.duringHand && !table.isHandOver()) {
        tell(refusal.duringHand, refusal.caption);
        return true;
    }
    return false;
}

// Just names the next room; the caller's remaining lines still run. Without a game it does
// nothing.
void requestRoom(int room) {
    if (theGame)
        theGame->setNextRoom(room);
}

bool inTableRoom() {
    return theGame && theGame->currentRoomId() == RoomPoker::ROOM_NUMBER;
}

// The hourglass while the table reseats its opponents.
class WaitCursor {
public:
    // The destructor switches the cursor back on each way out of the scope. Copying is deleted
    // because a copy's end would switch it back too early.
    explicit WaitCursor(RoomPoker& room) : room(room) { room.services.setWaitCursor(true); }
    ~WaitCursor() { room.services.setWaitCursor(false); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    RoomPoker& room;
};

// Treats the items from first to last as a radio group: the chosen one is checked and the rest are
// unchecked, so the caller need not know the old choice.
void moveCheckMark(int first, int last, int chosen) {
    for (int item = first; item <= last; ++item)
        platform::checkMenuCommand(item, item == chosen);
}

// Seats may be empty, so each is tested before its kind is read. Null means that no human sits at
// the table.
Player* firstHumanSeat(PokerTable& table) {
    for (int32_t seat = 0; seat < SEATS; ++seat)
        if (Player* player = table.getSeat(seat))
            if (player->getKind() == PLAYER_HUMAN)
                return player;
    return nullptr;
}

void changeGame(platform::Window* window, PokerTable& table, int command, GameIndex game) {
    if (refused(table, CHANGE_GAME))
        return;
    // The game items have scattered numbers, such as 40009 and 44157, so a sweep over a range like
    // moveCheckMark's would not do; the whole list is cleared before the new mark is set. A
    // refused command never gets here and leaves the old mark standing.
    uncheckGameMenuItems(window);
    platform::checkMenuCommand(command, true);
    table.selectGame(game);
}

void changeCasinoTable(RoomPoker& room, PokerTable& table, int command) {
    if (refused(table, CHANGE_TABLE))
        return;
    if (!confirmed("Are you sure you want to change poker tables?", CHANGE_TABLE.caption, true))
        return;
    // Lives until the function returns, so the hourglass covers the reseating.
    const WaitCursor wait(room);
    // The level is set before the opponents are reseated, so the reseating already runs at the new
    // table's level.
    table.setTableLevel(command - CMD_CASINO_LIMIT_BASE);
    table.reseatOpponents(0);
}

void changeFridayTable(RoomPoker& room, PokerTable& table, int command) {
    if (refused(table, CHANGE_POKER_TABLE))
        return;
    const TableLevel level = command - CMD_FRIDAY_LIMIT_BASE;
    // Choosing the table already in use ends here, before any question; the Casino command has no
    // such test and reseats even then.
    if (table.getTableLevel() == level)
        return;
    if (!confirmed("Are you sure you want to change poker tables?", CHANGE_POKER_TABLE.caption, true))
        return;
    const WaitCursor wait(room);
    // A new Friday Night table starts again at the single stake, whatever multiplier the old one
    // had reached.
    table.setStakesMultiplier(1);
    table.setTableLevel(level);
    table.reseatOpponents(0);
}

void changeStakes(PokerTable& table, int command) {
    if (refused(table, CHANGE_STAKES))
        return;
    // The eight items are two runs of four, each giving 1 to 4: the first and the fifth give 1,
    // and the eighth gives 7 % 4 + 1 = 4.
    const int32_t multiplier = (command - CMD_STAKES_1) % 4 + 1;
    if (table.getStakesMultiplier() != multiplier)
        table.setStakesMultiplier(multiplier);
}

// Keeps the game and the table level; just the stakes multiplier and the opponents start afresh.
void resetTable(RoomPoker& room, PokerTable& table) {
    if (refused(table, RESET_TABLE))
        return;
    if (!confirmed("Are you sure you want to reset the players at the table?", RESET_TABLE.caption, true))
        return;
    const WaitCursor wait(room);
    table.setStakesMultiplier(1);
    table.reseatOpponents(0);
}

void changeBackground(RoomPoker& room, PokerTable& table, int command) {
    const int16_t scheme = int16_t(command - CMD_GREEN_FELT);
    const int16_t old = room.colorScheme();
    // Nothing is refused here, so the background may change during a hand or a tournament; the
    // present scheme chosen again costs nothing.
    if (scheme == old)
        return;
    moveCheckMark(CMD_GREEN_FELT, CMD_WAREHOUSE, command);
    const WaitCursor wait(room);
    // The pot's chips need redrawing just when the cash chips scheme is the old or the new one;
    // between two other schemes they stay as they lie.
    const bool chipsChange = old == RoomPoker::CASH_CHIPS_SCHEME || scheme == RoomPoker::CASH_CHIPS_SCHEME;
    // The old pile has to go before the scheme changes. The pot counts in chip units, so a total
    // of 40 at a unit of 5 comes back as 200.
    if (chipsChange)
        table.clearPotChips();
    room.setColorScheme(scheme);
    // The chips of a hand under way come back in the new style, as one pile of the pot's amount.
    if (chipsChange && !table.isHandOver())
        table.updatePot(table.pot.potTotal() * table.getChipUnit());
}

// Any casino room's; the rooms still to come have no settings to give it.
void openControls() {
    // The cast gives null in a room of another kind, and the command then does nothing.
    auto* room = dynamic_cast<RoomCasino*>(currentGameRoom());
    if (!room)
        return;
    // Made on first use and kept by the room for later openings. Making it takes the table room's
    // services, so this happens only while the table room is the current one.
    if (!room->controlsPanel && currentPokerRoom == room)
        room->controlsPanel = makeControlsPanel(currentPokerRoom->shell.panelServices());
    openControlsPanel(room->controlsPanel);
}

void openStatistics(int kind) {
    auto* room = dynamic_cast<RoomCasino*>(currentGameRoom());
    // The panel comes from the table room's shell, so the command has no effect while another room
    // is on screen.
    if (!room || !currentPokerRoom || room != currentPokerRoom)
        return;
    ShellServices& shell = currentPokerRoom->shell;
    if (!room->statisticsPanel)
        room->statisticsPanel = shell.makeStatisticsPanel();
    shell.openStatisticsPanel(room->statisticsPanel, kind);
}

void visitAtm(RoomPoker& room, PokerTable& table) {
    if (refused(table, VISIT_ATM))
        return;
    // The result is recorded before the table is saved and the room left, so the money won or lost
    // at the table is accounted for by the time the ATM opens.
    table.recordHumanResult();
    // The second argument is 1 for the ATM, while the trip to the credits passes 0.
    room.shell.keepResumeTable(table.buildSavedTable(), 1);
    requestRoom(ROOM_ATM);
}

void saveAndExit(RoomPoker& room, PokerTable& table) {
    if (refused(table, SAVE_GAME))
        return;
    // Cancel neither saves nor leaves. OK is the default, since a slip here loses nothing.
    if (!confirmed("Note: \"Exit\" will save your bankroll and statistics.  \"Save Current Game\" will also "
                   "save your current opponents and their bankrolls.  Do you want to save current game?",
                   "Save Current Game", false))
        return;
    // The table must be kept before the exit room is requested, because it is built from the live
    // table.
    room.shell.keepExitSavedGame(table.buildSavedTable());
    requestRoom(ROOM_EXIT);
}

void startTournament(RoomPoker& room, PokerTable& table) {
    if (refused(table, START_TOURNAMENT))
        return;
    const char* caption = START_TOURNAMENT.caption;
    const Player* human = firstHumanSeat(table);
    if (!human) {
        tell("You need to be sitting at the table before starting a tournament.", caption);
        return;
    }
    // The entry must be in the seat's own money; bank money does not count until it is fetched.
    // Nothing is charged here, the panel just opens.
    if (human->getMoney() >= TOURNAMENT_ENTRY) {
        openTournamentPanel(room.tournamentPanel);
        return;
    }
    const int16_t slot = room.shell.casino().currentPlayer();
    // The bank's figure is divided by 100 to match the seat's dollars: 400 at the table and 60000
    // in the bank make 400 + 600 = 1000, enough for the ATM hint. The sum is taken in 64 bits so
    // that large balances do not overflow.
    const int64_t available = int64_t(human->getMoney()) + room.shell.getBank(slot) / 100;
    if (available >= TOURNAMENT_ENTRY)
        tell("You need at least $1,000 to enter a tournament, but you have money available at the ATM.",
             caption);
    else if (room.shell.getLoanCount(slot) < LOAN_COMPANIES)
        tell("You need at least $1,000 to enter a tournament, but you have loans available at the ATM.",
             caption);
    else
        tell("You need at least $1,000 to enter a tournament.", caption);
}

void quitTournament(PokerTable& table) {
    if (refused(table, QUIT_TOURNAMENT))
        return;
    if (!confirmed("Are you sure you want to quit the tournament?", "Quit Poker Tournament", true))
        return;
    // Start and Quit trade places in the menu, so just one of them can be chosen at a time.
    platform::enableMenuCommand(CMD_START_TOURNAMENT, true);
    platform::enableMenuCommand(CMD_QUIT_TOURNAMENT, false);
    table.endTournament();
}

void changeMode(PokerTable& table, int command) {
    if (refused(table, CHANGE_MODE))
        return;
    // The three modes exclude one another, so each choice rewrites all three marks.
    for (int item : {CMD_MODE_NORMAL, CMD_MODE_TUTORIAL, CMD_DISPLAY_HAND_VALUES})
        platform::checkMenuCommand(item, item == command);
    const bool tutorial = command == CMD_MODE_TUTORIAL;
    // The tutors can be chosen only in tutorial mode; another mode greys them without moving their
    // check mark.
    for (int item = CMD_TUTOR_FIRST; item <= CMD_TUTOR_LAST; ++item)
        platform::enableMenuCommand(item, tutorial);
    // Both flags are written each time, so Normal clears them both and neither mode leaves the
    // other's flag set.
    table.tutorialMode = tutorial ? 1 : 0;
    table.showHandsMode = command == CMD_DISPLAY_HAND_VALUES ? 1 : 0;
}

void changeTutor(PokerTable& table, int command) {
    moveCheckMark(CMD_TUTOR_FIRST, CMD_TUTOR_LAST, command);
    // Stored before the loop below, so the human seats reapply their personality with the new
    // tutor already in place.
    table.tutorialCharacter = command - CMD_TUTOR_BASE;
    for (int32_t seat = 0; seat < SEATS; ++seat)
        if (Player* player = table.getSeat(seat))
            if (player->getKind() == PLAYER_HUMAN)
                player->applyPersonality();
}

void helpOnCurrentGame(PokerTable& table) {
    // Between hands of dealer's choice no single game is in force, so the general topic opens.
    // During a hand the dealt game's own topic is looked up.
    if (table.getGame() == GAME_DEALERS_CHOICE && table.isHandOver()) {
        openHelp(DEALERS_CHOICE_HELP);
        return;
    }
    const GameIndex rules = table.getRulesGame();
    // A rules number outside the table opens no help instead of reading past its ends.
    if (rules >= 0 && rules < GameIndex(sizeof GAME_HELP / sizeof GAME_HELP[0]))
        openHelp(GAME_HELP[rules]);
}

void about(RoomPoker* room, PokerTable* table) {
    const char* caption = VIEW_CREDITS.caption;
    // Tested before the room and the table, so that the player gets a reason elsewhere, where
    // there may be no table to keep.
    if (!inTableRoom()) {
        tell("Please view the credits from the poker table.", caption);
        return;
    }
    if (!room || !table || refused(*table, VIEW_CREDITS))
        return;
    // The table is recorded and kept first, so that play can resume from it after the credits.
    table->recordHumanResult();
    room->shell.keepResumeTable(table->buildSavedTable(), 0);
    requestRoom(ROOM_CREDITS);
}

// The network game's end: closed with the service while connected (the table goes back to the
// waiting room), else gone, and the table plays offline again.
void quitNetworkGame(RoomPoker* room) {
    // Without a table room there is no network either, and both cases go on as not connected.
    TableNetwork* network = room ? room->shell.network() : nullptr;
    if (network && network->isConnected()) {
        network->gameClose();
        // Outside the table room the game is closed but the player stays where they are.
        if (inTableRoom())
            requestRoom(ROOM_POKER_ZARN);
        return;
    }
    if (network)
        network->endGame();
    if (inTableRoom())
        requestRoom(RoomPoker::ROOM_NUMBER);
}

void leaveNetwork(RoomPoker* room) {
    // Goes further than quitting one game: a connected game is closed, the network game is ended
    // in either case, and the table room is requested from wherever the player is.
    if (TableNetwork* network = room ? room->shell.network() : nullptr) {
        if (network->isConnected())
            network->gameClose();
        network->endGame();
    }
    requestRoom(RoomPoker::ROOM_NUMBER);
}

void exitGame() {
    // OK is the default: the player who chose Exit most likely means it.
    if (confirmed("Note: \"Exit\" saves bankroll and statistics (does not save current game).  Are you sure "
                  "you want to exit?",
                  "Exit", false))
        requestRoom(ROOM_EXIT);
}

// The commands that need no table: answers whether the command was one of them.
bool handleWithoutTable(int command) {
    // True means that the command is dealt with, even when its action found nothing to do; the
    // caller then stops and never offers it to the table.
    switch (command) {
    case CMD_EXIT:
        exitGame();
        return true;
    case CMD_CONTROLS:
        openControls();
        return true;
    case CMD_HALL_OF_FAME:
        openStatistics(ShellServices::STATS_HALL_OF_FAME);
        return true;
    case CMD_HALL_OF_SHAME:
        openStatistics(ShellServices::STATS_HALL_OF_SHAME);
        return true;
    case CMD_HELP_POKER:
        openHelp(1);
        return true;
    case CMD_MONEY_MATTERS:
        openHelp(70);
        return true;
    case CMD_HELP_5_CARD_DRAW:
        openHelp(119);
        return true;
    case CMD_HELP_ATM:
        openHelp(71);
        return true;
    case CMD_HELP_CONTENTS:
        openHelp(platform::HELP_TOPIC_CONTENTS);
        return true;
    case CMD_HELP_INDEX:
        openHelp(platform::HELP_TOPIC_INDEX);
        return true;
    case CMD_HELP_ON_HELP:
        openHelp(platform::HELP_TOPIC_HELP_ON_HELP);
        return true;
    case CMD_LEAVE_CREDITS:
        requestRoom(RoomPoker::ROOM_NUMBER);
        return true;
    // Still answers true outside the table room, where the request is dropped.
    case CMD_START_NETWORK_GAME:
        if (inTableRoom())
            requestRoom(ROOM_POKER_ZARN);
        return true;
    case CMD_QUIT_NETWORK_GAME:
    case CMD_LEAVE_NETWORK_GAME:
        quitNetworkGame(currentPokerRoom);
        return true;
    case CMD_LEAVE_NETWORK:
        leaveNetwork(currentPokerRoom);
        return true;
    default:
        break;
    }
    // The ATM's commands are left to the current casino room to interpret. In a room of another
    // kind they are swallowed.
    if (command >= CMD_LEAVE_ATM && command <= CMD_LAST_ATM) {
        if (auto* room = dynamic_cast<RoomCasino*>(currentGameRoom()))
            room->command(command);
        return true;
    }
    return false;
}

void handleAtTable(platform::Window* window, RoomPoker& room, PokerTable& table, int command) {
    GameIndex game = 0;
    // The game items are looked up first and the number ranges tested next; the switch gets what
    // is left. A new command must not fall inside one of these ranges, or it would never reach its
    // case.
    if (gameOfMenuCommand(command, game)) {
        changeGame(window, table, command, game);
        return;
    }
    if (command >= CMD_CASINO_LIMIT_1 && command <= CMD_CASINO_LIMIT_10) {
        changeCasinoTable(room, table, command);
        return;
    }
    if (command >= CMD_FRIDAY_LIMIT_1 && command <= CMD_FRIDAY_LIMIT_10) {
        changeFridayTable(room, table, command);
        return;
    }
    if (command >= CMD_STAKES_1 && command <= CMD_STAKES_8) {
        changeStakes(table, command);
        return;
    }
    if (command >= CMD_GREEN_FELT && command <= CMD_WAREHOUSE) {
        changeBackground(room, table, command);
        return;
    }
    if (command >= CMD_HIGH_SCORES_FIRST && command <= CMD_HIGH_SCORES_LAST) {
        // Six items to a group, both numbers counted from 1: the ninth item has n = 8 and gives 8
        // / 6 + 1 = 2 and 8 % 6 + 1 = 3.
        const int n = command - CMD_HIGH_SCORES_FIRST;
        table.showHighScores(int16_t(n / 6 + 1), int16_t(n % 6 + 1));
        return;
    }
    if (command >= CMD_TUTOR_FIRST && command <= CMD_TUTOR_LAST) {
        changeTutor(table, command);
        return;
    }
    switch (command) {
    case CMD_RESET_TABLE:
        resetTable(room, table);
        break;
    case CMD_CARD_BACKS:
        openCardBackPanel(room.cardBackPanel);
        break;
    case CMD_STATISTICS_CURRENT:
        // The money at the table, as Exit would write it: chips in the pot are the hand's.
        table.recordHumanResult();
        openStatistics(ShellServices::STATS_CURRENT);
        break;
    // No script waits for this choice of a player, so null is passed, unlike the Hall notice,
    // which hands on its waiting script.
    case CMD_CHANGE_PLAYER:
        if (!refused(table, CHANGE_PLAYER))
            room.openSelectPlayerPanel(nullptr, 0, 1);
        break;
    case CMD_RESET_PLAYER:
        if (!refused(table, RESET_PLAYER))
            room.shell.openResetPlayerPanel(room.resetPlayerPanel);
        break;
    case CMD_ATM:
        visitAtm(room, table);
        break;
    case CMD_SAVE_AND_EXIT:
        saveAndExit(room, table);
        break;
    case CMD_START_TOURNAMENT:
        startTournament(room, table);
        break;
    case CMD_QUIT_TOURNAMENT:
        quitTournament(table);
        break;
    case CMD_MODE_NORMAL:
    case CMD_MODE_TUTORIAL:
    case CMD_DISPLAY_HAND_VALUES:
        changeMode(table, command);
        break;
    case CMD_HELP_CURRENT_GAME:
        helpOnCurrentGame(table);
        break;
    default:
        break;
    }
}

} // namespace

void uncheckGameMenuItems(platform::Window*) {
    for (int item : GAME_ITEMS)
        platform::checkMenuCommand(item, false);
}

void handleMenuCommand(platform::Window* window, int command) {
    RoomPoker* room = currentPokerRoom;
    PokerTable* table = room ? room->table : nullptr;
    // Handled ahead of the rest because it needs no table to answer: about itself copes with a
    // null room or table.
    if (command == CMD_ABOUT) {
        about(room, table);
        return;
    }
    if (handleWithoutTable(command))
        return;
    // Until the table room has built its table (a player is being chosen), the table's commands
    // wait.
    if (room && table)
        handleAtTable(window, *room, *table, command);
}
