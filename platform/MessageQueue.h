#pragma once

#include "platform/Backend.h"
#include "platform/Message.h"

#include <deque>
#include <vector>

namespace platform {

// The message queue of the one thread: posted messages in order, then input, then paint.
// Mouse moves coalesce into one message with the latest position, so a reader that takes one
// message per frame never lags behind the pointer.
class MessageQueue {
public:
    void post(const Message& message);
    // Input as the device reported it; it becomes a message of the window it belongs to.
    void pushInput(const RawEvent& event);
    // Takes the next message (reading the device first); false when none waits.
    bool take(Message& message);
    bool isEmpty() const { return posted.empty() && input.empty(); }
    void clear();

private:
    void readDevice();
    bool paintMessage(Message& message);

    std::deque<Message> posted;
    std::deque<Message> input;
    std::vector<RawEvent> deviceEvents;
};

MessageQueue& messageQueue();

// The common cases of the queue.
void postMessage(const Message& message);
void postQuitMessage(int exitCode);
bool takeMessage(Message& message);
// Where the pointer is on the virtual screen (it may be outside it); false when unknown.
bool pointerPosition(int& x, int& y);
// Input that did not come from the device (a scripted run); read with the device's next input.
void injectInput(const RawEvent& event);

} // namespace platform
