/*
 * Runs the frames of the game and the passage from one room to the next. Each new tick first
 * carries out a waiting room change, then updates the room, does the network work and lets the
 * application idle. Rooms are not switched on the spot: setNextRoom and requestQuit only store a
 * number, which the loop picks up at the start of a later frame.
 */
#include "engine/Game.h"

#include "engine/IniFile.h"
#include "engine/InputEvent.h"
#include "engine/MainWindow.h"
#include "engine/PokerApp.h"
#include "engine/RoomBase.h"
#include "engine/SoundCue.h"
#include "engine/TickTimer.h"
#include "engine/WaveSound.h"

#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Screen.h"

#include <cstdio>

namespace {

// The application's timer gives the tick when there is one; otherwise it is derived from the
// platform clock.
int tickNow() {
    if (theApp && theApp->tickTimer)
        return theApp->tickTimer->now();
    return TickTimer::tickOf(platform::milliseconds());
}

} // namespace

Game::Game() {
    playerNotChosen = 1;
    done = 0;
    frameTick = tickNow();
    nextRoomId = (theApp && theApp->settings) ? theApp->settings->getInt("Room", ROOM_POKER) : ROOM_POKER;
    currentRoom = nullptr;
    roomId = -1;
    soundCue = new SoundCue(nullptr);
    forcedSoundCue = new SoundCue(nullptr);
    if (forcedSoundCue)
        forcedSoundCue->force = 1;
}

Game::~Game() {
    // The derived part is already gone here, so this can only tear down, never build another room.
    Game::changeRoom(-1);
    delete soundCue;
    soundCue = nullptr;
    delete forcedSoundCue;
    forcedSoundCue = nullptr;
}

// The argument is unused: this version only tears down. The sound stops and the play area goes
// black before the room is deleted, and the cache is purged last, even when there was no room.
void Game::changeRoom(int) {
    if (currentRoom) {
        if (theApp && theApp->soundPlayer)
            theApp->soundPlayer->stop();
        if (theApp && theApp->mainWindow)
            theApp->mainWindow->fillBlack(theApp->mainWindow->playArea);
        delete currentRoom;
        currentRoom = nullptr;
        // The display objects built and never placed on a plane go with the room.
        while (pendingObjects.head) {
            // Taken off the list before it is deleted, so the loop moves on to a new head whatever
            // the destructor does.
            auto* object = static_cast<BaseObject*>(pendingObjects.head->item);
            pendingObjects.remove(object);
            delete object;
        }
    }
    if (theApp)
        theApp->purgeCache(0);
}

void Game::run() {
    while (!done) {
        const int tick = tickNow();
        if (tick == lastTick) {
            // Between ticks the loop sleeps until the next one begins: the frames come at the
            // same ticks as with a busy wait, without burning the processor.
            const uint64_t now = platform::milliseconds();
            const uint64_t next = TickTimer::startOfTick(tick + 1);
            // If the next tick has begun since the reading above, the wait is the minimum of 1 ms.
            platform::sleep(next > now ? next - now : 1);
            continue;
        }
        lastTick = tick;
        frameStartTime = platform::milliseconds();
        frameTick = tick;

        if (nextRoomId != -1) {
            roomId = nextRoomId;
            // Cleared before the change, so that a room requested while the new one is being built
            // is kept for the next frame.
            nextRoomId = -1;
            changeRoom(roomId);
        }
        if (currentRoom)
            currentRoom->update();
        pollNetwork();
        if (theApp) {
            theApp->idle();
            theApp->paceFrame(TickTimer::startOfTick(tick + 1));
        }
    }
}

int Game::handleEvent(InputEvent& event) {
    if (currentRoom)
        currentRoom->handleEvent(event);
    return event.handled;
}

int Game::clockNow() const {
    return tickNow();
}

void Game::requestQuit(int force) {
    if (done || force) {
        done = 1;
        return;
    }
    const platform::MessageBoxAnswer answer =
        platform::messageBox("Are you sure you want to quit?", "Quitting", platform::MessageBoxButtons::YesNo,
                             platform::MessageBoxIcon::Question);
    if (answer != platform::MessageBoxAnswer::Yes) {
        if (theApp)
            theApp->quitting = 0;
        return;
    }
    // Outside the exit room a Yes only queues room 9004 and the loop runs on; done is set by a
    // later confirmed or forced request.
    if (roomId == ROOM_EXIT)
        done = 1;
    else
        nextRoomId = ROOM_EXIT;
}

void Game::setTitle(const char* text) {
    char title[80];
    if (text)
        std::snprintf(title, sizeof title, "%s - %.48s", productTitle, text);
    else
        std::snprintf(title, sizeof title, "%s", productTitle);
    platform::setScreenTitle(title);
}
