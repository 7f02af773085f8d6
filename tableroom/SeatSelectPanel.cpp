/*
 * Lets the player pick who sits in one seat and changes the table only on OK. Opening the panel
 * reads the seat's present occupant into choice, each click on a choice button replaces it and
 * moves the radio mark, and OK applies it if it differs from who sits there. Applying empties the
 * seat first, then seats the chosen one; a human seated elsewhere is moved, together with what the
 * others observed of him and the dealer rotations. Cancel leaves the table as it was.
 */
#include "tableroom/SeatSelectPanel.h"

#include "engine/PanelHelpButton.h"
#include "engine/PictureView.h"
#include "engine/ProfileFile.h"
#include "engine/TextLabel.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "tableroom/PanelControls.h"
#include "tableroom/PanelServices.h"
#include "tableroom/SeatButton.h"
#include "tableroom/SeatButtons.h"
#include "tableroom/SeatChoiceButton.h"

#include <initializer_list>

namespace {

constexpr int32_t HUMAN_WITH_SEX_1 = 12;

// The human is one choice whichever of his two personalities he sits with.
int32_t familyOf(int32_t personality) {
    return personality == HUMAN_WITH_SEX_1 ? CHOICE_HUMAN : personality;
}

// C++ keeps the sign of the dividend in a remainder, hence the added 8. A rotation at seat 2 when
// the human moves from 6 to 1 gives 2 + 1 - 6 = -3, which wraps to seat 5.
int32_t wrapSeat(int32_t seat) {
    return ((seat % 8) + 8) % 8;
}

} // namespace

// A row's index is also the index of its marker and picture button. The nobody row must stay last,
// because markChoice falls back to the last index.
const SeatChoice SEAT_CHOICE_TABLE[SEAT_CHOICES] = {
    {1, 1, 18, 107, 61, 19, 35},
    {2, 5, 110, 107, 62, 111, 35},
    {3, 4, 201, 107, 40, 203, 35},
    {4, 7, 294, 107, 43, 295, 35},
    {5, 6, 18, 216, 39, 19, 144},
    {6, 2, 110, 216, 60, 111, 144},
    {7, 8, 202, 216, 52, 203, 144},
    {8, 10, 294, 216, 55, 295, 144},
    {9, 9, 18, 324, 35, 19, 252},
    {10, 3, 294, 324, 79, 295, 252},
    {11, CHOICE_HUMAN, 110, 324, 75, 111, 252},
    {CHOICE_NOBODY, CHOICE_NOBODY, 202, 324, 56, 203, 252},
};

SeatSelectPanel::SeatSelectPanel(PokerTable& table, PanelServices* services, SeatButtons& seatButtons)
    : DialogPanel(0, 1), table(table), services(services), seatButtons(seatButtons) {}

int32_t SeatSelectPanel::sex() const {
    return services ? services->sex() : 0;
}

int32_t SeatSelectPanel::seatedPersonality(int32_t s) const {
    const Player* player = table.getSeat(s);
    return player && player->getKind() != PLAYER_EMPTY ? player->getPersonality() : CHOICE_NOBODY;
}

void SeatSelectPanel::build() {
    setBackground(BACKGROUND);
    addStandardButtons(PANEL_BUTTONS_OK_CANCEL_HELP);
    if (helpButton)
        helpButton->helpId = HELP_CONTEXT;
    // Behind the picture button that lies over it, which shows its pressed highlight.
    portrait = new PictureView;
    if (portrait) {
        portrait->setPicture(PORTRAIT_PICTURE);
        portrait->moveTo(111, 252);
        addChild(portrait, 1);
        portrait->setWidth(100);
    }
    nameLabel = addLabel(*this, 6, 80, 18, ALIGN_LEFT | ALIGN_VCENTER, 126, 321);
    for (int i = 0; i < SEAT_CHOICES; ++i) {
        const SeatChoice& c = SEAT_CHOICE_TABLE[i];
        markers[i] =
            addControl(*this, new SeatChoiceButton(*this, c.position), RADIO_PICTURE, c.markerX, c.markerY);
        if (markers[i]) {
            markers[i]->setCels(0, 1, 0, 0);
            // The name printed beside the marker takes the click too.
            markers[i]->setWidth(c.markerWidth);
        }
        pictures[i] = addControl(*this, new SeatChoiceButton(*this, c.position), CHOICE_PICTURE, c.pictureX,
                                 c.pictureY);
        if (pictures[i])
            pictures[i]->setCels(0, 1, 0, 0);
    }
}

void SeatSelectPanel::open(int32_t editedSeat) {
    seat = editedSeat;
    refresh();
    show();
}

