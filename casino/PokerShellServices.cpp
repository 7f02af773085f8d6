/*
 * Serves the table room: it hands out the game's other service objects, passes player and snapshot
 * requests on to the game and its database, and makes and opens the player panels. The panels
 * travel as plain DialogPanel pointers, and the opening calls cast them back without a check. Each
 * must therefore be given the panel made by its matching make call, or null, which does nothing.
 */
#include "casino/PokerShellServices.h"

#include "casino/NetworkPlay.h"
#include "casino/PokerGame.h"
#include "engine/DialogPanel.h"
#include "engine/ProfileFile.h"
#include "engine/Script.h"
#include "table/TableServices.h"

// A reference to a member of the game, so it must not be kept beyond the game's life.
CasinoServices& PokerShellServices::casino() {
    return game.services;
}

// Null has two causes, no network play or no table network yet, and callers must allow for it.
TableNetwork* PokerShellServices::network() {
    return networkPlay ? networkPlay->tableNetwork() : nullptr;
}

PanelServices* PokerShellServices::panelServices() {
    return &game.panelServices;
}

int32_t PokerShellServices::getBank(int16_t slot) {
    return game.playerDatabase.getBank(slot);
}

int16_t PokerShellServices::getLoanCount(int16_t slot) {
    return game.playerDatabase.getLoanCount(slot);
}

int16_t PokerShellServices::checkFameOrShame(int16_t slot) {
    return game.playerDatabase.checkFameOrShame(slot);
}

// The amount is 64 bits wide, unlike the bank balance; keep it so in the caller.
int64_t PokerShellServices::hallAmount(int16_t slot) {
    return game.playerDatabase.hallAmount(slot);
}

int16_t PokerShellServices::retirePlayer(int16_t slot, int16_t kind) {
    return game.playerDatabase.retirePlayer(slot, kind);
}

int16_t PokerShellServices::resetPlayer(int16_t slot) {
    return game.playerDatabase.resetPlayer(slot);
}

void PokerShellServices::addTournamentWinnings(int16_t slot, int32_t dollars, int32_t index) {
    game.playerDatabase.addTournamentWinnings(slot, dollars, index);
}

void PokerShellServices::countTournamentResult(int16_t slot, int32_t won, int32_t index) {
    game.playerDatabase.countTournamentResult(slot, won, index);
}

// The game owns the record after this call and may release it at the next one, so the caller must
// not release it too.
void PokerShellServices::keepResumeTable(SavedTableRecord* record, int fromAtm) {
    game.keepResumeTable(record, fromAtm);
}

void PokerShellServices::keepExitSavedGame(SavedTableRecord* record) {
    game.keepExitSavedGame(record);
}

// The player panels are built in files of their own beside the table room; until they are part of
// the build, the player of the "LastPlayer" setting plays and no statistics are shown.

#include "casino/NewPlayerPanel.h"
#include "casino/ResetPlayerPanel.h"
#include "casino/SelectPlayerPanel.h"
#include "casino/StatisticsPanel.h"
#include "tableroom/MakePanel.h"

DialogPanel* PokerShellServices::makeSelectPlayerPanel() {
    return makePanel<SelectPlayerPanel>(SelectPlayerPanel::PANEL_X, SelectPlayerPanel::PANEL_Y);
}

// Links the new panel to the selection panel when both exist. If either is null the link is left
// out, and the naming panel is still returned as it is.
DialogPanel* PokerShellServices::makeNewPlayerPanel(DialogPanel* selectPlayerPanel) {
    auto* naming = makePanel<NewPlayerPanel>(NewPlayerPanel::PANEL_X, NewPlayerPanel::PANEL_Y);
    if (naming && selectPlayerPanel)
        static_cast<SelectPlayerPanel*>(selectPlayerPanel)->setNewPlayerPanel(naming);
    return naming;
}

// The asker is attached here and not when the panel is opened, so it has to exist by now and stay
// valid while the panel may use it.
DialogPanel* PokerShellServices::makeResetPlayerPanel(ConfirmAsker* confirmation) {
    auto* reset = makePanel<ResetPlayerPanel>(ResetPlayerPanel::PANEL_X, ResetPlayerPanel::PANEL_Y);
    if (reset)
        reset->setConfirmAsker(confirmation);
    return reset;
}

DialogPanel* PokerShellServices::makeStatisticsPanel() {
    auto* statistics = new StatisticsPanel;
    if (!statistics)
        return nullptr;
    // Hidden before it is built, so it stays out of sight until openStatisticsPanel shows it.
    statistics->hide();
    statistics->build();
    return statistics;
}

// The script and both flags go to the panel unchanged; without a panel nothing is opened and the
// script is not told.
void PokerShellServices::openSelectPlayerPanel(DialogPanel* panel, Script* script, int mustChoose,
                                               int atTable) {
    if (panel)
        static_cast<SelectPlayerPanel*>(panel)->open(script, mustChoose, atTable);
}

void PokerShellServices::openResetPlayerPanel(DialogPanel* panel) {
    if (panel)
        static_cast<ResetPlayerPanel*>(panel)->open();
}

void PokerShellServices::openStatisticsPanel(DialogPanel* panel, int kind) {
    if (!panel)
        return;
    auto* statistics = static_cast<StatisticsPanel*>(panel);
    // Opened for its kind before it is shown, so that it does not appear with the contents of an
    // earlier kind. The show call is needed because the panel was made hidden.
    statistics->open(kind);
    statistics->show();
}
