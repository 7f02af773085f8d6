#include "engine/WindowBase.h"

#include "engine/Memory.h"

#include <algorithm>

WindowBase::~WindowBase() {
    memFree(backBuffer);
}

void WindowBase::invalidate(const platform::Rect& rect) {
    dirty = 1;
    addDirtyRect(rect);
}
