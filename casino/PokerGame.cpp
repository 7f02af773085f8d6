#include "casino/PokerGame.h"

#include "casino/RoomEmpty.h"
#include "casino/RoomExit.h"

#include "engine/IniFile.h"
#include "engine/PokerApp.h"

#include <strings.h>

PokerGame::PokerGame() {
    if (theApp && theApp->settings) {
        char skipMovie[64];
        theApp->settings->getString("SkipMovie", isWin32s ? "Yes" : "No", skipMovie, sizeof skipMovie);
        const int firstRoom = strcasecmp(skipMovie, "Yes") == 0 ? ROOM_POKER : ROOM_MOVIE;
        nextRoomId = theApp->settings->getInt("Room", firstRoom);
    }
    if (netPokerLaunch)
        nextRoomId = ROOM_POKER_ZARN;
}

void PokerGame::changeRoom(int roomNumber) {
    Game::changeRoom(roomNumber);
    if (roomNumber == ROOM_MOVIE) {
        // No movie can play yet: the movie room passes straight on to the table, as it does
        // when the movie file is missing.
        setNextRoom(ROOM_POKER);
    }
    RoomBase* room = nullptr;
    if (roomNumber == ROOM_EXIT)
        room = new RoomExit;
    else if (roomNumber == ROOM_POKER)
        room = new RoomEmpty(TABLE_BACKGROUND + colorScheme());
    else
        room = new RoomEmpty;
    if (!room) {
        // The allocator has told the user; without a room there is nothing left to play.
        requestQuit(1);
        return;
    }
    currentRoom = room;
    room->init();
}

int PokerGame::colorScheme() const {
    const int scheme = theApp && theApp->settings ? theApp->settings->getInt("ColorScheme", 0) : 0;
    return scheme >= 0 && scheme <= 3 ? scheme : 0;
}

Game* PokerGame::create() {
    return new PokerGame;
}
