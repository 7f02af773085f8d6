#pragma once

#include "platform/Message.h"
#include "platform/Rect.h"

#include <cstdint>
#include <vector>

namespace platform {

// One window of our window system: a rectangle of the virtual screen, an update flag, an 8-bit surface
// that the screen is composed from, and the procedure that its messages are dispatched to.
// Windows stack in the order they were made; the first main window receives the close request.
class Window {
public:
    using Procedure = void (*)(Window& window, const Message& message);

    Window(Procedure procedure, void* owner, bool isMain);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void setBounds(const Rect& bounds) { bounds_ = bounds; }
    const Rect& bounds() const { return bounds_; }

    void show();
    void hide();
    bool isVisible() const { return visible_; }
    bool isMain() const { return isMain_; }

    // Asks for a paint message once the queue holds nothing else.
    void invalidate() { updatePending_ = true; }
    void validate() { updatePending_ = false; }
    bool needsPaint() const { return updatePending_; }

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
    bool updatePending_ = false;
    const uint8_t* pixels_ = nullptr;
    int surfaceWidth_ = 0;
    int surfaceHeight_ = 0;
    int surfacePitch_ = 0;
};

// The main window, or null before it exists.
Window* mainWindow();
// Windows in stacking order, bottom first.
const std::vector<Window*>& windows();

// Mouse messages go to the capturing window wherever the pointer is, until it is released.
void setCapture(Window* window);
void releaseCapture();
Window* captureWindow();

// Keys go to the active window (the main window when none was chosen).
void setActiveWindow(Window* window);
Window* activeWindow();

// Hands a message straight to its window's procedure.
void dispatchMessage(const Message& message);

} // namespace platform
