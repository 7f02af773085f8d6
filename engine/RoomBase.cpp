#include "engine/RoomBase.h"

#include "engine/Application.h"
#include "engine/CursorSprite.h"
#include "engine/DibBitmap.h"
#include "engine/InputEvent.h"
#include "engine/ListSnapshot.h"
#include "engine/MainWindow.h"
#include "engine/Memory.h"
#include "engine/Plane.h"
#include "engine/PokerApp.h"
#include "engine/ResourceHooks.h"
#include "engine/Script.h"
#include "engine/Trace.h"

namespace {

// The start-up picture shown while a room builds itself, and where it goes.
constexpr int LOADING_PICTURE = 8060;
constexpr platform::Rect LOADING_SOURCE = {0, 0, 203, 224};
constexpr platform::Rect LOADING_PLACE = {224, 97, 427, 321};

} // namespace

RoomBase::RoomBase() {
    memoryPeak = 0;
}

RoomBase::~RoomBase() {
    trace("Max Memory used = %d.\n", memoryPeak);
    // The background plane goes first and is forgotten at once: the panels deleted after it hand
    // the cursor back to it while they leave.
    Plane* background = plane;
    plane = nullptr;
    delete background;
    while (children.count() > 0) {
        auto* child = static_cast<Plane*>(children.getAt(0));
        if (!child) {
            children.remove(nullptr);
            continue;
        }
        delete child;
        // A plane that did not take itself out must not be deleted twice.
        children.remove(child);
    }
    modalPlane = nullptr;
    delete script;
    script = nullptr;
}

void RoomBase::init() {
    MainWindow* window = theApp ? theApp->mainWindow : nullptr;
    plane = new Plane(window, 0);
    if (plane)
        plane->setBackground(backgroundId);
    if (!window)
        return;
    // Straight onto the screen, not into the back buffer: it stays until the first repaint.
    auto* loading = new DibBitmap(LOADING_PICTURE, defaultResourceLibrary());
    if (!loading)
        return;
    window->drawToScreen(loading, LOADING_SOURCE, LOADING_PLACE);
    delete loading;
}

int RoomBase::handleEvent(InputEvent& event) {
    if (event.handled)
        return 1;
    if (!event.target)
        return 0;
    if (event.type == EVENT_KEY && (!modalPlane || event.target != modalPlane)) {
        if (plane)
            plane->dispatchEvent(event);
        // A panel's key handler may delete panels, its own among them.
        const ListSnapshot<Plane> planes(children);
        for (int i = 0; i < planes.count() && !event.handled; ++i)
            if (Plane* child = planes.live(i))
                child->dispatchEvent(event);
        return event.handled;
    }
    if (modalPlane)
        event.target = modalPlane;
    event.target->dispatchEvent(event);
    return event.handled;
}

void RoomBase::update() {
    if (modalPlane) {
        modalPlane->animate();
        return;
    }
    if (script)
        script->update();
    if (plane)
        plane->animate();
    const ListSnapshot<Plane> planes(children);
    for (int i = 0; i < planes.count(); ++i)
        if (Plane* child = planes.live(i))
            child->animate();
}

void RoomBase::setScript(Script* newScript) {
    delete script;
    script = newScript;
    if (script)
        script->attach(nullptr);
}

void RoomBase::setBackground(int id) {
    backgroundId = id;
    if (plane)
        plane->setBackground(id);
}

void RoomBase::addChild(Plane* child) {
    children.addTail(child);
    if (child && child->isModal()) {
        modalPlane = child;
        useSystemCursor(1);
    }
}

void RoomBase::removeChild(Plane* child) {
    children.remove(child);
    if (child && child == modalPlane) {
        modalPlane = nullptr;
        useSystemCursor(0);
    }
}

void RoomBase::setModal(Plane* modal) {
    modalPlane = modal;
    useSystemCursor(modal ? 1 : 0);
}

void RoomBase::useSystemCursor(int system) {
    if (!plane || !plane->cursor)
        return;
    if (system)
        plane->cursor->useSystemCursor(0);
    else
        plane->cursor->useSpriteCursor(0);
}
