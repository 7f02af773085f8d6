/*
 * Drives the table room as a chain of states: each run does one state's work, stores the state to
 * enter next, and then either calls waitTicks(0) to go straight on or returns without it, so that
 * a panel, a sub-script or a network message wakes the script. After the player choice and the
 * table building, it loops from hand to hand, offline through the deal panel and online through
 * the ante decisions. A Hall milestone found between hands breaks the loop: the global
 * hallMilestone outlives the room, and the first state of the next room announces it and clears
 * it.
 */
#include "tableroom/RoomPokerScript.h"

#include "engine/Game.h"
#include "engine/Globals.h"
#include "engine/TextLabel.h"
#include "engine/Trace.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "tableroom/HallMilestone.h"
#include "tableroom/HallNoticePanel.h"
#include "tableroom/HandScripts.h"
#include "tableroom/MenuCommands.h"
#include "tableroom/NoCashMessage.h"
#include "tableroom/RoomPoker.h"
#include "tableroom/ShellServices.h"
#include "tableroom/TableNetwork.h"
#include "tableroom/TablePanelCalls.h"
#include "tableroom/TableRoomGlobals.h"

#include "platform/Menu.h"
#include "platform/MessageBox.h"

#include <cstdio>

namespace {

// The one milestone value that gets the shame text; any other nonzero value counts as fame.
constexpr int16_t FAME_LOST_IT_ALL = 2;
// A player's name is at most ten characters wherever it is shown.
constexpr int NAME_LENGTH = 10;
constexpr int SEATS = RoomPoker::SEATS;

bool seatsHoldTheHuman(PokerTable& table) {
    for (int32_t seat = 0; seat < SEATS; ++seat)
        if (Player* player = table.getSeat(seat))
            if (player->getKind() == PLAYER_HUMAN)
                return true;
    return false;
}

} // namespace

void RoomPokerScript::run(int newState) {
    Script::run(newState);
    RoomPoker* room = currentPokerRoom;
    if (!room)
        return;
    // A state's method sets its own next state, so the switch only dispatches.
    switch (newState) {
    case PLAYER_AND_MILESTONE:
        playerAndMilestone(*room);
        break;
    case BUILD_TABLE:
        buildTable(*room);
        break;
    case BETWEEN_HANDS:
        betweenHands(*room);
        break;
    case ANTE_DECISIONS:
        anteDecisions(*room);
        break;
    case PLAY_HAND:
        playHand(*room);
        break;
    case HAND_ENDED:
        // Does no work of its own: it is where the script wakes once the play script is done, and
        // it closes the loop.
        setNextState(BETWEEN_HANDS);
        waitTicks(0);
        break;
    // Asks for the same room number again, which gives a new room whose cycle starts at its first
    // state; nothing is scheduled here.
    case NEW_TABLE_ROOM:
        if (theGame)
            theGame->setNextRoom(RoomPoker::ROOM_NUMBER);
        break;
    default:
        break;
    }
}

void RoomPokerScript::playerAndMilestone(RoomPoker& room) {
    if (isWin32s) {
        platform::enableMenuCommand(CMD_START_NETWORK_GAME, false);
        platform::enableMenuCommand(CMD_QUIT_NETWORK_GAME, false);
    }
    waitingLabel = nullptr;
    // Stored before the branches, so whichever way this state ends, by timer, player panel or Hall
    // notice, the table is built next.
    setNextState(BUILD_TABLE);
    // Choosing a player comes before the milestone, which stays set in that case. With a network
    // the panel is left closed and the script simply goes on.
    if (playerNotChosen) {
        if (room.shell.network())
            waitTicks(0);
        else
            room.openSelectPlayerPanel(this, 1, 0);
        return;
    }
    if (hallMilestone != 0) {
        showHallNotice(room);
        return;
    }
    waitTicks(0);
}

// Name and amount are copied into local buffers first, because retiring or resetting the player
// changes the record they come from. The notice then shows the old player's figures; without a
// notice panel the select-player panel opens instead, so the script still has something to wake
// it.
void RoomPokerScript::showHallNotice(RoomPoker& room) {
    ShellServices& shell = room.shell;
    const int16_t slot = shell.casino().currentPlayer();
    const char* playerName = shell.casino().currentPlayerName();
    char name[NAME_LENGTH + 1];
    // Cuts the name to fit: a name of twelve characters keeps its first ten, and a null name
    // becomes an empty one.
    std::snprintf(name, sizeof name, "%s", playerName ? playerName : "");
    char amount[48];
    hallAmountText(shell.hallAmount(slot), amount, sizeof amount);
    // The amount is the player's before the retirement starts the player again.
    if (shell.retirePlayer(slot, hallMilestone) < 0)
        shell.resetPlayer(slot);
    HallNoticePanel* notice = room.hallNoticePanel;
    if (notice) {
        notice->setHall(hallMilestone);
        notice->setPlayerName(name);
        notice->setAmountText(amount);
    }
    // Cleared before a panel opens, so the same milestone is not announced a second time.
    hallMilestone = 0;
    if (notice)
        notice->open(this);
    else
        room.openSelectPlayerPanel(this, 1, 0);
}

