#include "platform/Screen.h"

#include "platform/Platform.h"
#include "platform/PlatformState.h"
#include "platform/Window.h"

#include <algorithm>
#include <cstring>

namespace platform {

bool openScreen(int width, int height, const char* title) {
    PlatformState& s = state();
    if (s.screenOpen)
        return true;
    if (!backend().openScreen(width, height, title))
        return false;
    s.screenOpen = true;
    s.screenWidth = width;
    s.screenHeight = height;
    s.frame.assign(static_cast<size_t>(width) * height, 0);
    s.paletteChanged = true;
    return true;
}

void closeScreen() {
    PlatformState& s = state();
    if (!s.screenOpen)
        return;
    backend().closeScreen();
    s.screenOpen = false;
}

bool isScreenOpen() {
    return state().screenOpen;
}

int screenWidth() {
    return state().screenWidth;
}

int screenHeight() {
    return state().screenHeight;
}

void setScreenTitle(const char* title) {
    backend().setTitle(title);
}

void setPalette(const Color* colors, int first, int count) {
    PlatformState& s = state();
    first = std::clamp(first, 0, 256);
    count = std::clamp(count, 0, 256 - first);
    std::copy(colors, colors + count, s.palette + first);
    s.paletteChanged = true;
    presentScreen();
}

const Color* palette() {
    return state().palette;
}

void presentScreen() {
    PlatformState& s = state();
    if (!s.screenOpen)
        return;
    std::fill(s.frame.begin(), s.frame.end(), 0);
    for (const Window* window : s.windows) {
        if (!window->isVisible() || !window->surface())
            continue;
        const Rect& at = window->bounds();
        const int left = std::max(at.left, 0);
        const int top = std::max(at.top, 0);
        const int right = std::min({at.right, at.left + window->surfaceWidth(), s.screenWidth});
        const int bottom = std::min({at.bottom, at.top + window->surfaceHeight(), s.screenHeight});
        if (right <= left)
            continue;
        for (int y = top; y < bottom; ++y) {
            const uint8_t* from = window->surface() +
                                  static_cast<size_t>(y - at.top) * window->surfacePitch() + (left - at.left);
            std::memcpy(&s.frame[static_cast<size_t>(y) * s.screenWidth + left], from, right - left);
        }
    }
    backend().present(s.frame.data(), s.screenWidth, s.screenHeight, s.palette, s.paletteChanged);
    s.paletteChanged = false;
}

const uint8_t* composedFrame() {
    return state().frame.data();
}

} // namespace platform