// Reads the seat afresh at each opening, so a choice dropped by Cancel does not linger. A seated
// human may put 12 into choice here, while a click puts 11; comparisons therefore go through
// familyOf.
void SeatSelectPanel::refresh() {
    choice = seatedPersonality(seat);
    if (portrait)
        portrait->setPicture(sex() == 1 ? PORTRAIT_PICTURE_SEX_1 : PORTRAIT_PICTURE);
    if (nameLabel) {
        char name[64] = "You";
        if (ProfileFile* settings = table.casino().settings())
            settings->getString("LastPlayer", "You", name, sizeof name);
        nameLabel->setText(name);
    }
    markChoice(choice);
}

void SeatSelectPanel::markChoice(int32_t personality) {
    const int32_t family = familyOf(personality);
    int marked = SEAT_CHOICES - 1; // anything else is nobody
    for (int i = 0; i < SEAT_CHOICES; ++i)
        if (SEAT_CHOICE_TABLE[i].personality == family)
            marked = i;
    // All the markers are passed, so marking one also clears the one marked before.
    for (int i = 0; i < SEAT_CHOICES; ++i)
        if (markers[i])
            markRadio(*markers[i], i == marked, 0);
}

// The argument is the position number from the table, not an index: nobody is -1. An unknown
// position leaves the choice alone.
void SeatSelectPanel::choose(int32_t position) {
    for (const SeatChoice& c : SEAT_CHOICE_TABLE)
        if (c.position == position) {
            choice = c.personality;
            markChoice(choice);
        }
}

void SeatSelectPanel::onOK() {
    table.recordHumanResult();
    // The human in his seat chosen again is no change: re-seating him would lose what every seat
    // has observed about him.
    if (familyOf(choice) != familyOf(seatedPersonality(seat))) {
        // The edited seat's button is updated after this call; the seat a human leaves gets its
        // empty look in moveHumanFrom.
        apply(choice);
        if (SeatButton* button = seatButtons.at(seat))
            button->setOccupiedLook(choice != CHOICE_NOBODY);
    }
    setResult(PANEL_OK);
    hide();
}

void SeatSelectPanel::onCancel() {
    setResult(PANEL_CANCEL);
    hide();
}

// An empty seat returns early, so apply can call this without knowing whether anyone sits there.
void SeatSelectPanel::emptySeat(int32_t s) {
    Player* player = table.getSeat(s);
    if (!player || player->getKind() == PLAYER_EMPTY)
        return;
    player->setKind(PLAYER_EMPTY);
    player->setPersonality(-1);
    table.emptySeat(s);
}

// Expects the destination to be emptied already, as apply does; the loop then skips it, and only
// occupied seats swap what they hold about the two seat numbers. The old seat is emptied after
// that swap.
void SeatSelectPanel::moveHumanFrom(int32_t from, int32_t to) {
    for (Player* other : table.seats)
        if (other && other->getKind() != PLAYER_EMPTY)
            other->swapObservedSeats(int16_t(from), int16_t(to));
    emptySeat(from);
    // The dealer rotations keep their place relative to the human.
    for (int32_t* rotation : {&table.rotations.mainRotationSeat, &table.rotations.fridayRotationSeat})
        if (*rotation >= 0)
            *rotation = wrapSeat(*rotation + to - from);
    if (SeatButton* button = seatButtons.at(from))
        button->setOccupiedLook(false);
}

void SeatSelectPanel::apply(int32_t chosen) {
    const int32_t s = seat;
    Player* player = table.getSeat(s);
    table.clearTableCards(1);
    // Done even when nobody is chosen, in which case this is the whole change.
    emptySeat(s);
    if (chosen == CHOICE_NOBODY || !player)
        return;
    CasinoServices& casino = table.casino();
    int32_t personality = chosen;
    if (familyOf(chosen) == CHOICE_HUMAN) {
        if (ProfileFile* settings = casino.settings())
            settings->writeInt("FavoriteSeat", s);
        // This search has to come before setKind below marks the new seat as human, or it could
        // find that seat instead of the one he is leaving. It stays -1 if he sits nowhere else.
        int32_t from = -1;
        for (int32_t i = 0; i < 8 && from < 0; ++i)
            if (const Player* other = table.getSeat(i); other && other->getKind() == PLAYER_HUMAN)
                from = i;
        if (from >= 0)
            moveHumanFrom(from, s);
        player->setKind(PLAYER_HUMAN);
        // Cash is kept in hundredths of a dollar and table money in whole dollars: 250050 becomes
        // 2500.
        player->setMoney(casino.getCash(casino.currentPlayer()) / 100);
        personality = sex() == 1 ? HUMAN_WITH_SEX_1 : CHOICE_HUMAN;
    } else {
        player->setKind(PLAYER_COMPUTER);
    }
    player->setPersonality(personality);
    player->newHand(0);
    table.showSeatLabels(s);
    table.moveDealerToOccupiedSeat();
}
