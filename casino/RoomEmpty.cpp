/*
 * Applies the room's menu bar when its number is not 0 and answers one command, the return to the
 * table.
 */
#include "casino/RoomEmpty.h"

#include "engine/Game.h"
#include "engine/MainWindow.h"
#include "tableroom/MenuCommands.h"

void RoomEmpty::init() {
    RoomCasino::init();
    if (menuBar)
        setMenuBar(uint16_t(menuBar));
}

void RoomEmpty::command(int commandId) {
    if (commandId == CMD_LEAVE_ATM && theGame)
        theGame->setNextRoom(ROOM_POKER);
}
