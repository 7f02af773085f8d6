#include "platform/Window.h"

#include "platform/PlatformState.h"

#include <algorithm>

namespace platform {

Window::Window(Procedure procedure, void* owner, bool isMain)
    : procedure(procedure), owner(owner), isMain_(isMain) {
    state().windows.push_back(this);
}

Window::~Window() {
    PlatformState& s = state();
    s.windows.erase(std::remove(s.windows.begin(), s.windows.end(), this), s.windows.end());
    if (s.capture == this)
        s.capture = nullptr;
    if (s.active == this)
        s.active = nullptr;
}

void Window::show() {
    visible_ = true;
    invalidate();
}

void Window::hide() {
    visible_ = false;
}

void Window::setSurface(const uint8_t* pixels, int width, int height, int pitch) {
    pixels_ = pixels;
    surfaceWidth_ = width;
    surfaceHeight_ = height;
    surfacePitch_ = pitch;
}

Window* mainWindow() {
    for (Window* window : state().windows)
        if (window->isMain())
            return window;
    return nullptr;
}

const std::vector<Window*>& windows() {
    return state().windows;
}

void setCapture(Window* window) {
    state().capture = window;
}

void releaseCapture() {
    state().capture = nullptr;
}

Window* captureWindow() {
    return state().capture;
}

void setActiveWindow(Window* window) {
    state().active = window;
}

Window* activeWindow() {
    Window* active = state().active;
    return active ? active : mainWindow();
}

void dispatchMessage(const Message& message) {
    Window* window = message.window;
    if (!window || !window->procedure)
        return;
    window->procedure(*window, message);
}

} // namespace platform
