#pragma once

#include "engine/WindowBase.h"

#include "platform/Message.h"

#include <cstdint>

class Bitmap;

namespace platform {
class Window;
}

constexpr int PLAY_WIDTH = 640;
constexpr int PLAY_HEIGHT = 480;

// The cursor a window shows while the pointer is over it.
enum : int { CURSOR_ARROW = 0, CURSOR_BLANK = 1 };

// What a window's hit test says of a point of its client area.
enum : int { HIT_CLIENT = 0, HIT_CAPTION = 1, HIT_ERROR = 2 };

// The game's main window: its client area is the screen, the 640 x 480 play area sits centred in
// it. What the window shows is its own surface: the back buffer reaches it only by copies of
// rectangles (and the start-up picture and the black fills are drawn onto it directly).
class MainWindow : public WindowBase {
public:
    MainWindow() = default;
    ~MainWindow() override;

    // Reads the settings, opens the screen and shows the window; called once by the application.
    void create() override;
    void show() override;
    // Hides the window and repaints the current room's windows that it uncovered.
    void hide() override;
    void addDirtyRect(const platform::Rect& rect) override;
    // Turns the play area on the screen black; the back buffer keeps its picture.
    void fillBlack(const platform::Rect& rect) override;
    // Brings the back buffer up to date over the dirty rectangle, then shows rectangle rect of it.
    virtual void blitRect(const platform::Rect& rect);
    void blitAll() { blitRect({0, 0, playArea.width(), playArea.height()}); }
    // Paints the client area outside the play area black.
    void paintBorders();

    // The window's client area took a new size: the play area is centred again.
    void resized(int clientWidth, int clientHeight, int minimised);
    // Copies the source rectangle of a picture straight to the screen at rect of the play area.
    void drawToScreen(Bitmap* picture, const platform::Rect& source, const platform::Rect& rect);
    // Places the window and sizes its client area (a panel's window fits its picture).
    void place(int x, int y, int clientWidth, int clientHeight);
    // What the pointer may do over a point of the client area.
    virtual int hitTest(int x, int y);

    // Asks for a paint of the whole play area.
    void invalidateAll();
    // The cursor the window shows while the pointer is over it (CURSOR_ARROW or CURSOR_BLANK).
    void setClassCursor(int cursor);

    platform::Window* window = nullptr;
    // What the next paint copies to the screen: the union of what was marked since the last one.
    platform::Rect paintRect;
    // The cursor class of the window: the blank one while the cursor sprite is shown.
    int classCursor = CURSOR_ARROW;
    int fullScreen = 0;
    // The client area as it is on the screen, one palette index per pixel, rows from the top.
    uint8_t* surface = nullptr;

protected:
    // A blank back buffer and a black surface the size of the client area.
    void makeBuffers(int bufferWidth, int bufferHeight);
    void sizeSurface(int clientWidth, int clientHeight);
    // Hands the composed screen to the platform.
    void present();
};

// A panel's pop-up window, owned by the main window and placed and sized by its plane.
class ChildWindow : public MainWindow {
public:
    ChildWindow() = default;
    ~ChildWindow() override = default;

    void create() override;
    // Shows the window; a modal panel takes the activation, any other gives it to the main window.
    void show() override;
    // The top band drags the panel; while another panel is modal the window refuses the mouse.
    int hitTest(int x, int y) override;
    // The window system moved the window: its plane learns where it is now.
    void moved(int x, int y);
};

void mainWindowProc(platform::Window& window, const platform::Message& message);
void childWindowProc(platform::Window& window, const platform::Message& message);
// Loads that menu resource of the program as the main window's menu bar, in place of the one before.
void setMenuBar(uint16_t menuId);
