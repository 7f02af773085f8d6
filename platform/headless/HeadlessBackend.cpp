#include "platform/headless/HeadlessBackend.h"

#include "platform/MessageBox.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace platform::headless {

HeadlessBackend::HeadlessBackend() {
    // A comfortable machine: enough memory, a large screen, a sound device.
    facts.physicalMemory = uint64_t{8} << 30;
    facts.screenWidth = 1920;
    facts.screenHeight = 1080;
    facts.waveDeviceCount = 1;
    facts.wave16Bit = true;
    facts.wave8Bit = true;
    facts.systemVersion = "headless";
}

uint64_t HeadlessBackend::milliseconds() {
    if (++clockReadsSinceSleep > busyWaitLimit) {
        clockReadsSinceSleep = 0;
        if (onBusyWait) {
            onBusyWait();
        } else {
            std::fprintf(stderr, "The clock was read %d times without a sleep: a busy wait.\n",
                         busyWaitLimit);
            std::abort();
        }
    }
    return now;
}

void HeadlessBackend::sleep(uint64_t ms) {
    sleeps.push_back(ms);
    now += ms;
    clockReadsSinceSleep = 0;
    if (timeLimit && now > timeLimit) {
        timeLimit = 0;
        if (onTimeLimit) {
            onTimeLimit();
        } else {
            std::fprintf(stderr, "The virtual clock ran past its limit: a loop that never ends.\n");
            std::abort();
        }
    }
}

MessageBoxAnswer HeadlessBackend::showMessageBox(const MessageBoxRequest& request) {
    if (onUnansweredBox) {
        onUnansweredBox(request);
    } else {
        std::fprintf(stderr, "Unanswered message box \"%s\": %s\n", request.caption.c_str(),
                     request.text.c_str());
        std::abort();
    }
    return cautiousAnswer(request.buttons);
}

bool HeadlessBackend::openScreen(int, int, const char* text) {
    if (!screenAvailable)
        return false;
    screenOpen = true;
    title = text ? text : "";
    return true;
}

void HeadlessBackend::present(const uint8_t* pixels, int width, int height, const Color* palette, bool) {
    ++presentedFrames;
    frameWidth = width;
    frameHeight = height;
    lastFrame.assign(pixels, pixels + static_cast<size_t>(width) * height);
    lastPalette.assign(palette, palette + 256);
    if (onPresent)
        onPresent();
}

void HeadlessBackend::pollInput(std::vector<RawEvent>& events) {
    // Stable: events due at the same time keep the order they were scheduled in.
    auto due = std::stable_partition(scheduled.begin(), scheduled.end(),
                                     [this](const Scheduled& s) { return s.at <= now; });
    for (auto it = scheduled.begin(); it != due; ++it) {
        const RawEvent& event = it->event;
        if (event.kind == RawEventKind::MouseMove || event.kind == RawEventKind::ButtonDown ||
            event.kind == RawEventKind::ButtonUp) {
            pointerKnown = true;
            pointerX = event.x;
            pointerY = event.y;
        }
        events.push_back(event);
    }
    scheduled.erase(scheduled.begin(), due);
}

bool HeadlessBackend::pointerPosition(int& x, int& y) {
    if (!pointerKnown)
        return false;
    x = pointerX;
    y = pointerY;
    return true;
}

void HeadlessBackend::scheduleInput(uint64_t atMilliseconds, const RawEvent& event) {
    scheduled.push_back({atMilliseconds, event});
}

void HeadlessBackend::mouseMove(uint64_t at, int x, int y) {
    RawEvent event;
    event.kind = RawEventKind::MouseMove;
    event.x = x;
    event.y = y;
    scheduleInput(at, event);
}

void HeadlessBackend::click(uint64_t at, int x, int y, int button) {
    RawEvent event;
    event.x = x;
    event.y = y;
    event.button = button;
    event.kind = RawEventKind::ButtonDown;
    scheduleInput(at, event);
    event.kind = RawEventKind::ButtonUp;
    scheduleInput(at, event);
}

void HeadlessBackend::closeWindow(uint64_t at) {
    RawEvent event;
    event.kind = RawEventKind::CloseRequested;
    scheduleInput(at, event);
}

HeadlessSession::HeadlessSession() {
    platform::start(backend);
}

HeadlessSession::~HeadlessSession() {
    platform::stop();
}

} // namespace platform::headless
