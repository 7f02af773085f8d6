#pragma once

#include "platform/Backend.h"
#include "platform/headless/HeadlessSound.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform::headless {

// The back end of the tests: a virtual clock that only a sleep (or the test) moves, scripted input
// delivered when the clock reaches it, made-up machine facts, and the presented frames kept.
class HeadlessBackend : public Backend {
public:
    static constexpr uint64_t START_MILLISECONDS = 1000;

    HeadlessBackend();

    uint64_t milliseconds() override;
    void sleep(uint64_t ms) override;
    SystemFacts systemFacts() override { return facts; }
    // Nobody answers a box that no test scripted: that is a failure of the test, with the box's text.
    MessageBoxAnswer showMessageBox(const MessageBoxRequest& request) override;
    bool openScreen(int width, int height, const char* title) override;
    void closeScreen() override { screenOpen = false; }
    void setTitle(const char* text) override { title = text ? text : ""; }
    void present(const uint8_t* pixels, int width, int height, const Color* palette,
                 bool paletteChanged) override;
    void pollInput(std::vector<RawEvent>& events) override;
    bool pointerPosition(int& x, int& y) override;
    SoundVoice* soundVoice() override { return &sound; }

    // Moves the clock without sleeping (work that takes time).
    void advance(uint64_t ms) { now += ms; }
    // Input that arrives once the clock reaches the given time (at once when that has passed).
    void scheduleInput(uint64_t atMilliseconds, const RawEvent& event);
    void mouseMove(uint64_t at, int x, int y);
    void click(uint64_t at, int x, int y, int button);
    void closeWindow(uint64_t at);

    SystemFacts facts;
    uint64_t now = START_MILLISECONDS;
    // The voice, on the virtual clock.
    HeadlessSound sound{&now};
    std::vector<uint64_t> sleeps; // every sleep, in order
    int clockReadsSinceSleep = 0;
    // A loop that reads the clock this often without ever sleeping waits busily, and never ends here.
    int busyWaitLimit = 100000;

    // Virtual time that runs past this point means a loop that never ends; 0 for no limit.
    uint64_t timeLimit = START_MILLISECONDS + 48ull * 3600 * 1000;
    std::function<void()> onTimeLimit;

    bool screenAvailable = true; // false: the screen cannot be opened
    bool screenOpen = false;
    std::string title;
    int presentedFrames = 0;
    std::vector<uint8_t> lastFrame;
    int frameWidth = 0;
    int frameHeight = 0;
    std::vector<Color> lastPalette;

    bool pointerKnown = false;
    int pointerX = 0;
    int pointerY = 0;

    // Called with the box nobody answered; by default it prints the box and aborts.
    std::function<void(const MessageBoxRequest&)> onUnansweredBox;
    std::function<void()> onBusyWait;
    // Called after each frame is presented (a test looks at the frames of one room).
    std::function<void()> onPresent;

private:
    struct Scheduled {
        uint64_t at;
        RawEvent event;
    };
    std::vector<Scheduled> scheduled;
};

// A test's platform for its lifetime: starts the layer on a fresh headless back end, and stops it.
class HeadlessSession {
public:
    HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;
    ~HeadlessSession();

    HeadlessBackend backend;
};

} // namespace platform::headless
