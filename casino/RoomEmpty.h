#pragma once

#include "tableroom/RoomCasino.h"

// The room for a number whose own room is not built yet: its background only (black without one)
// and, for a room that has a menu bar of its own, that menu, with Exit and the way back to the table.
class RoomEmpty : public RoomCasino {
public:
    explicit RoomEmpty(int background = 0, int menu = 0) : menuBar(menu) { setBackground(background); }
    ~RoomEmpty() override = default;

    void init() override;
    // The ATM menu's "&Leave ATM" goes back to the table; its other commands wait for the ATM.
    void command(int commandId) override;

    int menuBar;
};
