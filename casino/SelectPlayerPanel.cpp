/*
 * Lets the user pick, add or delete the player who plays, and applies the choice to the game and
 * the table. The names come from the player database into a sorted array, while the shown choice
 * lives only in the label's text; browsing, deleting and OK all read it back from there. Showing a
 * stored name also writes that player's sex to the game. OK works in a fixed order: the old
 * player's result is recorded, the new player is made current, and only then are the human seats
 * emptied and filled again.
 */
#include "casino/SelectPlayerPanel.h"

#include "casino/DeletePlayerButton.h"
#include "casino/LastPlayer.h"
#include "casino/NewPlayerButton.h"
#include "casino/NewPlayerPanel.h"
#include "casino/NextPlayerButton.h"
#include "casino/PanelControls.h"
#include "casino/PokerGame.h"
#include "casino/PreviousPlayerButton.h"
#include "casino/SexButtonFirst.h"
#include "casino/SexButtonSecond.h"
#include "engine/PanelCancelButton.h"
#include "engine/TextLabel.h"
#include "platform/AsciiCase.h"
#include "platform/MessageBox.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "table/SavedTableRecord.h"

#include <cstring>
#include <utility>

namespace {

constexpr int DELETE_PICTURE = 8326;
constexpr int NEW_PICTURE = 8327;
constexpr int RADIO_PICTURE = 8313;
constexpr int PORTRAIT_PICTURE = 3327;
constexpr int PREVIOUS_PICTURE = 8316;
constexpr int NEXT_PICTURE = 8315;
constexpr int KEY_LEFT = 0x25;
constexpr int KEY_RIGHT = 0x27;
// The sex radios' hit areas reach over the words printed beside them.
constexpr int FIRST_RADIO_WIDTH = 66;
constexpr int SECOND_RADIO_WIDTH = 56;
// The human's personality numbers: 11 for sex 0, 12 for sex 1.
constexpr int32_t HUMAN_PERSONALITY = 11;

// A marked radio has cel 2 as its normal picture, and chooseSex reads that cel to learn whether a
// radio is already on. Change the two together.
void markRadio(Button* radio, bool marked) {
    if (!radio)
        return;
    if (marked)
        radio->setCels(2, 3, 2, 2);
    else
        radio->setCels(0, 1, 0, 0);
}

// Null while there is no poker game; the callers then work with an empty list or a default sex.
PlayerDatabase* database() {
    PokerGame* game = currentPokerGame();
    return game ? &game->playerDatabase : nullptr;
}

} // namespace

SelectPlayerPanel::SelectPlayerPanel() : DialogPanel(0, 1) {}

SelectPlayerPanel* SelectPlayerPanel::makeWithNewPlayerPanel() {
    auto* select = new SelectPlayerPanel;
    auto* naming = new NewPlayerPanel;
    if (!select || !naming)
        return nullptr;
    select->placeAt(PANEL_X, PANEL_Y);
    select->hide();
    select->build();
    naming->placeAt(NewPlayerPanel::PANEL_X, NewPlayerPanel::PANEL_Y);
    naming->hide();
    naming->build();
    // Pairing sets both directions: this panel's pointer to the naming panel and that panel's
    // pointer back.
    select->setNewPlayerPanel(naming);
    return select;
}

