#include "tableroom/TableClickCatcher.h"

#include "engine/InputEvent.h"
#include "engine/MainWindow.h"
#include "table/Player.h"
#include "table/PokerTable.h"

TableClickCatcher::TableClickCatcher() {
    moveTo(0, 0);
    setSize(PLAY_WIDTH, PLAY_HEIGHT);
    setPriority(0);
}

int TableClickCatcher::handleEvent(InputEvent& event) {
    if (event.type != EVENT_MOUSE_DOWN || event.handled || !theTable)
        return event.handled;
    // No seat may have the turn, and a seat may have no character.
    if (Player* seat = theTable->getSeat(theTable->getCurrentSeat()))
        if (seat->character)
            seat->character->cutShort();
    return event.handled;
}
