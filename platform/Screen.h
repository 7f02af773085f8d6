#pragma once

#include "platform/Backend.h"

namespace platform {

// The virtual screen that every window is composed onto. What the game calls the screen is the main
// window's client area: width x height, with the menu bar (when the main window has one) above it.
bool openScreen(int width, int height, const char* title);
void closeScreen();
bool isScreenOpen();
// The main window's client area.
int screenWidth();
int screenHeight();
void setScreenTitle(const char* title);
// The height of the menu bar, 0 without one.
int menuBarHeight();
// The row of the frame where the client area starts (screen y 0): the menu bar's height, or 0 when
// there is no menu bar or it lies over the client area. Input devices report frame pixels.
int clientAreaTop();

// Full screen covers the whole display (a desktop full screen, never a mode switch): the frame is
// the display divided by the largest whole scale at which the 640 x 480 play area fits with the
// menu bar. When the black border above the centred play area has room for the menu bar, the bar
// lies over it and the client area is the whole frame (an 800 x 600 display gives 800 x 600, the
// game's play area at (80, 60); 1920 x 1080 gives 960 x 540 at scale 2); otherwise the client area
// is the frame below the bar (1280 x 1024: 640 x 492 at scale 2). Windowed, the client area is the
// size given to openScreen with the bar above it. The main window's bounds follow, and it gets a
// Size message when its size changed.
void setFullScreen(bool on);
bool isFullScreen();

// Sets palette entries [first, first + count) and shows them at once.
void setPalette(const Color* colors, int first, int count);
const Color* palette();

// Composes the visible windows in stacking order (through the palette), the menu bar, the open
// menus and a message box over them, and hands the frame to the back end with what changed.
void presentScreen();
// The windows composed (screenWidth() x screenHeight() palette indices, the client area's pixels).
const uint8_t* composedFrame();

} // namespace platform
