#pragma once

#include "engine/CountedObject.h"
#include "platform/Rect.h"

#include <cstdint>

class DibBitmap;
class Plane;

// A window of the game: its client rectangle, the play area inside it, the background picture, an
// 8-bit back buffer the size of the play area that every view draws into, and the union of what
// waits to be redrawn into it.
class WindowBase : public CountedObject {
public:
    WindowBase() = default;
    WindowBase(const WindowBase&) = delete;
    WindowBase& operator=(const WindowBase&) = delete;
    // Deletes the background picture and the back buffer.
    ~WindowBase() override;

    virtual void create() {}
    virtual void show() {}
    virtual void hide() {}
    virtual void addDirtyRect(const platform::Rect&) {}
    virtual void fillBlack(const platform::Rect& rect) = 0;

    // Marks a rectangle of the play area for redrawing at the next paint.
    void invalidate(const platform::Rect& rect);
    // Copies that rectangle of the background into the back buffer.
    void drawBackground(const platform::Rect& rect);
    // Draws the window's plane over the rectangle of the back buffer.
    void drawPlane(const platform::Rect& rect);
    uint16_t width() const { return static_cast<uint16_t>(playArea.width()); }
    uint16_t height() const { return static_cast<uint16_t>(playArea.height()); }

    platform::Rect clientRect;
    platform::Rect playArea;
    DibBitmap* background = nullptr;
    DibBitmap* backBuffer = nullptr;
    Plane* plane = nullptr;
    int32_t positionX = 0;
    int32_t positionY = 0;
    int dirty = 0;
    platform::Rect dirtyRect;
};

// The union of two rectangles; an empty one adds nothing.
platform::Rect unionOf(const platform::Rect& a, const platform::Rect& b);
platform::Rect intersectionOf(const platform::Rect& a, const platform::Rect& b);
