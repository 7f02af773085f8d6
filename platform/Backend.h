#pragma once

#include "platform/Cursor.h"
#include "platform/Message.h"
#include "platform/Rect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class SoundVoice;

struct Color {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
};

enum class MessageBoxButtons { Ok, OkCancel, YesNo };
enum class MessageBoxIcon { None, Information, Question, Warning, Error };
enum class MessageBoxAnswer { Ok, Cancel, Yes, No };

struct MessageBoxRequest {
    std::string text;
    std::string caption;
    MessageBoxButtons buttons = MessageBoxButtons::Ok;
    MessageBoxIcon icon = MessageBoxIcon::None;
    int defaultButton = 0; // 0 the first button, 1 the second
};

// A drive whose root the game may search; Linux has none, tests may pretend one.
struct CdDrive {
    char letter = 0;  // lower case
    std::string root; // folder path ending in "/"
};

// What the start-up checks want to know of the machine.
struct SystemFacts {
    uint64_t physicalMemory = 0; // bytes
    int screenWidth = 0;
    int screenHeight = 0;
    int waveDeviceCount = 0;
    bool waveSynchronousOnly = false;
    bool wave16Bit = false;        // 22.05 kHz mono 16-bit playable
    bool wave8Bit = false;         // 22.05 kHz mono 8-bit playable
    int displayPaletteEntries = 0; // 0 when the display is not palette-based
    bool win32s = false;
    std::string systemVersion;
    std::vector<CdDrive> cdDrives;
};

// Input as the device reports it, in pixels of the composed frame (the menu bar at its top).
enum class RawEventKind {
    MouseMove,
    ButtonDown,
    ButtonUp,
    NavigationKey,
    Character,
    SystemKey,
    CloseRequested,
    Wheel, // code = lines to scroll, down positive; x, y where the pointer is
};

struct RawEvent {
    RawEventKind kind = RawEventKind::MouseMove;
    int x = 0;
    int y = 0;
    int button = 0;         // BUTTON_LEFT or BUTTON_RIGHT
    int code = 0;           // key code or character byte
    unsigned modifiers = 0; // KEYMOD_* bits held with a mouse event
};

// The few primitives a back end supplies; everything that behaves like a window system is above it.
class Backend {
public:
    virtual ~Backend() = default;

    // Monotonic milliseconds, starting above zero and never wrapping.
    virtual uint64_t milliseconds() = 0;
    virtual void sleep(uint64_t ms) = 0;
    // The seed the random pools start from (platform/Clock.h).
    virtual uint32_t randomSeed() = 0;
    virtual SystemFacts systemFacts() = 0;

    // The box of the system itself: used before the game's window can draw one.
    virtual MessageBoxAnswer showMessageBox(const MessageBoxRequest& request) = 0;

    // width x height: the first frame's size (the menu bar and the main window's client area).
    virtual bool openScreen(int width, int height, const char* title) = 0;
    virtual void closeScreen() = 0;
    virtual void setTitle(const char* title) = 0;
    // One composed frame, 0xAARRGGBB a pixel, rows top-down; only `changed` differs from the frame
    // before (the whole frame when its size changed; empty when nothing changed). The size may change.
    virtual void present(const uint32_t* pixels, int width, int height, const Rect& changed) = 0;
    // False while nobody looks at the frames (a long simulation): the screen is then not composed.
    virtual bool wantsFrames() { return true; }
    // Desktop full screen (never a mode switch), or back to a window.
    virtual void setFullScreen(bool) {}
    virtual void setCursor(CursorShape) {}

    // Appends the device's pending input.
    virtual void pollInput(std::vector<RawEvent>& events) = 0;
    // The pointer in virtual-screen pixels, possibly outside the screen; false when unknown.
    virtual bool pointerPosition(int& x, int& y) = 0;
    // True when no input can come any more (a scripted run that has used up its script): a modal
    // loop that waits for input gives up instead of waiting for ever.
    virtual bool inputExhausted() { return false; }

    // The one audio voice (platform/Sound.h); null: no audio device, sounds are silent.
    virtual SoundVoice* soundVoice() { return nullptr; }
    // Whether movies can be shown (platform/Movie.h): the window system draws them, so any back end
    // with a screen can, unless it says otherwise.
    virtual bool hasMovieDevice() { return true; }
};

} // namespace platform
