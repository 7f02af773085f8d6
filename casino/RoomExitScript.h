#pragma once

#include "engine/Script.h"

// Ten seconds of the closing picture, or less when the player clicks or presses a key, then the end.
class RoomExitScript : public Script {
public:
    static constexpr int WAIT_SECONDS = 10;

    RoomExitScript() = default;
    ~RoomExitScript() override = default;

    void run(int newState) override;
    // A click or a key: the wait ends on the next frame, or is never begun.
    void cutShort();

    int cut = 0;
};
