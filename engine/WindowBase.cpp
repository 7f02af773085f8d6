/*
 * Redraws rectangles of a window in its back buffer: the background first, then the plane over it.
 * The window owns both bitmaps but not the plane, which its destructor leaves alone.
 */
#include "engine/WindowBase.h"

#include "engine/DibBitmap.h"
#include "engine/Plane.h"

#include <algorithm>

WindowBase::~WindowBase() {
    delete background;
    background = nullptr;
    delete backBuffer;
    backBuffer = nullptr;
}

void WindowBase::invalidate(const platform::Rect& rect) {
    dirty = 1;
    // The base version does nothing; gathering the rectangles is left to the derived window.
    addDirtyRect(rect);
}

void WindowBase::drawBackground(const platform::Rect& rect) {
    if (background && backBuffer)
        background->copyRect(backBuffer, rect, rect, 0);
}

void WindowBase::drawPlane(const platform::Rect& rect) {
    if (plane)
        plane->draw(rect);
}

platform::Rect unionOf(const platform::Rect& a, const platform::Rect& b) {
    // Without these tests an empty rectangle at the origin would stretch the union to 0, 0.
    if (b.isEmpty())
        return a;
    if (a.isEmpty())
        return b;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

platform::Rect intersectionOf(const platform::Rect& a, const platform::Rect& b) {
    platform::Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                     std::min(a.bottom, b.bottom)};
    // Rectangles spanning 0 to 10 and 20 to 30 give left 20 and right 10; such a reversed result
    // becomes the default rectangle.
    if (r.isEmpty())
        return {};
    return r;
}
