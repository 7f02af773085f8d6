/*
 * Gives each seat a button that shows whether the seat is taken and turns mouse clicks into seat
 * changes. handleEvent sorts presses and releases into left and right clicks, and primaryAction
 * decides by game mode: offline a left click opens the seat selection and a right click empties
 * the seat, while online only the right click acts, to leave or to remove a player. Tournament
 * seats do not respond.
 */
#include "tableroom/SeatButton.h"

#include "engine/InputEvent.h"
#include "platform/MessageBox.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "tableroom/PanelServices.h"
#include "tableroom/SeatSelectPanel.h"

#include <cstdio>

namespace {

constexpr const char* CAPTION = "Yarlo Poker";

bool askYesNo(const char* text) {
    return platform::messageBox(text, CAPTION, platform::MessageBoxButtons::YesNo,
                                platform::MessageBoxIcon::Question) == platform::MessageBoxAnswer::Yes;
}

} // namespace

// The base button gets the leave-game command, which networkRightClick later triggers through
// Button::primaryAction.
SeatButton::SeatButton(int32_t seat, PokerTable& table, SeatSelectPanel& selectPanel, PanelServices* services)
    : Button(CMD_LEAVE_NETWORK_GAME, seat), seat(seat), table(table), selectPanel(selectPanel),
      services(services) {
    setPicture(PICTURE);
    setCels(0, 1, 0, 0);
}

bool SeatButton::tableRoomExists() const {
    // Compares addresses only and does not read the table, so it can be asked before each use of
    // it.
    return theTable == &table;
}

void SeatButton::setOccupiedLook(bool occupied) {
    // A taken seat shows cel 2 in all four states, so it does not react visibly to the mouse; an
    // empty one has its own pressed cel.
    if (occupied)
        setCels(2, 2, 2, 2);
    else
        setCels(0, 1, 0, 0);
}

// The look is taken from the seat at each showing, so a change made while the button was hidden
// appears now.
void SeatButton::show() {
    if (tableRoomExists())
        if (const Player* player = table.getSeat(seat))
            setOccupiedLook(player->getKind() != PLAYER_EMPTY);
    Button::show();
}

int SeatButton::handleEvent(InputEvent& event) {
    if (hidden)
        return 0;
    const int over = containsEvent(event);
    switch (event.type) {
    case EVENT_MOUSE_DOWN:
        if (!over && !captured)
            return 0;
        // Only a left press without the right button captures the mouse. A right press over the
        // button is still marked as handled but leaves no capture.
        if (!(event.modifiers & MOD_RIGHT_BUTTON) && (event.modifiers & MOD_LEFT_BUTTON) && !captured) {
            captured = 1;
            setVisualState(BUTTON_PRESSED);
        }
        event.handled = 1;
        return 1;
    case EVENT_MOUSE_MOVE:
        if (!over)
            setVisualState(BUTTON_NORMAL);
        else
            setVisualState(captured ? BUTTON_PRESSED : BUTTON_HOVER);
        // Moves are not claimed, so other controls also see them and can drop their hover look.
        return 0;
    case EVENT_MOUSE_UP: {
        if (!over && !captured)
            return 0;
        event.handled = 1;
        // The action comes last: it may open a modal panel or ask a question.
        int click = 0;
        // A left click needs both press and release on the button: releasing elsewhere ends the
        // capture without a click. A right click needs only the release over it.
        if ((event.modifiers & MOD_LEFT_BUTTON) && captured) {
            captured = 0;
            setVisualState(over && enabled ? BUTTON_HOVER : BUTTON_NORMAL);
            click = over && enabled ? LEFT_CLICK : 0;
        } else if ((event.modifiers & MOD_RIGHT_BUTTON) && over && enabled) {
            setVisualState(BUTTON_NORMAL);
            click = RIGHT_CLICK;
        }
        if (click)
            primaryAction(click);
        return 1;
    }
    default:
        return 0;
    }
}

void SeatButton::primaryAction(int click) {
    if (!tableRoomExists() || table.isTournament())
        return;
    const bool online = table.room().isOnline();
    if (click == LEFT_CLICK) {
        if (!online)
            selectPanel.open(seat);
        return;
    }
    if (click != RIGHT_CLICK)
        return;
    if (online)
        networkRightClick();
    else
        emptySeatNow();
}

// One's own seat means leaving, another's means removal if this player is the game master, and
// anyone else just gets a message. Both actions ask first.
void SeatButton::networkRightClick() {
    CasinoServices& casino = table.casino();
    const int32_t me = casino.netMyPlayer();
    if (seat == me) {
        if (askYesNo("Are you sure you wish to leave this game?"))
            Button::primaryAction(0);
        return;
    }
    if (services && services->netGameMaster() == me) {
        const char* name = casino.netPlayerName(seat);
        char question[96];
        std::snprintf(question, sizeof question, "Are you sure you wish to remove %s from this game?",
                      name ? name : "");
        if (askYesNo(question))
            services->sendRemovePlayer(seat);
        return;
    }
    platform::messageBox("Only the game master can remove players.", CAPTION, platform::MessageBoxButtons::Ok,
                         platform::MessageBoxIcon::Information);
}

// Does nothing for a seat already empty. Otherwise the order matters: the result is recorded while
// the seat still knows its human, and the dealer moves last, when this seat no longer counts as
// occupied.
void SeatButton::emptySeatNow() {
    Player* player = table.getSeat(seat);
    if (!player || player->getKind() == PLAYER_EMPTY)
        return;
    // The human's money goes to the player file before the seat forgets it.
    if (player->getKind() == PLAYER_HUMAN)
        table.recordHumanResult();
    setOccupiedLook(false);
    player->setKind(PLAYER_EMPTY);
    player->setPersonality(-1);
    table.emptySeat(seat);
    table.moveDealerToOccupiedSeat();
}