void SelectPlayerPanel::build() {
    setBackground(BACKGROUND);
    addStandardButtons(PANEL_BUTTONS_OK_CANCEL);
    // Delete and New stand where their pictures' layout records put them.
    deleteButton = addControl(*this, new DeletePlayerButton(this), DELETE_PICTURE, 0, 0);
    newButton = addControl(*this, new NewPlayerButton(this), NEW_PICTURE, 0, 0);
    firstSexRadio = addControl(*this, new SexButtonFirst(this, 1), RADIO_PICTURE, 12, 105);
    secondSexRadio = addControl(*this, new SexButtonSecond(this, 1), RADIO_PICTURE, 88, 105);
    firstSexPicture = addControl(*this, new SexButtonFirst(this, 0), PORTRAIT_PICTURE, 12, 30);
    secondSexPicture = addControl(*this, new SexButtonSecond(this, 0), PORTRAIT_PICTURE, 88, 30);
    previousButton = addControl(*this, new PreviousPlayerButton(this), PREVIOUS_PICTURE, 104, 148);
    nextButton = addControl(*this, new NextPlayerButton(this), NEXT_PICTURE, 124, 148);
    for (Button* button : {static_cast<Button*>(deleteButton), static_cast<Button*>(newButton),
                           static_cast<Button*>(previousButton), static_cast<Button*>(nextButton)})
        if (button)
            button->setCels(0, 1, 2, 0);
    // The portraits get the unmarked cels once and keep them; chooseSex marks only the two radios.
    for (Button* button : {static_cast<Button*>(firstSexRadio), static_cast<Button*>(secondSexRadio),
                           static_cast<Button*>(firstSexPicture), static_cast<Button*>(secondSexPicture)})
        markRadio(button, false);
    if (deleteButton)
        deleteButton->setHotkey('d');
    if (newButton)
        newButton->setHotkey('n');
    if (previousButton)
        previousButton->setHotkey(KEY_LEFT);
    if (nextButton)
        nextButton->setHotkey(KEY_RIGHT);
    if (firstSexRadio)
        firstSexRadio->setWidth(FIRST_RADIO_WIDTH);
    if (secondSexRadio)
        secondSexRadio->setWidth(SECOND_RADIO_WIDTH);

    nameLabel = addLabel(*this, new TextLabel, 2, 10, 128, 146, 18, ALIGN_HCENTER | ALIGN_VCENTER, 1);
    // Comes last because it writes the label and marks the radios made above.
    refresh();
}

void SelectPlayerPanel::setNewPlayerPanel(NewPlayerPanel* panel) {
    newPlayerPanel = panel;
    if (panel)
        panel->selectPanel = this;
}

// Stores the three arguments for OK, Cancel and the new-player panel. It does not read the names
// again, so the panel shows the name that was last put in the label.
void SelectPlayerPanel::open(Script* script, int mustChooseFlag, int atTableFlag) {
    scriptToWake = script;
    mustChoose = mustChooseFlag;
    atTable = atTableFlag;
    if (mustChoose) {
        disableCancel();
        // With a choice required, nobody counts as the current player until OK names one.
        if (PokerGame* game = currentPokerGame())
            game->currentPlayerName[0] = 0;
    } else if (cancelButton) {
        cancelButton->enable();
    }
    setResult(0);
    show();
}

void SelectPlayerPanel::disableCancel() {
    if (cancelButton)
        cancelButton->disable();
}

// Refills names from the database and sorts them. The array is cleared first, so without a
// database the count is 0, and the first empty name ends the list.
void SelectPlayerPanel::loadNames() {
    std::memset(names, 0, sizeof names);
    if (PlayerDatabase* players = database())
        players->listNames(&names[0][0]);
    nameCount = 0;
    while (nameCount < PlayerDatabase::PLAYER_SLOTS && names[nameCount][0])
        ++nameCount;
    // Selection, ignoring case.
    for (int i = 0; i < nameCount; ++i) {
        // Each pass moves the smallest remaining name to place i: "bob", "Al", "cy" becomes "Al",
        // "bob", "cy".
        int smallest = i;
        for (int j = i + 1; j < nameCount; ++j)
            if (platform::compareIgnoringCase(names[j], names[smallest]) < 0)
                smallest = j;
        if (smallest != i)
            std::swap(names[i], names[smallest]);
    }
}

// Chooses what the panel shows after the stored players may have changed. The last player is
// preferred when still stored, otherwise the first name in sorted order is shown.
void SelectPlayerPanel::refresh() {
    loadNames();
    char last[PlayerDatabase::NAME_SIZE];
    readLastPlayer(last);
    PlayerDatabase* players = database();
    if (nameCount > 0) {
        const int16_t slot = players ? players->findPlayer(last) : DB_NOT_FOUND;
        if (slot >= 0) {
            showName(last);
            chooseSex(players->getSex(slot), 0);
        } else {
            showStored(0);
        }
        return;
    }
    // With no stored players there is nobody to go back to, so Cancel is shut off and a choice is
    // required. The last player's name, or "You", is offered as a new name.
    disableCancel();
    mustChoose = 1;
    showName(last[0] ? last : "You");
    PokerGame* game = currentPokerGame();
    chooseSex(game ? game->sex : 1, 0);
}

