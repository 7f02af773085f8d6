#pragma once

#include "engine/CountedObject.h"

#include "platform/Rect.h"

#include <cstdint>

class Plane;

// A window of the game: its client rectangle, the play area inside it, an 8-bit back buffer the size
// of the play area that every view draws into, and the union of what waits to be redrawn.
class WindowBase : public CountedObject {
public:
    WindowBase() = default;
    WindowBase(const WindowBase&) = delete;
    WindowBase& operator=(const WindowBase&) = delete;
    ~WindowBase() override;

    virtual void create() {}
    virtual void show() {}
    virtual void hide() {}
    virtual void addDirtyRect(const platform::Rect&) {}
    virtual void fillBlack(const platform::Rect& rect) = 0;

    // Marks a rectangle of the play area for redrawing at the next paint.
    void invalidate(const platform::Rect& rect);
    uint16_t width() const { return static_cast<uint16_t>(playArea.width()); }
    uint16_t height() const { return static_cast<uint16_t>(playArea.height()); }

    platform::Rect clientRect;
    platform::Rect playArea;
    // One palette index per pixel, rows top-down, width() bytes a row.
    uint8_t* backBuffer = nullptr;
    Plane* plane = nullptr;
    int32_t positionX = 0;
    int32_t positionY = 0;
    int dirty = 0;
    platform::Rect dirtyRect;
};
