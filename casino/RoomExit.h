#pragma once

#include "engine/RoomBase.h"

// The last room: ten seconds of the closing screen (a click or a key cuts them short), then the
// program ends.
class RoomExit : public RoomBase {
public:
    static constexpr int WAIT_SECONDS = 10;

    ~RoomExit() override = default;

    int handleEvent(InputEvent& event) override;
    void update() override;

private:
    int started = 0;
    int endTick = 0;
    int cutShort = 0;
};
