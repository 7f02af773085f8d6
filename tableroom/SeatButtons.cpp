/*
 * Keeps one button per seat while leaving ownership to the room's plane. Calls that touch an
 * existing button go through at, which hands back a pointer only if that very object is still on
 * the current room's plane. So a button that went with its room makes the call do nothing.
 */
#include "tableroom/SeatButtons.h"

#include "engine/Game.h"
#include "engine/Plane.h"
#include "engine/RoomBase.h"
#include "tableroom/SeatButton.h"

void SeatButtons::make(int32_t seat, int32_t x, int32_t y, PokerTable& table, SeatSelectPanel& selectPanel,
                       PanelServices* services) {
    if (seat < 0 || seat >= SEATS)
        return;
    delete at(seat);
    auto* button = new SeatButton(seat, table, selectPanel, services);
    buttons_[seat] = {button, button ? button->serial : 0};
    if (!button)
        return;
    button->moveTo(x, y);
    button->setPriority(SeatButton::PRIORITY);
    button->init();
    button->hide();
}

void SeatButtons::setCels(int32_t seat, int32_t up, int32_t down, int32_t over, int32_t disabled) {
    // The button takes the disabled cel before the over cel, so the last two arguments trade
    // places.
    if (SeatButton* button = at(seat))
        button->setCels(up, down, disabled, over);
}

void SeatButtons::show(int32_t seat) {
    if (SeatButton* button = at(seat))
        button->show();
}

void SeatButtons::hideAll() {
    for (int32_t seat = 0; seat < SEATS; ++seat)
        if (SeatButton* button = at(seat))
            button->hide();
}

SeatButton* SeatButtons::at(int32_t seat) const {
    if (seat < 0 || seat >= SEATS || !buttons_[seat].button)
        return nullptr;
    const RoomBase* room = currentGameRoom();
    if (!room || !room->plane || !room->plane->views.contains(buttons_[seat].button))
        return nullptr;
    SeatButton* button = buttons_[seat].button;
    // The serial may be read only after the plane has confirmed the pointer; it then tells apart a
    // new view at a reused address.
    return button->serial == buttons_[seat].serial ? button : nullptr;
}
