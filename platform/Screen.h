#pragma once

#include "platform/Backend.h"

namespace platform {

// The virtual screen that every window is composed onto.
bool openScreen(int width, int height, const char* title);
void closeScreen();
bool isScreenOpen();
int screenWidth();
int screenHeight();
void setScreenTitle(const char* title);

// Sets palette entries [first, first + count) and shows them at once.
void setPalette(const Color* colors, int first, int count);
const Color* palette();

// Composes the visible windows in stacking order and hands the frame to the back end.
void presentScreen();
// The last composed frame (screenWidth() x screenHeight() palette indices).
const uint8_t* composedFrame();

} // namespace platform