// Has three ways out: offline goes on at once, joining a game under way waits behind a label for a
// message, and a network game not yet running goes on after the game master has sent the deck.
void RoomPokerScript::buildTable(RoomPoker& room) {
    room.buildTable();
    setNextState(BETWEEN_HANDS);
    TableNetwork* network = room.shell.network();
    if (!network) {
        waitTicks(0);
        return;
    }
    if (network->wasGameRunning()) {
        // A game under way: the join-in-progress message wakes the script.
        network->holdMessages(0);
        network->setAwaitedPlayer(-1);
        waitingLabel = new TextLabel;
        if (waitingLabel) {
            waitingLabel->setColor(83);
            waitingLabel->setFont(5);
            waitingLabel->setWidth(230);
            waitingLabel->setHeight(25);
            waitingLabel->setAlignment(ALIGN_HCENTER | ALIGN_VCENTER);
            waitingLabel->moveTo(215, 215);
            waitingLabel->setText("Waiting for next hand to start...");
            waitingLabel->init();
            waitingLabel->show();
        }
        return;
    }
    // Only the game master sends the deck; the other peers skip this and go on.
    if (network->gameMasterIndex() == room.shell.casino().netMyPlayer())
        network->sendDeckSync();
    waitTicks(0);
}

// Called on each pass between hands, so a missing label is normal; the pointer is nulled to make
// the next call do nothing.
void RoomPokerScript::deleteWaitingLabel() {
    if (!waitingLabel)
        return;
    waitingLabel->hide();
    delete waitingLabel;
    waitingLabel = nullptr;
}

void RoomPokerScript::refreshMoneyOfSeatsInHand(RoomPoker& room) {
    if (!room.table)
        return;
    for (int32_t seat = 0; seat < SEATS; ++seat)
        if (Player* player = room.table->getSeat(seat))
            if (player->isInHand() == 1)
                player->showMoney();
}

// The label goes first, since arriving here means the awaited hand has come. The online or offline
// part then picks the next state, and only afterwards are held messages let through and the ante
// round marked as not yet asked.
void RoomPokerScript::betweenHands(RoomPoker& room) {
    deleteWaitingLabel();
    refreshMoneyOfSeatsInHand(room);
    if (!room.table) {
        trace("RoomPokerScript: no table to play at.\n");
        return;
    }
    if (room.networkMode)
        betweenHandsOnline(room);
    else
        betweenHandsOffline(room);
    if (TableNetwork* network = room.shell.network()) {
        network->holdMessages(0);
        network->setAwaitedPlayer(-1);
    }
    firstPass = 1;
}

void RoomPokerScript::betweenHandsOffline(RoomPoker& room) {
    PokerTable& table = *room.table;
    ShellServices& shell = room.shell;
    const int16_t slot = shell.casino().currentPlayer();
    // A tournament neither offers the seat buttons nor checks the player's cash for a milestone.
    if (!table.isTournament()) {
        for (int32_t seat = 0; seat < SEATS; ++seat)
            room.services.showSeatButton(seat);
        hallMilestone = shell.checkFameOrShame(slot);
    }
    if (hallMilestone != 0) {
        const bool shame = hallMilestone == FAME_LOST_IT_ALL;
        platform::messageBox(shame ? "You have lost it all!" : "You have broken the bank!",
                             shame ? "Hall of Shame" : "Hall of Fame", platform::MessageBoxButtons::Ok,
                             platform::MessageBoxIcon::Information);
        // The fresh table room that follows announces it.
        setNextState(NEW_TABLE_ROOM);
        waitTicks(0);
        return;
    }
    // Only warns: with 99 in cash and the human seated the message appears, with 100 it does not,
    // and the deal panel opens in both cases.
    if (!table.isTournament() && shell.casino().getCash(slot) < 100 && seatsHoldTheHuman(table))
        showNoCashMessage();
    room.services.openDealPanel();
    // The Deal button starts the deal script; its end wakes the script.
    setNextState(PLAY_HAND);
}

