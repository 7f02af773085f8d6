/*
 * Relays the draw choice to the draw panel of the current room, looked up again on every call
 * instead of being kept. With no room or no panel, open returns false, the result and flags read
 * 0, and clearing does nothing.
 */
#include "tableroom/RoomDrawChoice.h"

#include "tableroom/DrawPanel.h"
#include "tableroom/RoomPoker.h"
#include "tableroom/TableRoomGlobals.h"

namespace {

DrawPanel* roomPanel() {
    return currentPokerRoom ? currentPokerRoom->drawPanel : nullptr;
}

} // namespace

bool RoomDrawChoice::open(int32_t drawLimit, const int32_t* advice) {
    DrawPanel* panel = roomPanel();
    if (!panel)
        return false;
    return panel->open(drawLimit, advice);
}

int32_t RoomDrawChoice::result() {
    DrawPanel* panel = roomPanel();
    return panel ? panel->result() : 0;
}

int32_t RoomDrawChoice::discardFlag(int position) {
    DrawPanel* panel = roomPanel();
    return panel ? panel->isMarked(position) : 0;
}

void RoomDrawChoice::clearResult() {
    if (DrawPanel* panel = roomPanel())
        panel->setResult(0);
}
