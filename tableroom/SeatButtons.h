#pragma once

#include <cstdint>

class PanelServices;
class PokerTable;
class SeatButton;
class SeatSelectPanel;

// The eight seat buttons of the table as the table model asks for them: made on the current room's
// plane (which owns them), given their looks, shown between hands and hidden for a hand. The room
// keeps one of these and hands the table's seat-button calls to it.
class SeatButtons {
public:
    static constexpr int SEATS = 8;

    SeatButtons() = default;
    SeatButtons(const SeatButtons&) = delete;
    SeatButtons& operator=(const SeatButtons&) = delete;

    // The seat's button at (x, y), priority 100, hidden until the hand cycle shows it; a button made
    // before for the seat is deleted.
    void make(int32_t seat, int32_t x, int32_t y, PokerTable& table, SeatSelectPanel& selectPanel,
              PanelServices* services);
    // In the table model's order: up (normal), down (pressed), over (hover), disabled.
    void setCels(int32_t seat, int32_t up, int32_t down, int32_t over, int32_t disabled);
    void show(int32_t seat);
    void hideAll();
    // Null for a seat without a button, or whose button went with its room.
    SeatButton* at(int32_t seat) const;

private:
    // Each button as it was made; one no longer on the current room's plane, or another object
    // where it was (told by its serial), is never touched.
    struct Made {
        SeatButton* button = nullptr;
        int32_t serial = 0;
    };
    Made buttons_[SEATS];
};
