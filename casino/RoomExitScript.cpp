/*
 * Waits out the closing picture in state 1, then asks the game to quit in state 2.
 */
#include "casino/RoomExitScript.h"

#include "engine/Game.h"

void RoomExitScript::run(int newState) {
    Script::run(newState);
    switch (newState) {
    case 0:
        waitTicks(0);
        break;
    case 1:
        if (cut)
            waitTicks(0);
        else
            waitSeconds(WAIT_SECONDS);
        break;
    case 2:
        if (theGame)
            theGame->requestQuit(1);
        break;
    default:
        break;
    }
}

void RoomExitScript::cutShort() {
    // The flag serves a press that comes before state 1; wakeTick ends a wait already running.
    cut = 1;
    if (theGame && state() >= 0)
        wakeTick = theGame->frameTime();
}
