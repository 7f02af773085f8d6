#include "engine/PokerApp.h"

#include "engine/Game.h"
#include "engine/MainWindow.h"

#include "platform/Clock.h"
#include "platform/MessageQueue.h"
#include "platform/Window.h"

void PokerApp::idle() {
    Application::idle();

    platform::Message message;
    if (platform::takeMessage(message)) {
        if (message.kind == platform::MessageKind::Quit) {
            if (!quitting) {
                setQuitting();
                exitCode = message.code;
                if (theGame)
                    theGame->requestQuit(0);
                return;
            }
        } else {
            platform::dispatchMessage(message);
        }
    }

    // Views learn that the pointer has left the play area even when no more input comes.
    platform::Window* window = mainWindow ? mainWindow->window : nullptr;
    int x, y;
    if (!window || !platform::pointerPosition(x, y))
        return;
    x -= window->bounds().left;
    y -= window->bounds().top;
    // In the play area's coordinates, which a full screen centres in the window.
    const int playX = x - mainWindow->playArea.left;
    const int playY = y - mainWindow->playArea.top;
    const bool outside = playX < 0 || playX > 639 || playY < 0 || playY > 479;
    if (!outside || (x == reportedPointerX && y == reportedPointerY))
        return;
    // A window that refuses the mouse (while a modal panel is up) hears of no move.
    if (window->hitTest(x, y) == platform::HitTest::Refuse)
        return;
    platform::Message move;
    move.kind = platform::MessageKind::MouseMove;
    move.window = window;
    move.x = x;
    move.y = y;
    platform::dispatchMessage(move);
    reportedPointerX = x;
    reportedPointerY = y;
}

void PokerApp::paceFrame(uint64_t nextTickStart) {
    // No frame comes sooner than 10 ms after the last began, nor before the next tick: one sleep
    // waits for both, so that an idle table wakes once a tick.
    const auto now = static_cast<int64_t>(platform::milliseconds());
    const int64_t paced = static_cast<int64_t>(frameStartTime) + 10;
    const int64_t tick = static_cast<int64_t>(nextTickStart);
    const int64_t wake = paced - now >= 2 && paced > tick ? paced : tick;
    if (wake > now)
        platform::sleep(static_cast<uint64_t>(wake - now));
}
