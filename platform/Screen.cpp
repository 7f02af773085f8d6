/*
 * Turns the stacked windows into the picture the back end shows. layoutScreen() works out the
 * client area and frame sizes and allocates the buffers, so it runs after opening and after every
 * change of menu bar or full-screen state. presentScreen() then composes twice, once as palette
 * indices of the client area and once in colour with menus, help and boxes, and compares the
 * colour image with the last one handed over. The buffers, palette and sizes all live in the
 * shared PlatformState.
 */
#include "platform/Screen.h"

#include "platform/Cursor.h"
#include "platform/HelpWindow.h"
#include "platform/Menu.h"
#include "platform/MenuBar.h"
#include "platform/Platform.h"
#include "platform/PlatformState.h"
#include "platform/Window.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

constexpr int PLAY_WIDTH = 640;
constexpr int PLAY_HEIGHT = 480;

// Run only after a palette change, so that composing costs one table lookup per pixel instead of a
// colour conversion.
void rebuildColorTable(PlatformState& s) {
    for (int i = 0; i < 256; ++i)
        s.colorTable[i] = rgb(s.palette[i].red, s.palette[i].green, s.palette[i].blue);
}

// The part of a window's surface that shows: its client area clipped to the surface's size.
Rect shownPart(const Window& window) {
    const Rect& at = window.bounds();
    // Bounds and surface can differ in size, and copying by the bounds alone could read past a
    // row's end. A window at left 50 with bounds 100 wide and a surface 80 wide shows columns 50
    // to 129.
    return intersect(at, {at.left, at.top, at.left + window.surfaceWidth(), at.top + window.surfaceHeight()});
}

void composeIndexed(PlatformState& s) {
    // Pixels that no window covers keep palette index 0.
    std::fill(s.frame.begin(), s.frame.end(), 0);
    for (const Window* window : s.windows) {
        if (!window->isVisible() || !window->surface())
            continue;
        const Rect& at = window->bounds();
        // Clipping to the screen keeps the copy inside the frame for windows partly outside it;
        // one wholly outside gives an empty rectangle and no rows.
        const Rect r = intersect(shownPart(*window), {0, 0, s.screenWidth, s.screenHeight});
        for (int y = r.top; y < r.bottom; ++y) {
            // The source starts at the first visible pixel, not at the surface's corner: a window
            // at left -10 is read from its column 10.
            const uint8_t* from = window->surface() +
                                  static_cast<size_t>(y - at.top) * window->surfacePitch() +
                                  (r.left - at.left);
            std::memcpy(&s.frame[static_cast<size_t>(y) * s.screenWidth + r.left], from, r.width());
        }
    }
}

// Window bounds count from the client area, the image from the top of the frame, so each window is
// moved down by the band. The order of drawing is the stacking order: whatever is drawn later
// covers what came before.
void composeImage(PlatformState& s) {
    const int band = menuBand();
    std::fill(s.image.begin(), s.image.end(), rgb(0, 0, 0));
    Canvas canvas(s.image.data(), s.imageWidth, s.imageHeight);
    bool barDrawn = false;
    for (const Window* window : s.windows) {
        // The menu bar lies over the main window (in full screen it may cover its top border) and
        // under the pop-ups.
        if (!window->isMain() && s.menuBar && !barDrawn) {
            s.menuBar->drawBar(canvas);
            barDrawn = true;
        }
        if (!window->isVisible() || !window->surface())
            continue;
        const Rect& at = window->bounds();
        // Pop-ups may cover the menu bar; nothing covers the frame's edges.
        const Rect r = intersect(shownPart(*window).movedBy(0, band), {0, 0, s.imageWidth, s.imageHeight});
        for (int y = r.top; y < r.bottom; ++y) {
            // Takes the band off again to find the surface row: with a band of 20 and a window at
            // top 5, image row 25 reads surface row 0.
            const uint8_t* from = window->surface() +
                                  static_cast<size_t>(y - band - at.top) * window->surfacePitch() +
                                  (r.left - at.left);
            uint32_t* to = &s.image[static_cast<size_t>(y) * s.imageWidth];
            for (int x = r.left; x < r.right; ++x)
                to[x] = s.colorTable[*from++];
        }
    }
    // No pop-up came after the main window, so the loop never reached the point where it draws the
    // bar.
    if (s.menuBar && !barDrawn)
        s.menuBar->drawBar(canvas);
    // Help lies over the game; menus and boxes come over it.
    drawHelpWindow(canvas);
    if (s.menuBar)
        s.menuBar->drawOpenMenus(canvas, band);
    drawFormDialog(canvas);
    drawMessageBox(canvas);
}

