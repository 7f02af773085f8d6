#pragma once

#include "engine/RoomBase.h"

// The room for a number whose own room is not built yet: its background only (black without one),
// taking no input.
class RoomEmpty : public RoomBase {
public:
    explicit RoomEmpty(int background = 0) { setBackground(background); }
    ~RoomEmpty() override = default;
};
