#include "engine/Plane.h"

#include "engine/Application.h"
#include "engine/CelBitmap.h"
#include "engine/CursorSprite.h"
#include "engine/Cycler.h"
#include "engine/DeletionWatch.h"
#include "engine/Game.h"
#include "engine/InputEvent.h"
#include "engine/ListSnapshot.h"
#include "engine/MainWindow.h"
#include "engine/Palette.h"
#include "engine/PokerApp.h"
#include "engine/ResourceHooks.h"
#include "engine/ResourceLibrary.h"
#include "engine/RoomBase.h"

#include <utility>

namespace {

// The cursor sprite's picture and hot spot.
constexpr int CURSOR_PICTURE = 1;
constexpr int CURSOR_HOT_X = 1;
constexpr int CURSOR_HOT_Y = 0;

// Deletes the first item of the list until it is empty; an item whose destructor did not take it
// out is taken out here, so that nothing is deleted twice.
template <typename T> void deleteAll(ObjectList& list) {
    while (list.head) {
        auto* item = static_cast<T*>(list.head->item);
        delete item;
        if (list.head && list.head->item == item)
            list.remove(item);
    }
}

} // namespace

Plane::Plane(MainWindow* onWindow, int isModalPlane) : modal(isModalPlane) {
    if (!onWindow) {
        auto* own = new ChildWindow;
        if (own)
            own->create();
        window = own;
        visible = 0;
        if (RoomBase* room = currentGameRoom())
            room->addChild(this);
        ownsWindow = 1;
    } else {
        window = onWindow;
        visible = 1;
        ownsWindow = 0;
    }
    backgroundId = -1;
    if (window) {
        window->plane = this;
        bounds = window->playArea;
    }

    cursor = new CursorSprite;
    if (!cursor)
        return;
    cursor->setHotSpot(CURSOR_HOT_X, CURSOR_HOT_Y);
    cursor->setPicture(CURSOR_PICTURE);
    cursor->plane = this;
    cursor->init();
    cursor->setCycler(new LoopCycler);
    cursor->useSystemCursor(0);
    cursor->useSystemCursor(1);
    // Drawn by the plane's last step only, and never offered events by the view loop.
    removeView(cursor);
}

Plane::~Plane() {
    if (deletedFlag)
        *deletedFlag = true;
    RoomBase* room = currentGameRoom();
    if (room && modal && room->modal() == this)
        room->setModal(nullptr);
    if (room)
        room->removeChild(this);
    delete cursor;
    cursor = nullptr;
    deleteAll<DisplayObject>(views);
    deleteAll<View>(animated);
    if (window && window->plane == this)
        window->plane = nullptr;
    if (ownsWindow)
        delete window;
    window = nullptr;
}

void Plane::addView(DisplayObject* view) {
    if (!views.contains(view))
        views.addHead(view);
    view->list = &views;
}

void Plane::removeView(DisplayObject* view) {
    views.remove(view);
    view->list = nullptr;
}

void Plane::addAnimated(View* object) {
    if (!animated.contains(object))
        animated.addHead(object);
}

void Plane::removeAnimated(View* object) {
    animated.remove(object);
}

int Plane::dispatchEvent(InputEvent& event) {
    if (!visible)
        return 0;
    if (event.type == EVENT_MOUSE_MOVE && cursor)
        cursor->handleEvent(event);
    if (event.handled)
        return 1;
    // A view's handler may delete views (its own among them), build new ones, or delete the plane.
    const ListSnapshot<DisplayObject> front(views);
    DeletionWatch watch(deletedFlag);
    for (int i = 0; i < front.count() && !watch.deleted(); ++i) {
        DisplayObject* view = front.live(i);
        if (view && view->handleEvent(event))
            return 1;
    }
    return 0;
}

void Plane::animate() {
    // A step may delete the view it belongs to, or others: each is looked for again first.
    const ListSnapshot<View> objects(animated);
    DeletionWatch watch(deletedFlag);
    for (int i = 0; i < objects.count() && !watch.deleted(); ++i)
        if (View* object = objects.live(i))
            object->doit();
}

void Plane::draw(const platform::Rect& rect) {
    for (ObjectListNode* node = views.tail; node; node = node->prev)
        if (auto* view = static_cast<DisplayObject*>(node->item))
            view->draw(rect);
    if (cursor)
        cursor->draw(rect);
}

void Plane::show() {
    if (window)
        window->show();
    visible = 1;
    if (modal)
        if (RoomBase* room = currentGameRoom())
            room->setModal(this);
}

void Plane::hide() {
    if (window)
        window->hide();
    visible = 0;
    RoomBase* room = currentGameRoom();
    if (modal && room && room->modal() == this)
        room->setModal(nullptr);
}

void Plane::setBackground(int id) {
    if (id == backgroundId)
        return;
    backgroundId = id;
    loadBackground();
}

void Plane::loadBackground() {
    if (!window)
        return;
    ResourceLibrary* library = defaultResourceLibrary();
    int installPalette = 0;
    if (!ownsWindow) {
        auto* palette =
            library ? static_cast<Palette*>(library->get(RESOURCE_PALETTE, backgroundId)) : nullptr;
        if (palette && palette->data()) {
            if (Palette* previous = currentScreenPalette())
                library->release(previous);
            if (resourceHooks.setCurrentPalette)
                resourceHooks.setCurrentPalette(palette);
            palette->realizeOnScreen();
        } else if (palette) {
            // Without data the screen keeps the palette it has.
            library->release(palette);
        }
        installPalette = 1;
    } else if (Palette* current = currentScreenPalette()) {
        current->realize();
    }

    window->invalidate({0, 0, PLAY_WIDTH, PLAY_HEIGHT});
    window->fillBlack(window->playArea);

    // Building a picture may raise a box (a damaged texture, no memory) whose loop paints this
    // window: the old picture and back buffer serve those paints until the new ones exist.
    DibBitmap* picture = new CelBitmap(backgroundId, library, installPalette);
    DibBitmap* buffer = nullptr;
    if (ownsWindow && picture)
        buffer = new DibBitmap(picture->width(), picture->height());
    std::swap(window->background, picture);
    delete picture;
    // What such a box painted came from the old ones.
    window->invalidate({0, 0, PLAY_WIDTH, PLAY_HEIGHT});

    if (ownsWindow && window->background) {
        std::swap(window->backBuffer, buffer);
        const int width = window->background->width();
        const int height = window->background->height();
        window->playArea = {0, 0, width, height};
        window->place(window->positionX, window->positionY, width, height);
        bounds = {window->positionX, window->positionY, window->positionX + width,
                  window->positionY + height};
    }
    delete buffer;
}

void Plane::moveTo(int x, int y, int moveWindow) {
    const int width = bounds.width();
    const int height = bounds.height();
    bounds = {x, y, x + width, y + height};
    if (!window)
        return;
    window->positionX = x;
    window->positionY = y;
    if (!moveWindow)
        return;
    window->place(x, y, window->clientRect.width(), window->clientRect.height());
    // The main window shows again at once what the move uncovered.
    if (ownsWindow && visible && theApp && theApp->mainWindow)
        theApp->mainWindow->blitAll();
}
