#pragma once

#include "engine/BaseObject.h"

class InputEvent;

// One screen of the game, built by number by the game object. The background plane, the script and
// the child planes join it with the window system; until then a room only updates and takes input.
class RoomBase : public BaseObject {
public:
    // Each room measures its own peak memory.
    RoomBase();
    ~RoomBase() override;

    virtual void init() {}
    virtual int handleEvent(InputEvent& event);
    // The per-frame step.
    virtual void update() {}
};
