/*
 * Deletes the room's two panels with it and ignores menu commands by default.
 */
#include "tableroom/RoomCasino.h"

#include "engine/DialogPanel.h"

RoomCasino::~RoomCasino() {
    delete controlsPanel;
    controlsPanel = nullptr;
    delete statisticsPanel;
    statisticsPanel = nullptr;
}

void RoomCasino::command(int) {}
