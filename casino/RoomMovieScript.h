#pragma once

#include "engine/Script.h"

// Finds and starts the movie, then watches it until it ends, stops or is skipped, and passes on to
// the room of the setting "Room".
class RoomMovieScript : public Script {
public:
    static constexpr int POLL_TICKS = 6;

    RoomMovieScript() = default;
    ~RoomMovieScript() override = default;

    void run(int newState) override;

private:
    void start();
    void watch();

    int startTick = 0;
};
