/*
 * Simulates a machine for tests: time is a plain number, and scripted input and callbacks wait in
 * two lists until a poll finds them due. Sleeping moves the clock, polling then releases whatever
 * has been reached, and presenting copies the frame for later inspection. Situations that would
 * hang a run, such as endless waiting or an unanswered box, go to a hook if the test set one and
 * otherwise abort. Menu choices are built from the same pieces, as a chain of callbacks that
 * schedule mouse input.
 */
#include "platform/headless/HeadlessBackend.h"

#include "platform/Menu.h"
#include "platform/MessageBox.h"
#include "platform/Platform.h"
#include "platform/Screen.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace platform::headless {

// The memory size is 8 << 30 bytes, or 8 GiB, shifted in 64 bits because the result does not fit a
// 32-bit int.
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
    // With the limit at 100000, the 100001st read since the last sleep trips it. The counter
    // restarts before the hook runs, so the hook may read the clock itself, and if it returns the
    // caller still gets the time. Moving the clock with advance() does not reset the counter.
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
        // Disarmed before the hook runs, so the hook fires once and may sleep without setting it
        // off again. Landing exactly on the limit is still allowed.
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
    // Reached only when a hook took the box and returned; the caller still needs an answer.
    return cautiousAnswer(request.buttons);
}

bool HeadlessBackend::openScreen(int, int, const char* text) {
    if (!screenAvailable)
        return false;
    screenOpen = true;
    title = text ? text : "";
    return true;
}

void HeadlessBackend::present(const uint32_t* pixels, int width, int height, const Rect& changed) {
    ++presentedFrames;
    frameWidth = screenWidth();
    frameHeight = screenHeight();
    const uint8_t* indexed = composedFrame();
    // Two pictures are kept: the composed palette indices with their palette, and the finished
    // colour image, each with its own size. Both are copies, so they outlast the buffers they came
    // from.
    lastFrame.assign(indexed, indexed + static_cast<size_t>(frameWidth) * frameHeight);
    lastPalette.assign(palette(), palette() + 256);
    imageWidth = width;
    imageHeight = height;
    image.assign(pixels, pixels + static_cast<size_t>(width) * height);
    lastChanged = changed;
    // Called last, so the hook sees the new frame in every field.
    if (onPresent)
        onPresent();
}

uint32_t HeadlessBackend::framePixel(int x, int y) const {
    // Before the first frame the size is 0 by 0, so any position gives 0, which cannot be told
    // from a black pixel.
    if (x < 0 || y < 0 || x >= imageWidth || y >= imageHeight)
        return 0;
    return image[static_cast<size_t>(y) * imageWidth + x] & 0xFFFFFF;
}

