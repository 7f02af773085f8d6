#pragma once

#include "engine/BaseObject.h"
#include "engine/Globals.h"

#include <cstdint>

class InputEvent;
class RoomBase;
class SoundCue;

constexpr int TICKS_PER_SECOND = 60;

// Rooms by number.
constexpr int ROOM_MOVIE = 9002;
constexpr int ROOM_EXIT = 9004;
constexpr int ROOM_POKER = 9008;
constexpr int ROOM_POKER_ZARN = 9020;
constexpr int ROOM_ATM = 9022;
constexpr int ROOM_CREDITS = 9026;

// The game object: owns the current room and runs the main loop, one frame per 60 Hz tick.
class Game : public BaseObject {
public:
    Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    // Tears the last room down.
    ~Game() override;

    // The teardown of the current room; the game object's override builds the new one.
    virtual void changeRoom(int roomNumber);
    // The frame's network work, once the room has run.
    virtual void pollNetwork() {}
    // An Alt+digit sound the user played, for the other players of a network game.
    virtual void playerSoundPlayed(int) {}

    // The main loop; returns once a quit is settled.
    void run();
    int handleEvent(InputEvent& event);
    // The tick at which the current frame started: the clock of every script, cycler and mover.
    int frameTime() const { return frameTick; }
    // The live tick, read afresh.
    int clockNow() const;
    int isQuitting() const { return done; }
    // Forced, or confirmed in the exit room, it ends the loop; confirmed elsewhere it goes to the exit room.
    void requestQuit(int force);
    void setNextRoom(int roomNumber) { nextRoomId = roomNumber; }
    int currentRoomId() const { return roomId; }
    void setTitle(const char* text);

    RoomBase* currentRoom = nullptr;
    // The game's cue over the default library, and a second one that plays whatever the game-sounds
    // switch says; both owned.
    SoundCue* soundCue = nullptr;
    SoundCue* forcedSoundCue = nullptr;
    int frameTick = 0;
    int done = 0;
    int nextRoomId = -1;
    int roomId = -1;

private:
    int lastTick = 0;
};

// The room on screen, or null before the game object exists.
inline RoomBase* currentGameRoom() {
    return theGame ? theGame->currentRoom : nullptr;
}
