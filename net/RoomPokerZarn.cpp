/*
 * Runs the waiting room as a small state machine. The room sets the title, background and menu and
 * owns the status label, while its script finds or makes the network game and polls its connection
 * state. Once connected, the script reads the stake, starts the session and moves to the table
 * room; after a failure it deletes the game first and goes to the same room. The room's destructor
 * does not touch netGame, so a started game lives on after the waiting room closes.
 */
#include "net/RoomPokerZarn.h"

#include "engine/Game.h"
#include "engine/Globals.h"
#include "engine/IniFile.h"
#include "engine/MainWindow.h"
#include "engine/PokerApp.h"
#include "engine/TextLabel.h"
#include "engine/Trace.h"
#include "net/NetConnect.h"
#include "net/PokerZARN.h"
#include "platform/Menu.h"
#include "tableroom/MenuCommands.h"
#include "tableroom/RoomPoker.h"
#include "tableroom/TableMenus.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

RoomPokerZarn* currentZarnRoom = nullptr;

RoomPokerZarn::RoomPokerZarn(int16_t scheme) {
    if (theGame) {
        char title[64];
        std::snprintf(title, sizeof title, "Internet Poker %s", patchVersion);
        theGame->setTitle(title);
    }
    // Scheme 2 gives background 3102; a scheme of 9 is held to the last one, 3103.
    setBackground(BACKGROUND_BASE + std::clamp<int16_t>(scheme, 0, RoomPoker::SCHEMES - 1));
    currentZarnRoom = this;
}

RoomPokerZarn::~RoomPokerZarn() {
    if (theGame)
        theGame->setTitle(nullptr);
    if (statusLabel) {
        statusLabel->hide();
        delete statusLabel;
        statusLabel = nullptr;
    }
    // Another room may have taken the pointer since, so it is cleared only while it still names
    // this one.
    if (currentZarnRoom == this)
        currentZarnRoom = nullptr;
}

void RoomPokerZarn::init() {
    RoomCasino::init();
    setMenuBar(MENU_NETWORK);
    setScript(new RoomPokerZarnScript(*this));
}

int32_t RoomPokerZarnScript::stakeOfOption(const char* text) {
    char* end = nullptr;
    // strtol stops at the first character that cannot belong to the number, so "4x" counts as 4
    // and gives 50000. When it finds no number, end stays at text and the default is returned.
    const long value = text ? std::strtol(text, &end, 10) : 0;
    if (!text || end == text)
        return PokerZARN::DEFAULT_CHIPS;
    switch (value) {
    case 3:
        return 25000;
    case 4:
        return 50000;
    case 5:
        return 100000;
    default:
        return PokerZARN::DEFAULT_CHIPS;
    }
}

// Runs at setup and again in START_POKER. By the second call the game exists, so none is made, and
// seatChips is filled with the stake read from the option.
void RoomPokerZarnScript::commonSetup() {
    platform::enableMenuCommand(CMD_QUIT_NETWORK_GAME, false);
    if (!room.netGame) {
        // A network game already open is taken over. The cast gives null when there is none or
        // when it is of another kind, and a new one is made then.
        room.netGame = dynamic_cast<PokerZARN*>(theNetGame);
        if (!room.netGame)
            room.netGame = new PokerZARN(openNetSession(theApp ? theApp->settings : nullptr));
    }
    for (auto& chips : room.netGame->seatChips)
        chips = networkStartingStake;
    room.netGame->holdMessages(1);
}

void RoomPokerZarnScript::run(int newState) {
    Script::run(newState);
    switch (newState) {
    case ZARN_SETUP:
        trace("RoomPokerZarnScript::ZARN_SETUP\n");
        room.statusLabel = new TextLabel;
        room.statusLabel->setColor(83);
        room.statusLabel->setFont(5);
        room.statusLabel->setWidth(210);
        room.statusLabel->setHeight(25);
        room.statusLabel->setAlignment(ALIGN_HCENTER | ALIGN_VCENTER);
        room.statusLabel->moveTo(215, 215);
        room.statusLabel->setText("Waiting for Network game...");
        room.statusLabel->init();
        room.statusLabel->show();
        commonSetup();
        waitTicks(1);
        break;
    case ZARN_WAITING:
        switch (room.netGame->connectStatus()) {
        case NetGame::NET_WAITING:
            // Naming itself as the next state makes this a poll, repeated until the connection
            // status changes.
            setNextState(ZARN_WAITING);
            break;
        case NetGame::NET_CONNECTED:
            setNextState(START_POKER);
            break;
        default:
            setNextState(QUIT_ZARN);
            break;
        }
        waitTicks(1);
        break;
    case START_POKER: {
        trace("RoomPokerZarnScript::START_POKER\n");
        char option[256] = {};
        NetSession* session = room.netGame->netSession();
        const bool found = session && session->gameOption("Money", option, sizeof option);
        networkStartingStake = found ? stakeOfOption(option) : PokerZARN::DEFAULT_CHIPS;
        // Every stack is the stake, the local one too: the ante is a tenth of a stack.
        room.netGame->myChips = networkStartingStake;
        room.netGame->startSession();
        commonSetup();
        room.statusLabel->setText("Starting game...");
        if (theGame)
            theGame->setNextRoom(ROOM_POKER);
        break;
    }
    case QUIT_ZARN:
        trace("RoomPokerZarnScript::QUIT_ZARN\n");
        room.statusLabel->setText("Quitting game...");
        delete room.netGame;
        // Cleared at once, since the room still exists and must not keep a pointer to the deleted
        // game.
        room.netGame = nullptr;
        if (theGame)
            theGame->setNextRoom(ROOM_POKER);
        break;
    default:
        break;
    }
}
