/*
 * Carries out what the table asks of its surroundings by passing each request to the room, its
 * shell, its panels or the platform. The panel pointers live in the room and are read anew at each
 * call, so buildPanels has to run before the deal panel and seat button calls can reach anything.
 * Its own state here is the nesting of the wait cursor.
 */
#include "tableroom/RoomPokerServices.h"

#include "tableroom/PokerCharacter.h"

#include "engine/DialogPanel.h"
#include "engine/Game.h"
#include "engine/Script.h"
#include "engine/SoundCue.h"
#include "tableroom/DealersChoicePanel.h"
#include "tableroom/HandScripts.h"
#include "tableroom/RoomPoker.h"
#include "tableroom/ShellServices.h"
#include "tableroom/TablePanelCalls.h"
#include "tableroom/TournamentWinnerPanel.h"

#include "platform/Cursor.h"
#include "platform/Menu.h"

bool RoomPokerServices::isOnline() const {
    return room.networkMode != 0;
}

int16_t RoomPokerServices::colorScheme() const {
    return room.colorScheme();
}

// The deal runs as a sub-script of the room's script, so the hand cycle stands still until the
// cards are out and then enters the state it had stored.
void RoomPokerServices::startDealScript(GameFamily family) {
    Script* script = room.script;
    if (!script)
        return;
    if (Script* deal = makeDealScript(family)) {
        script->setSubScript(deal);
        return;
    }
    // Without a deal script there is nothing to wait for: the hand cycle goes on.
    script->waitTicks(0);
}

// Marks are applied in list order, so of two opposite marks for one item the later one wins.
// Enabling and checking are separate properties, and an item may get a mark for each.
void RoomPokerServices::applyMenuMarks(const MenuMarks& marks) {
    for (int i = 0; i < marks.count(); ++i) {
        const MenuMark& mark = marks.at(i);
        switch (mark.kind) {
        case MENU_MARK_ENABLE:
            platform::enableMenuCommand(mark.item, true);
            break;
        case MENU_MARK_GREY:
            platform::enableMenuCommand(mark.item, false);
            break;
        case MENU_MARK_CHECK:
            platform::checkMenuCommand(mark.item, true);
            break;
        case MENU_MARK_UNCHECK:
            platform::checkMenuCommand(mark.item, false);
            break;
        }
    }
}

void RoomPokerServices::playSound(int32_t sound) {
    // Without a game or a sound cue the request is dropped silently.
    if (theGame && theGame->soundCue)
        theGame->soundCue->play(sound, 0, nullptr);
}

// Requests nest: on, on, off, off takes the depth through 1, 2, 1, 0, and the cursor changes only
// at the first and the last. An off without a matching on is ignored, so the depth never drops
// below zero.
void RoomPokerServices::setWaitCursor(bool on) {
    if (on) {
        if (waitDepth++ == 0) {
            // Saved only by the outermost request; an inner one would save the wait cursor itself
            // and the old shape would be lost.
            cursorBefore = int(platform::cursor());
            platform::setCursor(platform::CursorShape::Wait);
        }
    } else if (waitDepth > 0 && --waitDepth == 0) {
        platform::setCursor(platform::CursorShape(cursorBefore));
    }
}

SeatCharacter* RoomPokerServices::makeCharacter(int32_t seat, int32_t personality) {
    return makePokerCharacter(seat, personality, room.shell.casino());
}

// The leading :: here and in the forwarders below selects the free function of the same name;
// without it, name lookup would stop at this method.
void RoomPokerServices::openSitOutPanel(int32_t seat, Script* script) {
    ::openSitOutPanel(room.tablePanels, seat, script);
}

void RoomPokerServices::makeSeatButton(int32_t seat, int32_t x, int32_t y) {
    ::makeSeatButton(room.tablePanels, seat, x, y);
}

void RoomPokerServices::setSeatButtonCels(int32_t seat, int32_t up, int32_t down, int32_t over,
                                          int32_t disabled) {
    ::setSeatButtonCels(room.tablePanels, seat, up, down, over, disabled);
}

void RoomPokerServices::showSeatButton(int32_t seat) {
    ::showSeatButton(room.tablePanels, seat);
}

void RoomPokerServices::buildPanels() {
    // The set is made once and needs the table; a later call keeps it and only fetches the three
    // panel pointers from it again.
    if (room.table && !room.tablePanels)
        room.tablePanels = makeTablePanels(*room.table, room.shell.panelServices());
    room.dealPanel = dealPanelOf(room.tablePanels);
    room.tournamentPanel = tournamentPanelOf(room.tablePanels);
    room.seatSelectPanel = seatSelectPanelOf(room.tablePanels);
    auto* winner = new TournamentWinnerPanel;
    if (winner) {
        // It places itself.
        winner->hide();
        winner->build();
    }
    room.tournamentWinnerPanel = winner;
}

void RoomPokerServices::openDealPanel() {
    ::openDealPanel(room.dealPanel);
}

void RoomPokerServices::hideDealPanel() {
    // hide is called on the panel itself, so the check for a missing panel has to be here.
    if (room.dealPanel)
        room.dealPanel->hide();
}

void RoomPokerServices::setDealPanelTitle(const char* title) {
    ::setDealPanelTitle(room.dealPanel, title);
}

void RoomPokerServices::setDealPanelVenue(const char* venue) {
    ::setDealPanelVenue(room.dealPanel, venue);
}

void RoomPokerServices::setDealPanelLimits(const char* limits) {
    ::setDealPanelLimits(room.dealPanel, limits);
}

void RoomPokerServices::setDealPanelAtm(bool enabled) {
    ::setDealPanelAtm(room.dealPanel, enabled);
}

void RoomPokerServices::openDealersChoicePanel() {
    // Without the panel the human passes the deal on rather than leave the hand cycle waiting.
    if (room.dealersChoicePanel)
        room.dealersChoicePanel->open();
    else
        ::openDealPanel(room.dealPanel);
}

void RoomPokerServices::showHighScorePanel(const HighScoreRows& rows) {
    // Filled before it opens, so the panel comes up with the new rows.
    fillHighScorePanel(room.highScorePanel, rows);
    openHighScorePanel(room.highScorePanel);
}