// The rectangle that holds every pixel that differs from the frame the back end has.
Rect changedPart(const PlatformState& s) {
    Rect changed;
    for (int y = 0; y < s.imageHeight; ++y) {
        const uint32_t* a = &s.image[static_cast<size_t>(y) * s.imageWidth];
        const uint32_t* b = &s.shownImage[static_cast<size_t>(y) * s.imageWidth];
        if (std::memcmp(a, b, sizeof(uint32_t) * s.imageWidth) == 0)
            continue;
        int left = 0;
        // Neither scan needs a bounds check: the rows are known to differ, so each one stops at a
        // differing pixel within the row.
        while (a[left] == b[left])
            ++left;
        int right = s.imageWidth;
        while (a[right - 1] == b[right - 1])
            --right;
        changed = unite(changed, {left, y, right, y + 1});
    }
    return changed;
}

} // namespace

int menuBand() {
    const PlatformState& s = state();
    return s.menuBar && !s.menuOverClient ? MenuBar::HEIGHT : 0;
}

int clientAreaTop() {
    return menuBand();
}

int menuBarHeight() {
    return state().menuBar ? MenuBar::HEIGHT : 0;
}

void layoutScreen() {
    PlatformState& s = state();
    // Before a screen is open there is no windowed size to lay out from; openScreen() calls this
    // again once there is.
    if (!s.screenOpen)
        return;
    const int bar = menuBarHeight();
    int clientWidth = s.windowedWidth;
    int clientHeight = s.windowedHeight;
    int frameWidth = clientWidth;
    int frameHeight = clientHeight + bar;
    s.menuOverClient = false;
    // The display's size matters only in full screen. If the back end reports none, the windowed
    // layout set above stands.
    const SystemFacts facts = s.fullScreen ? backend().systemFacts() : SystemFacts{};
    if (s.fullScreen && facts.screenWidth > 0 && facts.screenHeight > 0) {
        // The largest scale at which the play area fits with the menu bar over its top border or,
        // failing that, above the client area; a display too small for either gets scale 1.
        int scale = std::max(1, std::min(facts.screenWidth / PLAY_WIDTH, facts.screenHeight / PLAY_HEIGHT));
        // Makes room for the bar as well: 1280 x 960 fits the play area at scale 2, but 960 / 2 =
        // 480 leaves no row for a bar, so the scale drops to 1. Without a bar this loop changes
        // nothing.
        while (scale > 1 && facts.screenHeight / scale < PLAY_HEIGHT + bar)
            --scale;
        // The frame never gets smaller than the play area, even on a smaller display.
        frameWidth = std::max(PLAY_WIDTH, facts.screenWidth / scale);
        frameHeight = std::max(PLAY_HEIGHT, facts.screenHeight / scale);
        // The play area is centred, so half the spare height lies above it. With a bar of 20, a
        // frame 512 high has only 16 rows there and the bar goes above the client area; one 540
        // high has 30, and the bar lies over it.
        s.menuOverClient = bar > 0 && (frameHeight - PLAY_HEIGHT) / 2 >= bar;
        clientWidth = frameWidth;
        clientHeight = s.menuOverClient ? frameHeight : frameHeight - bar;
    }
    s.imageWidth = frameWidth;
    s.imageHeight = frameHeight;
    s.image.assign(static_cast<size_t>(frameWidth) * frameHeight, 0);
    s.shownImage.clear(); // the next frame goes whole
    // Compared before the old size is overwritten below. A change that only moves the bar or the
    // frame sends no message.
    const bool resized = clientWidth != s.screenWidth || clientHeight != s.screenHeight;
    s.screenWidth = clientWidth;
    s.screenHeight = clientHeight;
    s.frame.assign(static_cast<size_t>(clientWidth) * clientHeight, 0);
    Window* main = mainWindow();
    if (!main || !resized)
        return;
    // The bounds and the buffers already have their new sizes when the main window hears of the
    // change, so its handler can rely on them.
    main->setBounds({0, 0, clientWidth, clientHeight});
    Message size;
    size.kind = MessageKind::Size;
    size.window = main;
    size.x = clientWidth;
    size.y = clientHeight;
    sendMessage(*main, size);
}

