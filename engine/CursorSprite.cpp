/*
 * Keeps the cursor sprite at the pointer and swaps it with the system arrow. Showing one hides the
 * other, by way of the window's class cursor. systemForced links the two switches: once set, an
 * unforced useSpriteCursor call does nothing.
 */
#include "engine/CursorSprite.h"

#include "engine/InputEvent.h"
#include "engine/MainWindow.h"
#include "engine/Plane.h"

#include "platform/MessageQueue.h"
#include "platform/Window.h"

namespace {

// Where the sprite waits while the pointer is off the play area.
constexpr int PARKED_X = PLAY_WIDTH;
constexpr int PARKED_Y = PLAY_HEIGHT;

} // namespace

CursorSprite::CursorSprite() {
    priority_ = 999;
}

void CursorSprite::init() {
    MainWindow* window = plane ? plane->window : nullptr;
    int x, y;
    if (window && window->window && platform::pointerPosition(x, y)) {
        const platform::Rect& bounds = window->window->bounds();
        // Screen to window coordinates: a pointer at 500 with the window's left edge at 200 gives
        // 300.
        DisplayObject::moveTo(x - bounds.left, y - bounds.top);
    }
    PictureView::init();
}

int CursorSprite::handleEvent(InputEvent& event) {
    if (event.type != EVENT_MOUSE_MOVE)
        return 0;
    int x = PARKED_X;
    int y = PARKED_Y;
    if (event.x >= 0 && event.x < PLAY_WIDTH && event.y >= 0 && event.y < PLAY_HEIGHT) {
        // Puts the hot spot on the pointer: x 100 with hotX 8 places the left edge at 92.
        x = event.x - hotX;
        y = event.y - hotY;
    }
    if (x != left || y != top)
        PictureView::moveTo(x, y);
    return 0;
}

void CursorSprite::useSpriteCursor(int force) {
    // Cleared before the test below, so that a forced call gets through.
    if (force)
        systemForced = 0;
    if (systemForced)
        return;
    PictureView::show();
    setClassCursor(CURSOR_BLANK);
}

void CursorSprite::useSystemCursor(int force) {
    if (force)
        systemForced = 1;
    PictureView::hide();
    setClassCursor(CURSOR_ARROW);
}

void CursorSprite::setClassCursor(int cursor) {
    if (plane && plane->window)
        plane->window->setClassCursor(cursor);
}
