#pragma once

#include "engine/BaseObject.h"

class MovableView;
class Script;

// Glides a view to a target point in steps of about 25 pixels, one every stepInterval ticks of
// the view, then wakes the script to cue.
class ViewMover : public BaseObject {
public:
    explicit ViewMover(Script* cue = nullptr);
    ~ViewMover() override = default;

    virtual void doit();
    // Ends the move at once, on the target.
    virtual void finish();
    virtual void start(MovableView* movedView);
    void setTarget(int x, int y) {
        targetX = x;
        targetY = y;
    }

    MovableView* view = nullptr;
    Script* scriptToCue = nullptr;
    int active = 0;
    int targetX = 0;
    int targetY = 0;
    float posX = 0;
    float posY = 0;
    float stepX = 0;
    float stepY = 0;
    int lastStepTick = 0;
};
