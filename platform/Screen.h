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
// The height of the menu bar above the client area, 0 without one.
int menuBarHeight();

// Full screen covers the whole display (a desktop full screen, never a mode switch): the frame is
// the display divided by the largest whole scale at which the 640 x 480 play area and the menu bar
// fit, and the client area is the frame below the menu bar (an 800 x 600 display at scale 1 gives
// 800 x 580; the game centres its play area in it). Windowed, the client area is the size given to
// openScreen. The main window's bounds follow, and it gets a Size message when its size changed.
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
// The whole frame in colour (0xAARRGGBB), menu bar included, as last presented.
const uint32_t* composedImage();
int composedImageWidth();
int composedImageHeight();

} // namespace platform
