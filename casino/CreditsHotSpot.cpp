/*
 * Spreads an input area over the play field and asks the game for the poker room on a press or
 * key, marking the event handled.
 */
#include "casino/CreditsHotSpot.h"

#include "engine/Game.h"
#include "engine/InputEvent.h"
#include "engine/MainWindow.h"

CreditsHotSpot::CreditsHotSpot() {
    moveTo(0, 0);
    setSize(PLAY_WIDTH - 1, PLAY_HEIGHT - 1);
}

int CreditsHotSpot::handleEvent(InputEvent& event) {
    if (event.handled)
        return 1;
    if (event.type == EVENT_MOUSE_DOWN && !pressTaken) {
        // Later presses before the room changes are left alone.
        pressTaken = 1;
        // Once pressTaken is set, presses fall through to return 0, while keys still ask for the
        // room.
        event.handled = 1;
    } else if (event.type == EVENT_KEY) {
        event.handled = 1;
    } else {
        return 0;
    }
    if (theGame)
        theGame->setNextRoom(ROOM_POKER);
    return 1;
}
