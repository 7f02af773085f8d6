#pragma once

#include "engine/Script.h"
#include "tableroom/RoomCasino.h"

#include <cstdint>

class PokerZARN;
class TextLabel;

// Room 9020, where network play begins: it makes the network game when there is none, shows
// "Waiting for Network game..." while the players gather, takes the stake from the "Money" game
// option, starts the session and goes on to the table; a failed connection goes to the table offline.
class RoomPokerZarn : public RoomCasino {
public:
    static constexpr int ROOM_NUMBER = 9020;
    static constexpr int BACKGROUND_BASE = 3100;

    // The scheme is clamped to 0..3 as the table's is.
    explicit RoomPokerZarn(int16_t scheme);
    ~RoomPokerZarn() override;

    void init() override;

    PokerZARN* netGame = nullptr;
    TextLabel* statusLabel = nullptr;
};

class RoomPokerZarnScript : public Script {
public:
    enum State : int { ZARN_SETUP = 0, ZARN_WAITING = 1, START_POKER = 2, QUIT_ZARN = 3 };

    explicit RoomPokerZarnScript(RoomPokerZarn& room) : room(room) {}
    void run(int newState) override;

    // The stake of a "Money" option's text: 3, 4 and 5 are 25000, 50000 and 100000; else 5000.
    static int32_t stakeOfOption(const char* text);

private:
    void commonSetup();
    RoomPokerZarn& room;
};

// The waiting room on screen, null otherwise.
extern RoomPokerZarn* currentZarnRoom;
