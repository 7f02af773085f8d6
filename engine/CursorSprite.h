#pragma once

#include "engine/MovableView.h"

// The plane's mouse-cursor view: it follows mouse moves and is drawn last. The engine switches
// between it (over a blank system cursor) and the system's arrow.
class CursorSprite : public MovableView {
public:
    CursorSprite();
    ~CursorSprite() override = default;

    // Moves to the pointer, then loads its picture; it does not join the animated list.
    void init() override;
    // Follows mouse moves; never takes an event.
    int handleEvent(InputEvent& event) override;

    void setHotSpot(int x, int y) {
        hotX = x;
        hotY = y;
    }
    // Shows the sprite over a blank cursor, unless the system cursor is forced (force clears that).
    void useSpriteCursor(int force);
    // Hides the sprite and shows the arrow (force keeps it so).
    void useSystemCursor(int force);

    int hotX = 0;
    int hotY = 0;
    int systemForced = 0;

private:
    void setClassCursor(int cursor);
};