const char* SelectPlayerPanel::shownName() const {
    return nameLabel ? nameLabel->text() : "";
}

void SelectPlayerPanel::showName(const char* name) {
    // The buffer starts zeroed and at most NAME_SIZE - 1 characters are copied, so a longer name
    // is cut and still ends in a zero.
    char cut[PlayerDatabase::NAME_SIZE] = {};
    std::strncpy(cut, name ? name : "", PlayerDatabase::NAME_SIZE - 1);
    if (nameLabel)
        nameLabel->setText(cut);
}

int SelectPlayerPanel::shownPosition(bool fromLast) const {
    const char* shown = shownName();
    for (int i = 0; i < nameCount; ++i) {
        // The search can start at either end, but the answer is an index into the ascending list
        // both ways.
        const int position = fromLast ? nameCount - 1 - i : i;
        if (platform::compareIgnoringCase(names[position], shown) == 0)
            return position;
    }
    return -1;
}

void SelectPlayerPanel::showStored(int position) {
    showName(names[position]);
    PlayerDatabase* players = database();
    chooseSex(players ? players->getSex(players->findPlayer(names[position])) : 0, 0);
}

// Marks one radio, clears the other and stores the sex in the game at once, without waiting for
// OK.
void SelectPlayerPanel::chooseSex(int chosen, int fromRadio) {
    Button* radio = chosen ? static_cast<Button*>(secondSexRadio) : static_cast<Button*>(firstSexRadio);
    Button* other = chosen ? static_cast<Button*>(firstSexRadio) : static_cast<Button*>(secondSexRadio);
    // A press on the radio that is already on changes nothing. The portraits and the panel's own
    // calls pass 0, so they write game->sex even when the radio is marked.
    if (fromRadio && radio && radio->cels[BUTTON_NORMAL] == 2)
        return;
    markRadio(other, false);
    markRadio(radio, true);
    if (PokerGame* game = currentPokerGame())
        game->sex = chosen ? 1 : 0;
}

void SelectPlayerPanel::previousPlayer() {
    if (nameCount == 0)
        return;
    const int p = shownPosition(true);
    // Wraps at the front: with three names, position 0 goes to 2 and position 2 to 1. A shown name
    // that is not stored goes to the first.
    showStored(p < 0 ? 0 : p == 0 ? nameCount - 1 : p - 1);
}

void SelectPlayerPanel::nextPlayer() {
    if (nameCount == 0)
        return;
    const int p = shownPosition(false);
    // The mirror of previousPlayer: with three names, position 2 goes to 0, and a name that is not
    // stored goes to the last.
    showStored(p < 0 ? nameCount - 1 : p == nameCount - 1 ? 0 : p + 1);
}

void SelectPlayerPanel::newPlayer() {
    if (nameCount >= PlayerDatabase::PLAYER_SLOTS) {
        platform::messageBox("No more room for new players.  Try deleting some first.", "New Player",
                             platform::MessageBoxButtons::Ok, platform::MessageBoxIcon::Information);
        return;
    }
    if (!newPlayerPanel)
        return;
    hide();
    // The naming panel takes over with the same script and flags, so the reason for the choice is
    // not lost between the two.
    newPlayerPanel->open(scriptToWake, mustChoose, atTable);
}

