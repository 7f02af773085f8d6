#pragma once

#include "engine/CountedObject.h"

// A source of game ticks.
class Clock : public CountedObject {
public:
    ~Clock() override = default;
    virtual int now() = 0;
};
