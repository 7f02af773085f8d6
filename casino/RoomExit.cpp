#include "casino/RoomExit.h"

#include "engine/Game.h"
#include "engine/InputEvent.h"

int RoomExit::handleEvent(InputEvent& event) {
    if (event.handled)
        return 1;
    if (event.type == EVENT_MOUSE_DOWN || event.type == EVENT_KEY) {
        // Ends the wait on the next frame.
        cutShort = 1;
        event.handled = 1;
    }
    return event.handled;
}

void RoomExit::update() {
    if (!theGame)
        return;
    // The first frame only starts the wait; the quit comes at a later frame.
    if (!started) {
        started = 1;
        endTick = theGame->frameTime() + WAIT_SECONDS * TICKS_PER_SECOND;
        return;
    }
    if (cutShort || theGame->frameTime() - endTick >= 0)
        theGame->requestQuit(1);
}
