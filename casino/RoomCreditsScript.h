#pragma once

#include "engine/Script.h"

class PictureView;

// Raises the credits 2 pixels every tenth of a second behind their still frame, pauses half a
// minute at their last page, and starts them again from the bottom.
class RoomCreditsScript : public Script {
public:
    static constexpr int FRAME_PICTURE = 8179;
    static constexpr int CREDITS_PICTURE = 8180;
    static constexpr int CREDITS_X = 89;
    static constexpr int START_Y = 400;
    static constexpr int STEP = 2;
    static constexpr int STEP_TICKS = 6;
    static constexpr int PAUSE_Y = -2100;
    static constexpr int PAUSE_SECONDS = 30;

    RoomCreditsScript() = default;
    ~RoomCreditsScript() override = default;

    void run(int newState) override;

    int y = START_Y;
    // Owned by the room's plane.
    PictureView* still = nullptr;
    PictureView* scrolling = nullptr;

private:
    void makeViews();
    void scroll();
};
