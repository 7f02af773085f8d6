#pragma once

#include "engine/BaseObject.h"
#include "engine/ObjectList.h"
#include "platform/Rect.h"

class CursorSprite;
class DisplayObject;
class InputEvent;
class MainWindow;
class View;

// One drawing layer bound to one window: the room's background plane on the main window, or a
// panel's plane in a pop-up window of its own (which joins the current room as a child plane and
// may be modal). It holds its views front first, the objects animated every frame, its background
// picture and a cursor sprite.
class Plane : public BaseObject {
public:
    // With no window the plane makes its own, hidden until shown.
    Plane(MainWindow* onWindow, int isModalPlane);
    Plane(const Plane&) = delete;
    Plane& operator=(const Plane&) = delete;
    // Leaves the room, deletes the cursor, its views and animated objects, and its own window.
    ~Plane() override;

    void addView(DisplayObject* view);
    void removeView(DisplayObject* view);
    void addAnimated(View* object);
    void removeAnimated(View* object);
    // Offers the event to the views front to back: nonzero once one takes it.
    int dispatchEvent(InputEvent& event);
    // The frame's step of every animated object.
    void animate();
    // Draws the views back to front, then the cursor sprite, over the rectangle.
    void draw(const platform::Rect& rect);
    void show();
    void hide();
    void setBackground(int id);
    void loadBackground();
    // Moves the plane; with moveWindow its window moves too.
    void moveTo(int x, int y, int moveWindow);
    int isModal() const { return modal; }

    CursorSprite* cursor = nullptr;
    MainWindow* window = nullptr;
    platform::Rect bounds;
    ObjectList views;
    ObjectList animated;
    int visible = 0;
    int backgroundId = -1;
    int ownsWindow = 0;
    int modal = 0;

private:
    // Set while the plane's views are stepped or offered an event: a view may delete its panel.
    bool* deletedFlag = nullptr;
};
