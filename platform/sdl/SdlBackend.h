#pragma once

#include "platform/Backend.h"
#include "platform/sdl/SdlSound.h"

#include <cstdint>
#include <vector>

struct SDL_Cursor;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace platform::sdl {

// The real machine through SDL2: one window showing the composed frame scaled by the largest whole
// factor that fits (letterboxed, never blurred), its input mapped back to frame pixels, the clock,
// the cursors and the system's message boxes.
class SdlBackend : public Backend {
public:
    SdlBackend() = default;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;
    ~SdlBackend() override;

    // False (with SDL's reason on stderr) when SDL cannot start.
    bool initialise();

    uint64_t milliseconds() override;
    void sleep(uint64_t ms) override;
    uint32_t randomSeed() override;
    SystemFacts systemFacts() override;
    MessageBoxAnswer showMessageBox(const MessageBoxRequest& request) override;
    bool openScreen(int width, int height, const char* title) override;
    void closeScreen() override;
    void setTitle(const char* title) override;
    void present(const uint32_t* pixels, int width, int height, const Rect& changed) override;
    void setFullScreen(bool on) override;
    void setCursor(CursorShape shape) override;
    void pollInput(std::vector<RawEvent>& events) override;
    bool pointerPosition(int& x, int& y) override;
    SoundVoice* soundVoice() override { return &sound; }

private:
    struct Placement {
        int x, y, scale;
    };
    // Where the frame sits in the window's drawable pixels.
    Placement placement() const;
    // Window coordinates to virtual-screen pixels.
    void toScreen(int windowX, int windowY, int& x, int& y) const;
    void showFrame();
    // The largest whole multiple of the frame that fits the display comfortably.
    int comfortableScale() const;
    // A window resized by hand snaps to the nearest whole multiple of the frame.
    void snapWindowSize();

    bool started = false;
    bool factsRead = false;
    SystemFacts facts;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool fullScreen = false;
    SDL_Cursor* arrowCursor = nullptr;
    SDL_Cursor* waitCursor = nullptr;
    SdlSound sound;
};

} // namespace platform::sdl
