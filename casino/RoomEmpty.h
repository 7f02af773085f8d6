#pragma once

#include "engine/RoomBase.h"

// The room for a number whose own room is not built yet: a black screen that takes no input.
class RoomEmpty : public RoomBase {
public:
    ~RoomEmpty() override = default;
};