bool HeadlessBackend::saveFramePng(const std::string& path) const {
    // Checked before opening, so that an existing file is not emptied when there is no frame to
    // write.
    if (image.empty())
        return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, imageWidth, imageHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<size_t>(imageWidth) * 3);
    for (int y = 0; y < imageHeight; ++y) {
        for (int x = 0; x < imageWidth; ++x) {
            const uint32_t p = image[static_cast<size_t>(y) * imageWidth + x];
            // The top byte is dropped: 0x00112233 is written as 11, 22, 33.
            row[x * 3] = static_cast<png_byte>(p >> 16);
            row[x * 3 + 1] = static_cast<png_byte>(p >> 8);
            row[x * 3 + 2] = static_cast<png_byte>(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes the buffered data, so a late write error shows up here.
    return std::fclose(file) == 0;
}

void HeadlessBackend::pollInput(std::vector<RawEvent>& events) {
    // A call may schedule more input or calls: the due ones are taken out first.
    std::vector<Call> dueCalls;
    for (auto it = calls.begin(); it != calls.end();) {
        if (it->at <= now) {
            dueCalls.push_back(std::move(*it));
            it = calls.erase(it);
        } else {
            ++it;
        }
    }
    // Calls run before the input is sorted out, so input they schedule for now or earlier arrives
    // in this same poll. A call they schedule waits for the next poll even when already due. Due
    // calls run in the order they were scheduled, not by time.
    for (Call& call : dueCalls)
        call.call();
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
    scheduleEvent(at, RawEventKind::MouseMove, x, y, 0, 0);
}

// Both halves carry the same time, so one poll delivers them; the press comes first because it is
// scheduled first.
void HeadlessBackend::click(uint64_t at, int x, int y, int button) {
    buttonDown(at, x, y, button);
    buttonUp(at, x, y, button);
}

void HeadlessBackend::scheduleEvent(uint64_t at, RawEventKind kind, int x, int y, int button, int code) {
    RawEvent event;
    event.kind = kind;
    event.x = x;
    event.y = y;
    event.button = button;
    event.code = code;
    scheduleInput(at, event);
}

void HeadlessBackend::buttonDown(uint64_t at, int x, int y, int button) {
    scheduleEvent(at, RawEventKind::ButtonDown, x, y, button, 0);
}

void HeadlessBackend::buttonUp(uint64_t at, int x, int y, int button) {
    scheduleEvent(at, RawEventKind::ButtonUp, x, y, button, 0);
}

void HeadlessBackend::character(uint64_t at, int code) {
    scheduleEvent(at, RawEventKind::Character, 0, 0, 0, code);
}

void HeadlessBackend::navigationKey(uint64_t at, int code) {
    scheduleEvent(at, RawEventKind::NavigationKey, 0, 0, 0, code);
}

void HeadlessBackend::wheel(uint64_t at, int x, int y, int lines) {
    // The number of lines travels in the event's code field.
    scheduleEvent(at, RawEventKind::Wheel, x, y, 0, lines);
}

void HeadlessBackend::systemKey(uint64_t at, int code) {
    scheduleEvent(at, RawEventKind::SystemKey, 0, 0, 0, code);
}

void HeadlessBackend::scheduleCall(uint64_t at, std::function<void()> call) {
    calls.push_back({at, std::move(call)});
}

void HeadlessBackend::chooseMenuCommand(uint64_t at, int command) {
    // The path is looked up when the time comes, not when the test schedules it, so it reflects
    // the menus of that moment. A usable path holds the menu bar position and at least one item
    // below it.
    scheduleCall(at, [this, at, command] {
        const std::vector<int> path = menuItemPath(command);
        if (path.size() < 2) {
            std::fprintf(stderr, "No menu item has the command %d.\n", command);
            return;
        }
        // Menu rectangles count from the client area, with the bar above it at negative y, while
        // input uses frame pixels. A bar item from -20 to 0 under a client top of 20 is clicked at
        // -10 + 20 = 10.
        const Rect title = menuBarItemRect(path[0]);
        click(at, (title.left + title.right) / 2, (title.top + title.bottom) / 2 + clientAreaTop(),
              BUTTON_LEFT);
        pointAtOpenItem(at + 10, path, 1);
    });
}

// Once the menu of this depth is open: the pointer to its item on the path, a click on the last.
void HeadlessBackend::pointAtOpenItem(uint64_t at, const std::vector<int>& path, size_t depth) {
    // The path is captured by value because the caller's vector is gone when the call runs. For
    // the path {1, 3, 0} chosen at time t, the bar is clicked at t, item 3 is pointed at from t +
    // 10 and item 0 is clicked from t + 20. The rectangle is read only then, as the menu must be
    // open first.
    scheduleCall(at, [this, at, path, depth] {
        const Rect item = openMenuItemRectAt(static_cast<int>(depth), path[depth]);
        const int x = (item.left + item.right) / 2;
        const int y = (item.top + item.bottom) / 2 + clientAreaTop();
        if (depth + 1 == path.size()) {
            click(at, x, y, BUTTON_LEFT);
            return;
        }
        mouseMove(at, x, y);
        pointAtOpenItem(at + 10, path, depth + 1);
    });
}

void HeadlessBackend::closeWindow(uint64_t at) {
    scheduleEvent(at, RawEventKind::CloseRequested, 0, 0, 0, 0);
}

HeadlessSession::HeadlessSession() {
    platform::start(backend);
}

HeadlessSession::~HeadlessSession() {
    // Runs before the backend member is destroyed, so the layer is stopped while its back end
    // still exists.
    platform::stop();
}

} // namespace platform::headless
