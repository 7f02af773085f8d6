#pragma once

#include "engine/Script.h"

// The text cursor's blinking: half a second shown, half a second hidden. Its client is the
// cursor's view.
class CursorBlinkScript : public Script {
public:
    ~CursorBlinkScript() override = default;
    void run(int newState) override;

    static constexpr int BLINK_TICKS = 30;
};