void RoomPokerScript::betweenHandsOnline(RoomPoker& room) {
    PokerTable& table = *room.table;
    TableNetwork* network = room.shell.network();
    for (int32_t seat = 0; seat < SEATS; ++seat) {
        // Redone for each hand, so the buttons follow players who came or went; without a network
        // they are all hidden.
        if (network && network->hasPlayer(seat))
            showSeatButton(room.tablePanels, seat);
        else
            hideSeatButton(room.tablePanels, seat);
    }
    table.selectGame(GAME_NETWORK_5_CARD_DRAW);
    // The seats of players who left are emptied by the deal, once the game master has said whom it
    // deals in: a peer that took a leave sooner than the master still deals that seat in with it.
    setNextState(ANTE_DECISIONS);
    // No peer sleeps for the game master's deal message: whoever took a join this hand or the next,
    // the deal waits for the master's seats.
    waitTicks(0);
    // Leaving here is fine because the next state and the wait are already set; the rest only
    // serves newcomers.
    if (!network || !network->someoneJoined())
        return;
    for (int32_t seat = 0; seat < SEATS; ++seat)
        if (network->isLateJoiner(seat))
            if (Player* player = table.getSeat(seat))
                player->showMoney();
    // A master that did not itself enter a running game brings the newcomers up to date: first the
    // deck, then the join state, then the deal.
    if (!network->wasGameRunning() && network->gameMasterIndex() == room.shell.casino().netMyPlayer()) {
        network->sendDeckSync();
        network->sendJoinState();
        network->sendDealMessage();
    }
    // Must follow the loop above, which still asks who joined late.
    network->clearJoiners();
}

// A polling state: it enters itself again until enough seats have answered, then presses Deal. The
// questions are put on the first pass only, or each poll would ask the players again.
void RoomPokerScript::anteDecisions(RoomPoker& room) {
    PokerTable* table = room.table;
    if (!table)
        return;
    for (int32_t seat = 0; seat < SEATS; ++seat)
        if (firstPass)
            if (Player* player = table->getSeat(seat))
                player->anteDecision(this);
    firstPass = 0;

    // Only the game master waits for every seat: the seats it deals in decide for the others, who
    // wait here for their own player's answer alone (a newcomer has not read the answers sent
    // before it caught up).
    TableNetwork* network = room.shell.network();
    const int32_t me = room.shell.casino().netMyPlayer();
    const bool master = !network || network->gameMasterIndex() == me;
    int decided = 0;
    int out = 0;
    for (int32_t seat = 0; seat < SEATS; ++seat) {
        if (!master && seat != me)
            continue;
        Player* player = table->getSeat(seat);
        // Empty and departed seats are counted as out, so nobody waits for an answer from them.
        if (!player || player->getKind() == PLAYER_EMPTY || player->departed) {
            ++out;
        } else if (!player->canAffordAnte()) {
            // A seat that cannot pay the ante is taken out of the hand without waiting for its
            // answer.
            player->setInHand(0);
            ++out;
        } else if (player->anteDecided) {
            ++decided;
        }
    }
    // With eight seats of which three are empty and one cannot pay, out is 4 and the master waits
    // for 4 answers. Another peer counts its own seat alone: it waits for 1 answer, or for 0 if
    // that seat is out.
    if (decided < (master ? SEATS : 1) - out) {
        setNextState(ANTE_DECISIONS);
        waitTicks(0);
        return;
    }
    // Cleared for every seat, so the next hand's count starts from nothing.
    for (int32_t seat = 0; seat < SEATS; ++seat)
        if (Player* player = table->getSeat(seat))
            player->anteDecided = 0;
    // Online nobody has to click Deal: this press stands in for the click that starts the deal
    // offline.
    pressDealButton(room.dealPanel);
    setNextState(PLAY_HAND);
    waitTicks(0);
}

void RoomPokerScript::playHand(RoomPoker& room) {
    refreshMoneyOfSeatsInHand(room);
    // Stored before the play script is attached, so that the end of the hand leads to HAND_ENDED
    // whether or not there is a script.
    setNextState(HAND_ENDED);
    Script* play = room.table ? makePlayScript(room.table->getFamily()) : nullptr;
    if (play)
        setSubScript(play);
    else if (room.table)
        // A family without its play script plays no hand.
        room.table->setHandOver();
    waitTicks(0);
}
