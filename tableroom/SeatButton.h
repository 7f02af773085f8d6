#pragma once

#include "engine/Button.h"

#include <cstdint>

class PanelServices;
class PokerTable;
class SeatSelectPanel;

// The command posted when the local network player leaves through its own seat button.
constexpr int CMD_LEAVE_NETWORK_GAME = 40072;

// The clickable place over a seat, shown between hands: a left click opens the seat selection for
// the seat, a right click empties it (in network play: leaves the game, or removes a player).
// Nothing changes during a tournament.
class SeatButton : public Button {
public:
    static constexpr int PICTURE = 3142;
    static constexpr int PRIORITY = 100;
    // What primaryAction is told.
    static constexpr int LEFT_CLICK = 1;
    static constexpr int RIGHT_CLICK = 2;

    // services may be null offline.
    SeatButton(int32_t seat, PokerTable& table, SeatSelectPanel& selectPanel, PanelServices* services);
    ~SeatButton() override = default;

    int handleEvent(InputEvent& event) override;
    // Shown with the look of an occupied or an empty seat.
    void show() override;
    void primaryAction(int click) override;

    // Occupied: cels 2, 2, 2, 2 (the figure shows through); empty: 0, 1, 0, 0.
    void setOccupiedLook(bool occupied);

    int32_t seat;
    PokerTable& table;
    SeatSelectPanel& selectPanel;
    PanelServices* services;
    // Set from a left press over the button until the left release.
    int captured = 0;

private:
    bool tableRoomExists() const;
    void networkRightClick();
    void emptySeatNow();
};
