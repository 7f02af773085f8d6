/*
 * Lets the user pick a stored player by name and resets that player after a confirmation. build
 * makes the controls, open shows the last player's name, and the arrows step through the slots.
 * The label's text is the only record of the choice, so a step looks its slot up again by name. OK
 * copies that text to pendingResetName and asks; the answer arrives later, Yes through
 * resetPendingPlayer and No through open.
 */
#include "casino/ResetPlayerPanel.h"

#include "casino/LastPlayer.h"
#include "casino/PanelControls.h"
#include "casino/PokerGame.h"
#include "casino/ResetNextPlayerButton.h"
#include "casino/ResetPreviousPlayerButton.h"
#include "engine/PanelHelpButton.h"
#include "engine/TextLabel.h"
#include "engine/Trace.h"
#include "platform/MessageBox.h"
#include "table/Player.h"
#include "table/PokerTable.h"

#include <cstdio>
#include <cstring>

// Carries the choice from onOK to the later answer, and is emptied once the database has answered
// the reset.
char pendingResetName[PlayerDatabase::NAME_SIZE] = {};

namespace {

constexpr int PREVIOUS_PICTURE = 8316;
constexpr int NEXT_PICTURE = 8315;
constexpr int KEY_LEFT = 0x25;
constexpr int KEY_RIGHT = 0x27;

void copyName(char (&to)[PlayerDatabase::NAME_SIZE], const char* from) {
    // A null name becomes empty. The last byte is set by hand because strncpy adds no terminator
    // when the source fills the count.
    std::strncpy(to, from ? from : "", sizeof to - 1);
    to[sizeof to - 1] = 0;
}

int16_t wrapSlot(int slot) {
    // The added slot count keeps a step back from slot 0 in range: -1 becomes the last slot, where
    // a plain % would stay negative.
    return int16_t((slot + PlayerDatabase::PLAYER_SLOTS) % PlayerDatabase::PLAYER_SLOTS);
}

} // namespace

ResetPlayerPanel::ResetPlayerPanel() : DialogPanel(0, 1) {}

void ResetPlayerPanel::build() {
    setBackground(BACKGROUND);
    addStandardButtons(PANEL_BUTTONS_OK_CANCEL_HELP);
    if (helpButton)
        helpButton->helpId = HELP_CONTEXT;

    nameLabel = addLabel(*this, new TextLabel, 2, 43, 59, 146, 18, ALIGN_HCENTER | ALIGN_VCENTER, 1);
    // Every opening shows the "LastPlayer" name instead.
    showName("You");
    previousButton = addControl(*this, new ResetPreviousPlayerButton(this), PREVIOUS_PICTURE, 151, 79);
    nextButton = addControl(*this, new ResetNextPlayerButton(this), NEXT_PICTURE, 175, 79);
    for (Button* arrow : {static_cast<Button*>(previousButton), static_cast<Button*>(nextButton)})
        if (arrow)
            arrow->setCels(0, 1, 1, 0);
    if (previousButton)
        previousButton->setHotkey(KEY_LEFT);
    if (nextButton)
        nextButton->setHotkey(KEY_RIGHT);
}

void ResetPlayerPanel::showName(const char* name) {
    char cut[PlayerDatabase::NAME_SIZE];
    copyName(cut, name);
    if (nameLabel)
        nameLabel->setText(cut);
}

void ResetPlayerPanel::open() {
    setResult(0);
    char last[PlayerDatabase::NAME_SIZE];
    readLastPlayer(last);
    showName(last);
    show();
}

void ResetPlayerPanel::previousPlayer() {
    step(-1);
}

void ResetPlayerPanel::nextPlayer() {
    step(1);
}

void ResetPlayerPanel::step(int direction) {
    PokerGame* game = currentPokerGame();
    if (!game || !nameLabel)
        return;
    PlayerDatabase& players = game->playerDatabase;
    players.listNames(&names[0][0]);
    // A name that is not stored counts as slot 0.
    const int16_t current = players.findPlayer(nameLabel->text());
    int16_t candidate = wrapSlot((current < 0 ? 0 : current) + direction);
    char name[PlayerDatabase::NAME_SIZE];
    players.getName(candidate, name);
    // Empty names mark free slots. The count bounds the search, so it ends even when no slot is
    // used.
    for (int more = 0; !name[0] && more < PlayerDatabase::SLOTS; ++more) {
        candidate = wrapSlot(candidate + direction);
        players.getName(candidate, name);
    }
    players.listNames(&names[0][0]);
    showName(names[0][0] ? name : "You");
}

void ResetPlayerPanel::onOK() {
    DialogPanel::onOK();
    // Copied first, since the question's second line prints the copy.
    copyName(pendingResetName, nameLabel ? nameLabel->text() : "");
    question.mode = CONFIRM_RESET_PLAYER;
    std::snprintf(question.title, sizeof question.title, "Reset Player");
    std::snprintf(question.lines[0], sizeof question.lines[0], "Are you sure you want to reset");
    std::snprintf(question.lines[1], sizeof question.lines[1], "%s's", pendingResetName);
    std::snprintf(question.lines[2], sizeof question.lines[2], "bank and statistics?");
    if (confirmation)
        confirmation->ask(question);
    else
        trace("ResetPlayerPanel: no confirmation panel to ask.\n");
}

int16_t ResetPlayerPanel::resetPendingPlayer() {
    PokerGame* game = currentPokerGame();
    if (!game)
        return DB_BAD_ARGUMENT;
    PlayerDatabase& players = game->playerDatabase;
    const int16_t result = players.resetPlayerByName(pendingResetName);
    if (result != DB_OK) {
        // The text quotes the pending name, so it is built before that name is emptied.
        char text[96];
        std::snprintf(text, sizeof text, "No stored player is named \"%s\"; nobody was reset.",
                      pendingResetName);
        pendingResetName[0] = 0;
        platform::messageBox(text, "Reset Player", platform::MessageBoxButtons::Ok,
                             platform::MessageBoxIcon::Information);
        return result;
    }
    pendingResetName[0] = 0;
    if (theTable) {
        for (int32_t seat = 0; seat < 8; ++seat) {
            Player* player = theTable->getSeat(seat);
            if (!player || player->getKind() != PLAYER_HUMAN)
                continue;
            // The stored cash is divided by 100 for the table, dropping the remainder: 12345
            // becomes 123.
            player->setMoney(players.getCash(game->currentPlayer) / 100);
            player->showMoney();
        }
    }
    return DB_OK;
}
