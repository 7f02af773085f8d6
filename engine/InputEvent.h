#pragma once

#include "engine/BaseObject.h"

#include <cstdint>

class Plane;

enum : int { EVENT_MOUSE_DOWN = 0, EVENT_MOUSE_UP = 1, EVENT_MOUSE_MOVE = 2, EVENT_KEY = 3 };
// Character codes a key event carries that the engine's controls act on.
enum : int { KEY_BACKSPACE = 8, KEY_ENTER = 13, KEY_ESCAPE = 27, KEY_SPACE = 32 };
enum : int { MOD_SHIFT = 1, MOD_CTRL = 2, MOD_ALT = 4, MOD_LEFT_BUTTON = 8, MOD_RIGHT_BUTTON = 16 };

// One mouse or key event, built by a window procedure and offered to the current room.
class InputEvent : public BaseObject {
public:
    ~InputEvent() override = default;

    int handled = 0;
    int x = 0;
    int y = 0;
    uint8_t key = 0;
    int type = EVENT_MOUSE_MOVE;
    int modifiers = 0;
    Plane* target = nullptr;
};