bool openScreen(int width, int height, const char* title) {
    PlatformState& s = state();
    // A screen that is already open keeps its size and title; the arguments are ignored.
    if (s.screenOpen)
        return true;
    // Room for the menu bar the main window will bring, so that the window opens at its final size.
    const int band = s.menuBar || hasMenuResource(s.classMenu) ? MenuBar::HEIGHT : 0;
    if (!backend().openScreen(width, height + band, title))
        return false;
    // Must be set before layoutScreen(), which does nothing while the screen is closed.
    s.screenOpen = true;
    s.windowedWidth = width;
    s.windowedHeight = height;
    // With the client size already in place, layoutScreen() sees no change and sends no Size
    // message on opening.
    s.screenWidth = width;
    s.screenHeight = height;
    s.paletteChanged = true;
    layoutScreen();
    return true;
}

void closeScreen() {
    PlatformState& s = state();
    if (!s.screenOpen)
        return;
    backend().closeScreen();
    s.screenOpen = false;
    s.fullScreen = false;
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

void setFullScreen(bool on) {
    PlatformState& s = state();
    if (!s.screenOpen || s.fullScreen == on)
        return;
    s.fullScreen = on;
    // The back end switches before the layout is computed, because layoutScreen() asks it for the
    // display's size.
    backend().setFullScreen(on);
    layoutScreen();
    presentScreen();
}

bool isFullScreen() {
    return state().fullScreen;
}

void setPalette(const Color* colors, int first, int count) {
    PlatformState& s = state();
    first = std::clamp(first, 0, 256);
    // Entries beyond the table are dropped: first 250 with count 10 sets only the 6 entries up to
    // 255.
    count = std::clamp(count, 0, 256 - first);
    std::copy(colors, colors + count, s.palette + first);
    // The flag outlasts a present that returns early, so a palette set while the screen is closed
    // still reaches the colour table later.
    s.paletteChanged = true;
    presentScreen();
}

const Color* palette() {
    return state().palette;
}

void presentScreen() {
    PlatformState& s = state();
    // A back end that wants no frames gets no composing either, so composedFrame() keeps its
    // earlier contents.
    if (!s.screenOpen || !backend().wantsFrames())
        return;
    composeIndexed(s);
    if (s.paletteChanged)
        rebuildColorTable(s);
    s.paletteChanged = false;
    composeImage(s);
    Rect changed = {0, 0, s.imageWidth, s.imageHeight};
    // The sizes differ after layoutScreen() has emptied the shown image; the whole frame then
    // counts as changed, and the buffer is made large enough for the copy below.
    if (s.shownImage.size() == s.image.size())
        changed = changedPart(s);
    else
        s.shownImage.assign(s.image.size(), 0);
    // Afterwards the shown image equals the new one, which the next comparison relies on. When
    // nothing changed, the rectangle is empty and no row is copied.
    for (int y = changed.top; y < changed.bottom; ++y) {
        const size_t row = static_cast<size_t>(y) * s.imageWidth;
        std::copy(s.image.begin() + row + changed.left, s.image.begin() + row + changed.right,
                  s.shownImage.begin() + row + changed.left);
    }
    // Even an unchanged frame is handed over: a back end may keep the palette indices too.
    backend().present(s.image.data(), s.imageWidth, s.imageHeight, changed);
}

// The pointer holds only until the next layout or stop(), which may reallocate or empty the
// buffer.
const uint8_t* composedFrame() {
    return state().frame.data();
}

void setCursor(CursorShape shape) {
    state().cursor = shape;
    backend().setCursor(shape);
}

CursorShape cursor() {
    return state().cursor;
}

} // namespace platform
