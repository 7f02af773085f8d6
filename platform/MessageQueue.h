#pragma once

#include "platform/Backend.h"
#include "platform/Message.h"

#include <deque>
#include <vector>

namespace platform {

// The message queue of the one thread: posted messages in order, then input, then paint.
// Input waits as the device reported it and becomes a message of the window it belongs to when it
// is taken, so a modal loop (menus, message boxes) that starts in between takes the input itself.
// Mouse moves coalesce into one with the latest position, so a reader that takes one message per
// frame never lags behind the pointer.
class MessageQueue {
public:
    void post(const Message& message);
    // Input as the device reported it (frame pixels).
    void pushInput(const RawEvent& event);
    // Takes the next message (reading the device first); false when none waits.
    bool take(Message& message);
    bool isEmpty() const { return posted.empty() && input.empty(); }
    bool hasInput() const { return !input.empty(); }
    void clear();

    // For modal loops: reads the device into the queue, and takes its input one event at a time.
    void readDevice();
    bool takeInput(RawEvent& event);
    // Input a modal loop leaves for the windows (a close request): it waits until the loop ends.
    void keepForLater(const RawEvent& event) { kept.push_back(event); }
    void restoreKept();
    // The paint of some window, when one waits.
    bool takePaint(Message& message);

private:
    // The message the input event makes, or false when the window system takes or drops it.
    bool route(const RawEvent& event, Message& message);

    std::deque<Message> posted;
    std::deque<RawEvent> input;
    std::vector<RawEvent> kept;
    std::vector<RawEvent> deviceEvents;
};

MessageQueue& messageQueue();

// The common cases of the queue.
void postMessage(const Message& message);
void postQuitMessage(int exitCode);
bool takeMessage(Message& message);
// Where the pointer is in screen coordinates (the main window's client area from 0, 0; it may be
// outside); false when unknown.
bool pointerPosition(int& x, int& y);
// Input that did not come from the device (a scripted run); read with the device's next input.
void injectInput(const RawEvent& event);

} // namespace platform
