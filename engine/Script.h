#pragma once

#include "engine/BaseObject.h"

// A state machine on the game clock: it sleeps until its wake tick (or, with none, until another
// object wakes it), then runs one state, which chooses the next state and the next wake. While it
// has a sub-script, only the sub-script runs; a script's deletion wakes the script it notifies.
class Script : public BaseObject {
public:
    explicit Script(Script* notify = nullptr);
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;
    // Deletes the sub-script, wakes the script to notify and unlinks both ways.
    ~Script() override;

    // Derived scripts call this first: it stores the state they then act on.
    virtual void run(int newState);

    // Taken on by an owner (a view, or null for a room): the next update runs state 0.
    void attach(void* newClient);
    // The per-frame step of the owner.
    void update();
    // Runs the innermost script's next state at once, wake tick or not.
    void stepNow();
    // Deletes the current sub-script; the new one runs from the next update while this one waits.
    void setSubScript(Script* script);
    void waitSeconds(int seconds);
    // 0 wakes the script at its next update; other objects wake a sleeping script so.
    void waitTicks(int ticks);
    void setState(int newState) { state_ = newState; }
    // The next step enters newState.
    void setNextState(int newState) { state_ = newState - 1; }
    int state() const { return state_; }

    Script* subScript = nullptr;
    Script* notifiedBy = nullptr;
    void* client = nullptr;
    Script* notifyOnEnd = nullptr;
    int state_ = -1;
    int wakeTick = 0;

private:
    Script* innermost();
};
