/*
 * Runs the prize panel through its cycle. build() makes the controls once; after that the caller
 * fills in the texts, picks a layout and calls open(), which remembers the script to wake.
 * acknowledge() ends the cycle by awarding the tournament, hiding the panel and cueing that
 * script.
 */
#include "tableroom/TournamentWinnerPanel.h"

#include "engine/TextLabel.h"
#include "table/PokerTable.h"
#include "tableroom/TournamentWinnerOkButton.h"

namespace {

constexpr int LABEL_FONT = 5;
constexpr int LABEL_X = 6;
constexpr int OK_X = 24;
constexpr int OK_Y_ONE_AMOUNT = 98;
constexpr int OK_Y_TWO_AMOUNTS = 146;

TextLabel* makeLabel(int y) {
    auto* label = new TextLabel;
    if (!label)
        return nullptr;
    label->setFont(LABEL_FONT);
    label->setWidth(77);
    label->setHeight(20);
    label->setAlignment(ALIGN_HCENTER | ALIGN_VCENTER);
    label->moveTo(LABEL_X, y);
    label->hide();
    return label;
}

// A label that does not exist is skipped without a word, so text set before build() is lost.
void setText(TextLabel* label, const char* text) {
    if (label)
        label->setText(text);
}

} // namespace

TournamentWinnerPanel::TournamentWinnerPanel() : DialogPanel(0, 1) {}

void TournamentWinnerPanel::build() {
    setBackground(ONE_AMOUNT_BACKGROUND);
    placeAt(PANEL_X, PANEL_Y);
    winnerOkButton = new TournamentWinnerOkButton(this);
    if (winnerOkButton) {
        winnerOkButton->setPicture(OK_PICTURE);
        winnerOkButton->setHotkey(' ');
        winnerOkButton->setHotkey2(13);
        winnerOkButton->moveTo(OK_X, OK_Y_ONE_AMOUNT);
        winnerOkButton->hide();
        winnerOkButton->enable();
        winnerOkButton->setCels(0, 2, 2, 0);
    }
    nameLabel = makeLabel(37);
    amountLabel = makeLabel(74);
    secondAmountLabel = makeLabel(122);
    addChild(winnerOkButton, 1);
    addChild(nameLabel, 1);
    addChild(amountLabel, 1);
    addChild(secondAmountLabel, 0);
    scriptToWake = nullptr;
}

// The second label covers y 122 to 142, so with two amounts the OK moves from 98 down to 146 to
// stay clear of it. The name and the first amount keep their places in both layouts.
void TournamentWinnerPanel::setLayout(int twoAmounts) {
    setBackground(twoAmounts ? TWO_AMOUNTS_BACKGROUND : ONE_AMOUNT_BACKGROUND);
    if (winnerOkButton)
        winnerOkButton->moveTo(OK_X, twoAmounts ? OK_Y_TWO_AMOUNTS : OK_Y_ONE_AMOUNT);
    if (secondAmountLabel) {
        if (twoAmounts)
            secondAmountLabel->show();
        else
            secondAmountLabel->hide();
    }
}

void TournamentWinnerPanel::setName(const char* text) {
    setText(nameLabel, text);
}

void TournamentWinnerPanel::setAmount(const char* text) {
    setText(amountLabel, text);
}

void TournamentWinnerPanel::setSecondAmount(const char* text) {
    setText(secondAmountLabel, text);
}

void TournamentWinnerPanel::open(Script* script) {
    scriptToWake = script;
    show();
}

void TournamentWinnerPanel::acknowledge() {
    // The award comes before the cue, so the woken script carries on with the tournament already
    // awarded.
    if (theTable)
        theTable->awardTournament();
    hide();
    Script* script = scriptToWake;
    // Cleared before the cue: should the script open the panel again while it is being cued, its
    // new pointer is not wiped.
    scriptToWake = nullptr;
    cueScript(script);
}
