/*
 * Turns raw device events into window messages and hands them out one at a time: posted messages
 * first, then input, then paint. A call to take() polls the device, which also moves the movie on,
 * and then routes waiting events until one makes a message. Routing leans on the capture, drag and
 * active window kept in PlatformState. The free functions work on the one queue in that state, and
 * pumpModalLoop drains the same queue for a box or menu but leaves the posted messages where they
 * are.
 */
#include "platform/MessageQueue.h"

#include "platform/Clock.h"
#include "platform/HelpWindow.h"
#include "platform/Movie.h"
#include "platform/Platform.h"
#include "platform/PlatformState.h"
#include "platform/Screen.h"
#include "platform/Window.h"

#include <algorithm>

namespace platform {

namespace {

// The pause that ends each modal round, so that waiting for an answer doesn't keep the processor
// busy.
constexpr uint64_t MODAL_ROUND_MILLISECONDS = 10;

// Whatever is neither a move nor a press counts as a release, so route() must have dealt with
// keys, wheel and close requests before it calls this.
MessageKind mouseKind(RawEventKind kind) {
    return kind == RawEventKind::MouseMove    ? MessageKind::MouseMove
           : kind == RawEventKind::ButtonDown ? MessageKind::ButtonDown
                                              : MessageKind::ButtonUp;
}

// The window system moves a pop-up that is dragged by its caption band; the window hears of it.
void dragTo(Window& window, int x, int y) {
    PlatformState& s = state();
    // The point that was grabbed stays on the screen, so the band can always be grabbed again.
    x = std::clamp(x, 0, std::max(s.imageWidth, 1) - 1);
    // The upper limit goes down to the menu band, which lies at negative y: a band of 20 and a
    // height of 480 allow -20 to 479. The max() keeps the limits in order, as std::clamp requires,
    // while the size is still zero.
    y = std::clamp(y, -menuBand(), std::max(s.screenHeight, 1) - 1);
    // A window grabbed at 30, 5 inside itself with the pointer now at 200, 100 goes to 170, 95.
    window.moveTo(x - s.grabX, y - s.grabY);
    Message moved;
    moved.kind = MessageKind::Move;
    moved.window = &window;
    moved.x = window.bounds().left;
    moved.y = window.bounds().top;
    sendMessage(window, moved);
    presentScreen();
}

} // namespace

void MessageQueue::post(const Message& message) {
    posted.push_back(message);
}

void MessageQueue::pushInput(const RawEvent& event) {
    // Only the newest entry is replaced, so a move never jumps over a press: moves to 10 and 12, a
    // press and a move to 15 leave 12, the press and 15.
    if (event.kind == RawEventKind::MouseMove && !input.empty() &&
        input.back().kind == RawEventKind::MouseMove) {
        input.back() = event;
        return;
    }
    input.push_back(event);
}

// The order of claims matters: help window, close and keys, a running drag, the capture, and last
// the window under the pointer. On false the message may be half filled and must not be used.
bool MessageQueue::route(const RawEvent& event, Message& message) {
    PlatformState& s = state();
    message = Message{};
    // The help window lies over every window: it takes its share of the input first.
    if (helpWindowInput(event) || event.kind == RawEventKind::Wheel)
        return false;
    switch (event.kind) {
    case RawEventKind::CloseRequested:
        // The close button belongs to the main window; without one there is nothing to close.
        message.kind = MessageKind::Close;
        message.window = mainWindow();
        return message.window != nullptr;
    case RawEventKind::NavigationKey:
    case RawEventKind::Character:
    case RawEventKind::SystemKey:
        message.kind = event.kind == RawEventKind::NavigationKey ? MessageKind::NavigationKey
                       : event.kind == RawEventKind::Character   ? MessageKind::Character
                                                                 : MessageKind::SystemKey;
        message.window = activeWindow();
        message.code = event.code;
        return message.window != nullptr;
    default:
        break;
    }

    const int x = event.x;
    // From frame pixels to screen coordinates: under a band of 20, frame row 5 becomes -15.
    const int y = event.y - menuBand();
    // A drag swallows all mouse input until a button is released, so no window sees the presses
    // and moves in between.
    if (s.dragging) {
        if (event.kind == RawEventKind::ButtonUp)
            s.dragging = nullptr;
        else
            dragTo(*s.dragging, x, y);
        return false;
    }
    Window* window = s.capture;
    // With a capture the hit test and the menu bar are skipped: the capturing window hears the
    // mouse even outside its bounds.
    if (!window) {
        window = windowAt(x, y);
        const bool onBar = s.menuBar && y >= -menuBand() && y < menuBarHeight() - menuBand();
        if (onBar && (!window || window->isMain())) {
            // The menu bar is no window's client area: only a press there means something.
            // The main window's hit test speaks for its menu bar too (a modal panel refuses it).
            Window* main = mainWindow();
            if (event.kind != RawEventKind::ButtonDown || event.button != BUTTON_LEFT || !main ||
                main->hitTest(x, y) == HitTest::Refuse)
                return false;
            message.kind = MessageKind::MenuBarButtonDown;
            message.window = mainWindow();
            message.x = x;
            message.y = y;
            return true;
        }
        if (!window)
            window = mainWindow();
        if (!window)
            return false;
        // Hit tests take positions relative to the window's own corner.
        const HitTest hit = window->hitTest(x - window->bounds().left, y - window->bounds().top);
        if (hit == HitTest::Refuse)
            return false;
        if (hit == HitTest::Caption) {
            if (event.kind == RawEventKind::ButtonDown && event.button == BUTTON_LEFT) {
                s.dragging = window;
                s.grabX = x - window->bounds().left;
                s.grabY = y - window->bounds().top;
            }
            return false;
        }
    }
    message.kind = mouseKind(event.kind);
    message.window = window;
    message.button = event.kind == RawEventKind::MouseMove ? 0 : event.button;
    message.modifiers = event.modifiers;
    // Client pixels as 16-bit words, as the game's window procedures read them.
    message.x = static_cast<uint16_t>(x - window->bounds().left);
    // A pointer 3 pixels above a capturing window arrives as 65533; a reader that needs the sign
    // must cast back to int16_t.
    message.y = static_cast<uint16_t>(y - window->bounds().top);
    if (event.kind == RawEventKind::ButtonDown && window->isMain())
        s.active = window;
    if (window->hasCursor() && window->windowCursor() != s.cursor)
        setCursor(window->windowCursor());
    return true;
}

// Injected events enter the list before the device is polled. The movie is served even when no
// event came, since this call is what drives it.
void MessageQueue::readDevice() {
    PlatformState& s = state();
    deviceEvents.clear();
    if (!s.injected.empty()) {
        deviceEvents.swap(s.injected);
        s.injected.clear();
    }
    backend().pollInput(deviceEvents);
    // The movie runs on the clock, not on the game's polls of it.
    serviceMovie();
    for (const RawEvent& event : deviceEvents)
        pushInput(event);
    deviceEvents.clear();
}

bool MessageQueue::takeInput(RawEvent& event) {
    if (input.empty())
        return false;
    event = input.front();
    input.pop_front();
    return true;
}

// Kept events go in front of the input still waiting, in the order they were kept.
void MessageQueue::restoreKept() {
    input.insert(input.begin(), kept.begin(), kept.end());
    kept.clear();
}

bool MessageQueue::takePaint(Message& message) {
    for (Window* window : windows()) {
        if (window->isVisible() && window->needsPaint()) {
            message = Message{};
            message.kind = MessageKind::Paint;
            message.window = window;
            // The rectangle is read before validate() marks the window as painted. Each paint is
            // handed out once, so whoever takes it has to deliver it.
            message.rect = window->updateRect();
            window->validate();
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
    RawEvent event;
    // Events that make no message are skipped here, so dropped input doesn't hold back a waiting
    // paint.
    while (takeInput(event))
        if (route(event, message))
            return true;
    return takePaint(message);
}

void MessageQueue::clear() {
    posted.clear();
    input.clear();
    kept.clear();
    deviceEvents.clear();
}

// One round of a modal loop; false tells the caller to stop. When the handler ends the loop, the
// events after that one stay queued for the windows.
bool pumpModalLoop(ModalInput handle) {
    MessageQueue& queue = messageQueue();
    queue.readDevice();
    bool goesOn = true;
    RawEvent event;
    while (goesOn && queue.takeInput(event)) {
        if (event.kind == RawEventKind::CloseRequested)
            queue.keepForLater(event);
        else
            goesOn = handle(event);
    }
    Message paint;
    // Paints are sent even in the last round, before the result is looked at.
    while (queue.takePaint(paint))
        sendMessage(*paint.window, paint);
    presentScreen();
    if (!goesOn)
        return false;
    // Without this a scripted run whose input is used up would wait forever for an answer.
    if (backend().inputExhausted() && !queue.hasInput())
        return false;
    platform::sleep(MODAL_ROUND_MILLISECONDS);
    return true;
}

MessageQueue& messageQueue() {
    return state().queue;
}

void postMessage(const Message& message) {
    messageQueue().post(message);
}

// Quit queues behind messages posted earlier, so those are still taken first.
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
    if (!backend().pointerPosition(x, y))
        return false;
    y -= menuBand();
    return true;
}

// Positions are in frame pixels like the device's own, because route() takes the menu band off
// later.
void injectInput(const RawEvent& event) {
    state().injected.push_back(event);
}

} // namespace platform
