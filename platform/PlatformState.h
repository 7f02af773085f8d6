#pragma once

// The layer's own state, shared by its parts; the game never includes this.

#include "platform/Backend.h"
#include "platform/MessageQueue.h"

#include <deque>
#include <string>
#include <vector>

namespace platform {

class Window;

struct PlatformState {
    Backend* backend = nullptr;
    MessageQueue queue;
    std::vector<RawEvent> injected;

    std::vector<Window*> windows;
    Window* capture = nullptr;
    Window* active = nullptr;

    bool screenOpen = false;
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<uint8_t> frame;
    Color palette[256];
    bool paletteChanged = true;

    std::deque<MessageBoxAnswer> scriptedAnswers;
    std::vector<MessageBoxRequest> shownBoxes;

    std::string programFolder;
};

PlatformState& state();

} // namespace platform
