#pragma once

#include "engine/RoomBase.h"

class DialogPanel;

// The base of the casino's rooms (the table, the network waiting room, the ATM and the credits): the
// statistics and controls panels, each made by its menu command on first use and kept until the
// room goes.
class RoomCasino : public RoomBase {
public:
    RoomCasino() = default;
    // The controls panel goes first, then the statistics panel; the rest go with the room.
    ~RoomCasino() override;

    // A command of the room's own menu (the ATM's), passed on by the menu commands.
    virtual void command(int commandId);

    DialogPanel* statisticsPanel = nullptr;
    DialogPanel* controlsPanel = nullptr;
};
