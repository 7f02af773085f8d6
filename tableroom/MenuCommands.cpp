#include "tableroom/MenuCommands.h"

#include "engine/Game.h"

#include "platform/MessageBox.h"

void handleMenuCommand(platform::Window*, int command) {
    switch (command) {
    case CMD_EXIT: {
        // OK is the default: the player who chose Exit most likely means it.
        const platform::MessageBoxAnswer answer = platform::messageBox(
            "Note: \"Exit\" saves bankroll and statistics (does not save current game).  Are you sure "
            "you want to exit?",
            "Exit", platform::MessageBoxButtons::OkCancel, platform::MessageBoxIcon::Question, 0);
        if (answer == platform::MessageBoxAnswer::Ok && theGame)
            theGame->setNextRoom(ROOM_EXIT);
        break;
    }
    default:
        // The table's own commands come with the table room.
        break;
    }
}
