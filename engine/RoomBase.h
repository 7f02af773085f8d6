#pragma once

#include "engine/BaseObject.h"
#include "engine/Globals.h"
#include "engine/ObjectList.h"

class InputEvent;
class Plane;
class Script;

// One screen of the game, built by number by the game object: the background plane on the main
// window, the room's script, and the child planes (panels in pop-up windows of their own), one of
// which may be modal. While a modal plane is up it alone is updated and takes the mouse.
class RoomBase : public BaseObject {
public:
    // Each room measures its own peak memory.
    RoomBase();
    RoomBase(const RoomBase&) = delete;
    RoomBase& operator=(const RoomBase&) = delete;
    ~RoomBase() override;

    // Builds the background plane; subclasses call it first, then build their panels and script.
    virtual void init();
    virtual int handleEvent(InputEvent& event);
    // The per-frame step.
    virtual void update();

    void setScript(Script* newScript);
    void setBackground(int id);
    void addChild(Plane* child);
    void removeChild(Plane* child);
    void setModal(Plane* modal);
    Plane* modal() const { return modalPlane; }

    Plane* plane = nullptr;
    Script* script = nullptr;
    ObjectList children;
    int backgroundId = 0;
    Plane* modalPlane = nullptr;

private:
    void useSystemCursor(int system);
};
