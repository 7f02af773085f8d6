#pragma once

#include "engine/RoomBase.h"

// The last room: the network game ends, the closing picture shows for ten seconds (a click or a key
// cuts them short), then the program ends.
class RoomExit : public RoomBase {
public:
    static constexpr int BACKGROUND = 9999;
    static constexpr int WAIT_SECONDS = 10;
    // The menu bar items greyed, by position from the first.
    static constexpr int MENU_ITEMS_GREYED = 10;

    RoomExit();
    // The screen goes black.
    ~RoomExit() override;

    void init() override;
    // A press or a key ends the wait on the next frame; the event is taken.
    int handleEvent(InputEvent& event) override;
};
