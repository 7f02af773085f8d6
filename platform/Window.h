#pragma once

#include "platform/Cursor.h"
#include "platform/Message.h"
#include "platform/Rect.h"

#include <cstdint>
#include <vector>

namespace platform {

// What a point of a window means to the mouse, as the window's hit test tells the window system.
enum class HitTest {
    Client,  // the window receives the mouse there
    Caption, // the window system drags the window by it; the window receives nothing
    Refuse,  // the window refuses the mouse there (a modal window elsewhere): the input is dropped
};

// One window of our window system: a rectangle of the screen, an update region, an 8-bit surface
// that the screen is composed from, and the procedure its messages are dispatched to.
// Screen coordinates: the main window's client area starts at (0, 0); the menu bar lies above it.
// Windows stack in the order they were made (pop-ups over the main window) until raise() lifts one;
// the main window receives the close request and the menu commands.
class Window {
public:
    using Procedure = void (*)(Window& window, const Message& message);
    // x and y in client pixels; called for every mouse message the window would receive, except
    // while the window has captured the mouse. The main window's is asked for its menu bar too
    // (y < 0): Refuse there keeps the menus shut.
    using HitTestProcedure = HitTest (*)(Window& window, int x, int y);

    Window(Procedure procedure, void* owner, bool isMain);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // The client area on the screen.
    void setBounds(const Rect& bounds);
    const Rect& bounds() const { return bounds_; }
    // Keeps the size.
    void moveTo(int x, int y) { setBounds(bounds_.movedBy(x - bounds_.left, y - bounds_.top)); }

    void show();
    void hide();
    bool isVisible() const { return visible_; }
    bool isMain() const { return isMain_; }
    // Puts the window on top of the others (the main window stays below every pop-up).
    void raise();

    // Adds a rectangle (client pixels) to the update region; a paint message follows once the queue
    // holds nothing else. Without a rectangle the whole client area.
    void invalidate();
    void invalidate(const Rect& rect);
    void validate() {
        update_ = {};
        wholePending_ = false;
    }
    bool needsPaint() const { return wholePending_ || !update_.isEmpty(); }
    // The union of every rectangle invalidated since the last paint, clipped to the client area.
    Rect updateRect() const;

    void setHitTest(HitTestProcedure test) { hitTest_ = test; }
    HitTest hitTest(int x, int y);

    // The cursor shown while the pointer moves over the window; none keeps whatever is shown.
    void setCursor(CursorShape shape) {
        cursor_ = shape;
        hasCursor_ = true;
    }
    bool hasCursor() const { return hasCursor_; }
    CursorShape windowCursor() const { return cursor_; }

    // The window's back buffer, one palette index per pixel, rows top-down; not owned.
    void setSurface(const uint8_t* pixels, int width, int height, int pitch);
    const uint8_t* surface() const { return pixels_; }
    int surfaceWidth() const { return surfaceWidth_; }
    int surfaceHeight() const { return surfaceHeight_; }
    int surfacePitch() const { return surfacePitch_; }

    Procedure procedure;
    void* owner; // the game's object behind the window

private:
    Rect bounds_;
    bool visible_ = false;
    bool isMain_;
    Rect update_;
    bool wholePending_ = false; // the whole client area, whatever size it has by the paint
    HitTestProcedure hitTest_ = nullptr;
    CursorShape cursor_ = CursorShape::Arrow;
    bool hasCursor_ = false;
    const uint8_t* pixels_ = nullptr;
    int surfaceWidth_ = 0;
    int surfaceHeight_ = 0;
    int surfacePitch_ = 0;
};

// The main window, or null before it exists.
Window* mainWindow();
// Windows in stacking order, bottom first.
const std::vector<Window*>& windows();
// The topmost visible window whose client area holds the screen point, or null.
Window* windowAt(int x, int y);

// Mouse messages go to the capturing window wherever the pointer is, until it is released; their
// coordinates are client pixels as 16-bit unsigned words (a drag left of the window gives x near 65535).
void setCapture(Window* window);
void releaseCapture();

// Keys go to the active window (the main window when none was chosen); an activated pop-up comes to
// the top. Clicks do not activate a pop-up; the game activates its own (a modal panel when it shows).
void setActiveWindow(Window* window);
Window* activeWindow();

// Hands a message to its window's procedure, then does what the window system does with it by
// itself: a press on the menu bar, F10 and Alt with a letter open the menus; a menu command goes to
// the command handler when one is installed (setCommandHandler), else to the procedure.
void dispatchMessage(const Message& message);
// Straight to the procedure, nothing else.
void sendMessage(Window& window, const Message& message);

// Where the program's menu commands go (menus and the game's buttons post them to the main window).
using CommandHandler = void (*)(Window* window, int command);
void setCommandHandler(CommandHandler handler);

} // namespace platform
