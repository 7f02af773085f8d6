/*
 * Carries a display object from pendingObjects to a plane and keeps its place among the plane's
 * views. The constructor queues the object, init hands it to the plane and sorts it, and the
 * destructor takes it out of the one or the other.
 */
#include "engine/DisplayObject.h"

#include "engine/Game.h"
#include "engine/InputEvent.h"
#include "engine/ObjectList.h"
#include "engine/Plane.h"
#include "engine/RoomBase.h"

DisplayObject::DisplayObject() {
    pendingObjects.addHead(this);
}

DisplayObject::~DisplayObject() {
    if (initialised && plane)
        plane->removeView(this);
    else
        pendingObjects.remove(this);
}

void DisplayObject::init() {
    if (!plane && theGame && theGame->currentRoom)
        plane = theGame->currentRoom->plane;
    if (plane) {
        plane->addView(this);
        setPriority(priority_);
        pendingObjects.remove(this);
    }
    initialised = 1;
}

int DisplayObject::handleEvent(InputEvent&) {
    return 0;
}

void DisplayObject::setPriority(int newPriority) {
    priority_ = newPriority;
    if (!list)
        return;
    list->remove(this);
    // The list runs from high priority to low. The walk stops at the first equal or lower view, so
    // in 9, 5, 5, 2 a new 5 lands right after the 9.
    DisplayObject* after = nullptr;
    for (ObjectListNode* node = list->head; node; node = node->next) {
        auto* item = static_cast<DisplayObject*>(node->item);
        if (!item || item->priority_ <= newPriority)
            break;
        after = item;
    }
    if (after)
        list->insertAfter(after, this);
    else
        list->addHead(this);
}

void DisplayObject::moveTo(int x, int y) {
    // width() and height() are worked out from left and top, so the far edges come first.
    right = x + width();
    bottom = y + height();
    left = x;
    top = y;
}

void DisplayObject::setSize(int width, int height) {
    right = left + width;
    bottom = top + height;
}

int DisplayObject::containsPoint(int x, int y) const {
    return !hidden && left <= x && x <= right && top <= y && y <= bottom;
}

int DisplayObject::containsEvent(const InputEvent& event) const {
    return containsPoint(event.x, event.y);
}
