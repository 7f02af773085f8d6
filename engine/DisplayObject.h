#pragma once

#include "engine/BaseObject.h"
#include "platform/Rect.h"

class InputEvent;
class ObjectList;
class Plane;

// Anything drawn on a plane: a rectangle, a priority (higher is nearer the front) and a hidden
// flag. Built hidden and waiting in pendingObjects; init places it on its plane in priority order.
class DisplayObject : public BaseObject {
public:
    DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    // Leaves its plane's views, or pendingObjects while it has not been placed.
    ~DisplayObject() override;

    // Joins the plane (the current room's background plane when none was set).
    virtual void init();
    virtual int handleEvent(InputEvent& event);
    // Re-sorts the object among the plane's views: ahead of those of its own priority.
    virtual void setPriority(int newPriority);
    virtual void hide() { hidden = 1; }
    virtual void show() { hidden = 0; }
    virtual void draw(const platform::Rect&) {}
    virtual void moveTo(int x, int y);
    virtual void setSize(int width, int height);

    void setWidth(int width) { right = left + width; }
    void setHeight(int height) { bottom = top + height; }
    int x() const { return left; }
    int y() const { return top; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    int priority() const { return priority_; }
    int isVisible() const { return hidden == 0; }
    // The right and bottom edges count as inside.
    int containsPoint(int x, int y) const;
    int containsEvent(const InputEvent& event) const;

    Plane* plane = nullptr;
    ObjectList* list = nullptr;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int priority_ = 0;
    int hidden = 1;
    int initialised = 0;
};
