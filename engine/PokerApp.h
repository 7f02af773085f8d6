#pragma once

#include "engine/Application.h"

#include <climits>

// The poker program's application: its idle step takes one window message a frame and paces the frame.
class PokerApp : public Application {
public:
    explicit PokerApp(GameFactory makeGame) : Application(makeGame) {}
    ~PokerApp() override = default;

    void idle() override;
    // The last step of every frame: a frame takes at least 10 ms, and the next waits for its tick.
    void paceFrame(uint64_t nextTickStart);

private:
    // Where the pointer was last reported outside the play area.
    int reportedPointerX = INT_MIN;
    int reportedPointerY = INT_MIN;
};
