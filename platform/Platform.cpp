/*
 * Keeps the layer's single shared state and routes clock, sleep, seed and machine queries to
 * whichever back end is installed. The choice is made again on each call, so these work before
 * start() and after stop() through a built-in fallback. start() runs stop() first, so a second
 * start() inherits no windows, messages or scripted answers from the first.
 */
#include "platform/Platform.h"

#include "platform/MessageBox.h"
#include "platform/Movie.h"
#include "platform/PlatformState.h"
#include "platform/Screen.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

namespace platform {

namespace {

// Serves a program or test that installed no back end: the real clock, no screen, boxes on stderr.
class FallbackBackend : public Backend {
public:
    uint64_t milliseconds() override {
        using namespace std::chrono;
        // Counts from the object's creation on a clock that never steps back: 250 ms later it
        // gives 1250, and it is never below 1000.
        return 1000 + static_cast<uint64_t>(
                          duration_cast<std::chrono::milliseconds>(steady_clock::now() - origin).count());
    }
    void sleep(uint64_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    uint32_t randomSeed() override { return static_cast<uint32_t>(std::time(nullptr)); }
    SystemFacts systemFacts() override { return {}; }
    MessageBoxAnswer showMessageBox(const MessageBoxRequest& request) override {
        std::fprintf(stderr, "%s: %s\n", request.caption.c_str(), request.text.c_str());
        return cautiousAnswer(request.buttons);
    }
    // The refusal leaves screenOpen false, so presentScreen() returns early for a program without
    // a back end.
    bool openScreen(int, int, const char*) override { return false; }
    void closeScreen() override {}
    void setTitle(const char*) override {}
    void present(const uint32_t*, int, int, const Rect&) override {}
    void pollInput(std::vector<RawEvent>&) override {}
    bool pointerPosition(int&, int&) override { return false; }

private:
    std::chrono::steady_clock::time_point origin = std::chrono::steady_clock::now();
};

FallbackBackend& fallback() {
    static FallbackBackend backend;
    return backend;
}

} // namespace

// Built on first use, so code running during static initialisation can already call it.
PlatformState& state() {
    static PlatformState s;
    return s;
}

void start(Backend& backend) {
    stop();
    state().backend = &backend;
    // stop() leaves the program folder alone; only a new start forgets it.
    state().programFolder.clear();
}

void stop() {
    PlatformState& s = state();
    closeMovie();
    // This must come before the back end pointer is cleared below, because closeScreen() tells the
    // current back end to close.
    if (s.screenOpen)
        closeScreen();
    s.queue.clear();
    s.injected.clear();
    // The list holds plain pointers: clearing it forgets the windows but destroys none of them.
    s.windows.clear();
    s.capture = nullptr;
    s.active = nullptr;
    s.dragging = nullptr;
    s.commandHandler = nullptr;
    s.frame.clear();
    s.image.clear();
    s.shownImage.clear();
    s.imageWidth = 0;
    s.imageHeight = 0;
    s.fullScreen = false;
    s.cursor = CursorShape::Arrow;
    s.menuResources.clear();
    s.classMenu = 0;
    s.menuBar.reset();
    s.inMenuLoop = false;
    s.messageBox = nullptr;
    s.helpViewer = HelpViewer();
    s.helpHasKeys = false;
    s.helpPressed = -1;
    s.helpPressedInside = false;
    s.helpPageWidth = 0;
    for (Color& c : s.palette)
        c = Color{};
    s.paletteChanged = true;
    s.scriptedAnswers.clear();
    s.autoAnswer = nullptr;
    s.shownBoxes.clear();
    s.backend = nullptr;
}

Backend& backend() {
    Backend* b = state().backend;
    return b ? *b : fallback();
}

SystemFacts systemFacts() {
    return backend().systemFacts();
}

uint64_t milliseconds() {
    return backend().milliseconds();
}

void sleep(uint64_t ms) {
    backend().sleep(ms);
}

uint32_t randomSeed() {
    return backend().randomSeed();
}

} // namespace platform
