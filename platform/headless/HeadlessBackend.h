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
    uint32_t randomSeed() override { return seed; }
    SystemFacts systemFacts() override { return facts; }
    // Nobody answers a box that no test scripted: that is a failure of the test, with the box's text.
    MessageBoxAnswer showMessageBox(const MessageBoxRequest& request) override;
    bool openScreen(int width, int height, const char* title) override;
    void closeScreen() override { screenOpen = false; }
    void setTitle(const char* text) override { title = text ? text : ""; }
    void present(const uint32_t* pixels, int width, int height, const Rect& changed) override;
    bool wantsFrames() override { return keepFrames; }
    void setFullScreen(bool on) override { fullScreen = on; }
    void setCursor(CursorShape shape) override { cursors.push_back(shape); }
    void pollInput(std::vector<RawEvent>& events) override;
    bool pointerPosition(int& x, int& y) override;
    // Every scripted event and call has come.
    bool inputExhausted() override { return scheduled.empty() && calls.empty(); }
    SoundVoice* soundVoice() override { return &sound; }
    bool hasMovieDevice() override { return movieDevice; }

    // Moves the clock without sleeping (work that takes time).
    void advance(uint64_t ms) { now += ms; }
    // Input that arrives once the clock reaches the given time (at once when that has passed).
    void scheduleInput(uint64_t atMilliseconds, const RawEvent& event);
    // Mouse positions in frame pixels (the menu bar, when there is one, is at the top of the frame).
    void mouseMove(uint64_t at, int x, int y);
    void click(uint64_t at, int x, int y, int button);
    void buttonDown(uint64_t at, int x, int y, int button = 1);
    void buttonUp(uint64_t at, int x, int y, int button = 1);
    void closeWindow(uint64_t at);
    // A typed character (Enter 13, Esc 27), a navigation or function key (KEY_*), Alt with a key.
    void character(uint64_t at, int code);
    void navigationKey(uint64_t at, int code);
    void systemKey(uint64_t at, int code);
    // The wheel turned by lines (down positive) with the pointer at x, y.
    void wheel(uint64_t at, int x, int y, int lines);
    // Runs a test's own code once the clock reaches the time, as input is read (for example to look
    // at a frame while a modal box is up).
    void scheduleCall(uint64_t at, std::function<void()> call);
    // Chooses a menu item with the mouse as a player would, from the time on: a click on the menu
    // bar, the pointer over each sub-menu on the way (10 ms apart), a click on the item. A command
    // no item has is reported on stderr and nothing is clicked.
    void chooseMenuCommand(uint64_t at, int command);

    // Writes the last presented frame (in colour, menu bar included) as a PNG; false on failure.
    bool saveFramePng(const std::string& path) const;
    // The last presented frame's pixel (0xRRGGBB) in frame pixels.
    uint32_t framePixel(int x, int y) const;

    SystemFacts facts;
    uint64_t now = START_MILLISECONDS;
    // What every random pool is seeded with: the same deals and draws in every run.
    uint32_t seed = 1;
    // The voice, on the virtual clock.
    HeadlessSound sound{&now};
    bool movieDevice = true;      // false: a machine that cannot show movies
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
    // Off, nothing is composed or presented: the game runs as before, unseen and faster.
    bool keepFrames = true;
    // The windows as the game drew them (the main window's client area, palette indices).
    std::vector<uint8_t> lastFrame;
    int frameWidth = 0;
    int frameHeight = 0;
    std::vector<Color> lastPalette;
    // The whole frame as a player sees it.
    std::vector<uint32_t> image;
    int imageWidth = 0;
    int imageHeight = 0;
    Rect lastChanged;
    bool fullScreen = false;
    std::vector<CursorShape> cursors; // every cursor set, in order

    bool pointerKnown = false;
    int pointerX = 0;
    int pointerY = 0;

    // Called with the box nobody answered; by default it prints the box and aborts.
    std::function<void(const MessageBoxRequest&)> onUnansweredBox;
    std::function<void()> onBusyWait;
    // Called after each frame is presented (a test looks at the frames of one room).
    std::function<void()> onPresent;

private:
    void scheduleEvent(uint64_t at, RawEventKind kind, int x, int y, int button, int code);
    void pointAtOpenItem(uint64_t at, const std::vector<int>& path, size_t depth);

    struct Scheduled {
        uint64_t at;
        RawEvent event;
    };
    std::vector<Scheduled> scheduled;
    struct Call {
        uint64_t at;
        std::function<void()> call;
    };
    std::vector<Call> calls;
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
