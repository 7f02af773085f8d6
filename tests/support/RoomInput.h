#pragma once

// Input offered to a room as a window procedure offers it: answers whether the event was taken.

#include "engine/InputEvent.h"
#include "engine/Plane.h"
#include "engine/RoomBase.h"

#include <cstdint>

inline int sendMouse(RoomBase& room, Plane* target, int type, int x, int y, int modifiers) {
    InputEvent event;
    event.type = type;
    event.x = x;
    event.y = y;
    event.modifiers = modifiers;
    event.target = target ? target : room.plane;
    return room.handleEvent(event);
}

inline int sendKey(RoomBase& room, Plane* target, int key) {
    InputEvent event;
    event.type = EVENT_KEY;
    event.key = uint8_t(key);
    event.target = target ? target : room.plane;
    return room.handleEvent(event);
}
