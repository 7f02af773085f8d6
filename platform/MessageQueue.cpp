#include "platform/MessageQueue.h"

#include "platform/Platform.h"
#include "platform/PlatformState.h"
#include "platform/Window.h"

namespace platform {

namespace {

// The topmost visible window under a point, or the main window.
Window* windowAt(int x, int y) {
    const std::vector<Window*>& all = windows();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->isVisible() && (*it)->bounds().contains(x, y))
            return *it;
    return mainWindow();
}

} // namespace

void MessageQueue::post(const Message& message) {
    posted.push_back(message);
}

void MessageQueue::pushInput(const RawEvent& event) {
    Message message;
    switch (event.kind) {
    case RawEventKind::CloseRequested:
        // The close button belongs to the main window; without one there is nothing to close.
        message.kind = MessageKind::Close;
        message.window = mainWindow();
        break;
    case RawEventKind::NavigationKey:
    case RawEventKind::Character:
    case RawEventKind::SystemKey:
        message.kind = event.kind == RawEventKind::NavigationKey ? MessageKind::NavigationKey
                       : event.kind == RawEventKind::Character   ? MessageKind::Character
                                                                 : MessageKind::SystemKey;
        message.window = activeWindow();
        message.code = event.code;
        break;
    case RawEventKind::MouseMove:
    case RawEventKind::ButtonDown:
    case RawEventKind::ButtonUp: {
        message.kind = event.kind == RawEventKind::MouseMove    ? MessageKind::MouseMove
                       : event.kind == RawEventKind::ButtonDown ? MessageKind::ButtonDown
                                                                : MessageKind::ButtonUp;
        Window* window = captureWindow();
        if (!window)
            window = windowAt(event.x, event.y);
        message.window = window;
        message.button = event.kind == RawEventKind::MouseMove ? 0 : event.button;
        message.modifiers = event.modifiers;
        message.x = window ? event.x - window->bounds().left : event.x;
        message.y = window ? event.y - window->bounds().top : event.y;
        break;
    }
    }
    if (!message.window)
        return;
    if (message.kind == MessageKind::MouseMove && !input.empty()) {
        Message& last = input.back();
        if (last.kind == MessageKind::MouseMove && last.window == message.window) {
            last = message;
            return;
        }
    }
    input.push_back(message);
}

void MessageQueue::readDevice() {
    PlatformState& s = state();
    deviceEvents.clear();
    if (!s.injected.empty()) {
        deviceEvents.swap(s.injected);
        s.injected.clear();
    }
    backend().pollInput(deviceEvents);
    for (const RawEvent& event : deviceEvents)
        pushInput(event);
    deviceEvents.clear();
}

bool MessageQueue::paintMessage(Message& message) {
    for (Window* window : windows()) {
        if (window->isVisible() && window->needsPaint()) {
            window->validate();
            message = Message{};
            message.kind = MessageKind::Paint;
            message.window = window;
            return true;
        }
    }
    return false;
}

bool MessageQueue::take(Message& message) {
    readDevice();
    if (!posted.empty()) {
        message = posted.front();
        posted.pop_front();
        return true;
    }
    if (!input.empty()) {
        message = input.front();
        input.pop_front();
        return true;
    }
    return paintMessage(message);
}

void MessageQueue::clear() {
    posted.clear();
    input.clear();
    deviceEvents.clear();
}

MessageQueue& messageQueue() {
    return state().queue;
}

void postMessage(const Message& message) {
    messageQueue().post(message);
}

void postQuitMessage(int exitCode) {
    Message message;
    message.kind = MessageKind::Quit;
    message.code = exitCode;
    messageQueue().post(message);
}

bool takeMessage(Message& message) {
    return messageQueue().take(message);
}

bool pointerPosition(int& x, int& y) {
    return backend().pointerPosition(x, y);
}

void injectInput(const RawEvent& event) {
    state().injected.push_back(event);
}

} // namespace platform
