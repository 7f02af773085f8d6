/*
 * Runs the closing room: the constructor ends a network game and greys the menu, init starts
 * RoomExitScript, and a press or a key reaches that script through cutShort. The script, not the
 * room, asks the program to quit.
 */
#include "casino/RoomExit.h"

#include "casino/PokerGame.h"
#include "casino/RoomExitScript.h"

#include "engine/Application.h"
#include "engine/InputEvent.h"
#include "engine/MainWindow.h"
#include "engine/PokerApp.h"
#include "platform/Menu.h"
#include "tableroom/TableNetwork.h"

RoomExit::RoomExit() {
    if (auto* game = dynamic_cast<PokerGame*>(theGame))
        if (TableNetwork* network = game->shell.network())
            network->endGame();
    setBackground(BACKGROUND);
    for (int position = 0; position < MENU_ITEMS_GREYED; ++position)
        platform::enableMenuPosition(position, false);
    platform::drawMenuBar();
}

RoomExit::~RoomExit() {
    if (theApp && theApp->mainWindow)
        theApp->mainWindow->fillBlack(theApp->mainWindow->clientRect);
}

void RoomExit::init() {
    RoomBase::init();
    setScript(new RoomExitScript);
}

int RoomExit::handleEvent(InputEvent& event) {
    // An event that was already handled does not shorten the wait.
    if (event.handled)
        return 1;
    if (event.type == EVENT_MOUSE_DOWN || event.type == EVENT_KEY) {
        if (auto* wait = dynamic_cast<RoomExitScript*>(script))
            wait->cutShort();
        event.handled = 1;
    }
    return event.handled;
}
