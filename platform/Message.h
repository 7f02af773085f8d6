#pragma once

#include "platform/Rect.h"

#include <cstdint>

namespace platform {

class Window;

// In the order the queue hands them out: posted first, then input, then paint.
enum class MessageKind {
    None,
    Quit,      // posted; code = exit code
    Close,     // the user asked to close the window
    Command,   // posted; code = command id
    User,      // posted by the game for its own use; code and x, y free
    MouseMove, // x, y in the window's client pixels; modifiers
    ButtonDown,
    ButtonUp,      // button, x, y, modifiers
    NavigationKey, // code = key code (KEY_*)
    Character,     // code = one byte
    SystemKey,     // Alt with a key; code = the character
    Paint,         // rect = the update region in client pixels
    // Sent straight to the window procedure by the window system (never queued):
    Move,          // x, y = the new position of the client area's top left corner on the screen
    Size,          // x, y = the new client width and height
    EnterMenuLoop, // to the main window, before a menu opens
    ExitMenuLoop,  // to the main window, after the last menu closed
    // Queued for the main window; the window system itself acts on it after the procedure:
    MenuBarButtonDown, // a press on the menu bar; x, y on the screen
};

enum : int { BUTTON_LEFT = 1, BUTTON_RIGHT = 2 };
enum : unsigned { KEYMOD_SHIFT = 1, KEYMOD_CTRL = 2, KEYMOD_ALT = 4 };
// Navigation key codes as the game knows them.
enum : int {
    KEY_PAGE_UP = 0x21,
    KEY_PAGE_DOWN = 0x22,
    KEY_END = 0x23,
    KEY_HOME = 0x24,
    KEY_LEFT = 0x25,
    KEY_UP = 0x26,
    KEY_RIGHT = 0x27,
    KEY_DOWN = 0x28,
    KEY_F1 = 0x70,
    KEY_F10 = 0x79,
};

struct Message {
    MessageKind kind = MessageKind::None;
    Window* window = nullptr; // null for the quit message
    int32_t code = 0;
    int32_t x = 0;
    int32_t y = 0;
    int button = 0;
    unsigned modifiers = 0;
    Rect rect;
};

} // namespace platform
