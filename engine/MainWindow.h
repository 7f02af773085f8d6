#pragma once

#include "engine/WindowBase.h"

#include "platform/Message.h"

namespace platform {
class Window;
}

// The game's main window: 640 x 480 of play area on the platform's screen.
class MainWindow : public WindowBase {
public:
    MainWindow() = default;
    ~MainWindow() override;

    // Opens the screen and shows the window; called once by the application.
    void create() override;
    void show() override;
    void hide() override;
    void addDirtyRect(const platform::Rect& rect) override;
    // Turns the play area on the screen black; the back buffer keeps its picture.
    void fillBlack(const platform::Rect& rect) override;
    // Brings the back buffer up to date and shows a rectangle of it.
    virtual void blitRect(const platform::Rect& rect);
    void blitAll() { blitRect(playArea); }

    platform::Window* window = nullptr;

private:
    friend void mainWindowProc(platform::Window& window, const platform::Message& message);
    int handlingMouseMove = 0;
};

void mainWindowProc(platform::Window& window, const platform::Message& message);
