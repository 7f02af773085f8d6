/*
 * Forwards questions to the room's confirmation panel, dropping them while none exists.
 */
#include "tableroom/RoomConfirmAsker.h"

#include "tableroom/ConfirmPanel.h"
#include "tableroom/RoomPoker.h"

void RoomConfirmAsker::ask(ConfirmQuestion& question) {
    if (room.confirmPanel)
        room.confirmPanel->ask(question);
}