void SelectPlayerPanel::deletePlayer() {
    PokerGame* game = currentPokerGame();
    if (!game)
        return;
    PlayerDatabase& players = game->playerDatabase;
    const int16_t slot = players.findPlayer(shownName());
    if (slot < 0) {
        // The shown name was never stored, such as the offered "You", so there is nothing to
        // delete. The first stored name replaces it, if there is one.
        previousPlayer();
        return;
    }
    const platform::MessageBoxAnswer answer =
        platform::messageBox("Are you sure you want to delete this player?", "Delete Player",
                             platform::MessageBoxButtons::OkCancel, platform::MessageBoxIcon::Question, 1);
    if (answer != platform::MessageBoxAnswer::Ok)
        return;
    // Compared before the deletion and the reload, while the label still holds the deleted
    // player's name.
    const bool current = platform::compareIgnoringCase(shownName(), game->currentPlayerName) == 0;
    if (players.deletePlayer(slot) == DB_FILE_ERROR) {
        // The player is gone from the list, but the file would bring it back at the next start.
        platform::messageBox("The player's file could not be deleted.", "Delete Player",
                             platform::MessageBoxButtons::Ok, platform::MessageBoxIcon::Information);
    }
    loadNames();
    // Deleting the current player leaves nobody to return to, so Cancel is refused from here on.
    if (current) {
        mustChoose = 1;
        disableCancel();
    }
    if (nameCount == 0)
        showName("You");
    else
        showStored(0);
}

void SelectPlayerPanel::onOK() {
    PokerGame* game = currentPokerGame();
    if (!game)
        return;
    // The name is copied out of the label because refresh may replace the label's text later in
    // this method.
    char chosen[PlayerDatabase::NAME_SIZE];
    std::strncpy(chosen, shownName(), sizeof chosen - 1);
    chosen[sizeof chosen - 1] = 0;

    // The money on the table is the old player's: it is written before another player is current.
    if (atTable && theTable)
        theTable->recordHumanResult();
    // A name that cannot be added was told to the user; the panel stays for another choice.
    if (game->choosePlayer(chosen) < 0)
        return;
    // The panel closes and the waiting script is cued only once choosePlayer has succeeded.
    DialogPanel::onOK();
    cueScript(scriptToWake);

    // The seats are emptied before a saved game is looked for, so the old player leaves the table
    // on both paths below. -1 means there is no seat to fill.
    const int32_t seat = atTable ? emptyHumanSeats() : -1;
    // Uses the current player's slot, so it has to follow choosePlayer.
    SavedTableRecord* saved = atTable ? game->playerDatabase.takeSavedGame(game->currentPlayer) : nullptr;
    refresh();
    if (saved) {
        // The saved table is handed to the game and the poker room is entered again, so the chosen
        // player is not seated here.
        game->keepResumeTable(saved, 0);
        game->setNextRoom(ROOM_POKER);
        return;
    }
    if (seat >= 0)
        seatChosenPlayer(seat);
}

void SelectPlayerPanel::onCancel() {
    // Refuses here as well as through the disabled button, so a required choice cannot be
    // cancelled.
    if (mustChoose)
        return;
    // Browsing has been writing game->sex, so the settings are loaded again before the panel is
    // refilled.
    if (PokerGame* game = currentPokerGame())
        game->loadSettings();
    refresh();
    DialogPanel::onCancel();
}

// Clears each human among the eight seats. With humans in seats 2 and 5 both are emptied and 5 is
// returned for the chosen player.
int32_t SelectPlayerPanel::emptyHumanSeats() {
    int32_t last = -1;
    if (!theTable)
        return last;
    for (int32_t seat = 0; seat < 8; ++seat) {
        Player* player = theTable->getSeat(seat);
        if (!player || player->getKind() != PLAYER_HUMAN)
            continue;
        player->setKind(PLAYER_EMPTY);
        player->setPersonality(-1);
        theTable->emptySeat(seat);
        last = seat;
    }
    return last;
}

// Fills the seat emptied before with the game's current player, so choosePlayer must have run
// first.
void SelectPlayerPanel::seatChosenPlayer(int32_t seat) {
    PokerGame* game = currentPokerGame();
    Player* player = theTable ? theTable->getSeat(seat) : nullptr;
    if (!game || !player)
        return;
    player->setKind(PLAYER_HUMAN);
    // Stored cash is in hundredths of the table's unit: 250000 becomes 2500 at the table.
    player->setMoney(game->playerDatabase.getCash(game->currentPlayer) / 100);
    player->setPersonality(HUMAN_PERSONALITY + (game->sex == 1 ? 1 : 0));
    player->newHand(0);
    theTable->showSeatLabels(seat);
    theTable->moveDealerToOccupiedSeat();
}
