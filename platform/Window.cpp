/*
 * Keeps the list of live windows and routes messages to them. Windows enter and leave the shared
 * platform state in their constructor and destructor, and the order of that list is the stacking
 * order used for hit tests and raising. Capture, activation and the command handler live in the
 * same state as plain pointers.
 */
#include "platform/Window.h"

#include "platform/Menu.h"
#include "platform/PlatformState.h"

#include <algorithm>

namespace platform {

Window::Window(Procedure procedure, void* owner, bool isMain)
    : procedure(procedure), owner(owner), isMain_(isMain) {
    PlatformState& s = state();
    s.windows.push_back(this);
    // The window must already be in the list, since mainWindow() searches it; a second main window
    // does not set the menu bar again.
    if (isMain && mainWindow() == this && s.classMenu)
        setMenuBar(s.classMenu);
}

Window::~Window() {
    PlatformState& s = state();
    // Asked before the erase, after which this window can no longer be found. The pointers cleared
    // below would otherwise dangle in the shared state.
    const bool wasMain = mainWindow() == this;
    s.windows.erase(std::remove(s.windows.begin(), s.windows.end(), this), s.windows.end());
    if (s.capture == this)
        s.capture = nullptr;
    if (s.active == this)
        s.active = nullptr;
    if (s.dragging == this)
        s.dragging = nullptr;
    if (wasMain && !mainWindow())
        removeMenuBar();
}

void Window::setBounds(const Rect& bounds) {
    bounds_ = bounds;
}

void Window::show() {
    visible_ = true;
    invalidate();
}

void Window::hide() {
    visible_ = false;
}

void Window::raise() {
    std::vector<Window*>& all = state().windows;
    auto it = std::find(all.begin(), all.end(), this);
    if (it == all.end() || isMain_)
        return;
    // The end of the list is the top, which is why windowAt() searches backwards.
    all.erase(it);
    all.push_back(this);
}

void Window::invalidate() {
    wholePending_ = true;
}

void Window::invalidate(const Rect& rect) {
    // Clipped to the size at the time of the call and merged into one rectangle, whereas the
    // whole-area flag is resolved only when the rectangle is asked for.
    update_ = unite(update_, intersect(rect, {0, 0, bounds_.width(), bounds_.height()}));
}

Rect Window::updateRect() const {
    return wholePending_ ? Rect{0, 0, bounds_.width(), bounds_.height()} : update_;
}

HitTest Window::hitTest(int x, int y) {
    return hitTest_ ? hitTest_(*this, x, y) : HitTest::Client;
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

Window* windowAt(int x, int y) {
    const std::vector<Window*>& all = windows();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->isVisible() && (*it)->bounds().contains(x, y))
            return *it;
    return nullptr;
}

void setCapture(Window* window) {
    state().capture = window;
}

void releaseCapture() {
    state().capture = nullptr;
}

void setActiveWindow(Window* window) {
    state().active = window;
    // The active window comes to the top, as a pop-up that takes the keys should.
    if (window)
        window->raise();
}

Window* activeWindow() {
    Window* active = state().active;
    // Clearing the active window, or destroying it, hands the keys back to the main window.
    return active ? active : mainWindow();
}

void sendMessage(Window& window, const Message& message) {
    if (window.procedure)
        window.procedure(window, message);
}

void setCommandHandler(CommandHandler handler) {
    state().commandHandler = handler;
}

} // namespace platform

namespace platform {

void dispatchMessage(const Message& message) {
    Window* window = message.window;
    if (!window)
        return;
    PlatformState& s = state();
    // With a handler installed a command skips both the window's procedure and the menu's default
    // action.
    if (message.kind == MessageKind::Command && s.commandHandler) {
        s.commandHandler(window, message.code);
        return;
    }
    sendMessage(*window, message);
    // The procedure may have deleted the window: from here on only the message is looked at.
    menuDefaultAction(message);
}

} // namespace platform
