/*
 * Lets the human pick the game for one Dealer's Choice hand. A press on a radio reaches mark,
 * which keeps the choice in markedChoice, and onOK turns that index into rules and starts the
 * deal. build must run before open, since open presses one of the radios it creates.
 */
#include "tableroom/DealersChoicePanel.h"

#include "table/PokerTable.h"
#include "tableroom/GameChoiceButton.h"
#include "tableroom/PanelControls.h"

namespace {

constexpr int CHOICE_X = 13, CHOICE_TOP = 34, CHOICE_PITCH = 16, CHOICE_HIT_WIDTH = 150;

} // namespace

int16_t DealersChoicePanel::lastChoice = 0;

DealersChoicePanel::DealersChoicePanel(PokerTable& table) : DialogPanel(0, 1), table(table) {}

void DealersChoicePanel::build() {
    setBackground(BACKGROUND);
    addStandardButtons(PANEL_BUTTONS_OK);
    for (int16_t i = 0; i < CHOICES; ++i) {
        // Rows are 16 apart, so choice 3 sits at y = 34 + 48 = 82.
        GameChoiceButton* button = addControl(*this, new GameChoiceButton(*this, i), RADIO_PICTURE, CHOICE_X,
                                              CHOICE_TOP + CHOICE_PITCH * i);
        if (button) {
            markRadio(*button, false, 1);
            button->setWidth(CHOICE_HIT_WIDTH);
        }
        choices[i] = button;
    }
}

void DealersChoicePanel::open() {
    // lastChoice indexes choices, so a value out of range falls back to the first game.
    const int16_t choice = lastChoice >= 0 && lastChoice < CHOICES ? lastChoice : 0;
    if (choices[choice])
        choices[choice]->primaryAction(0);
    show();
}

void DealersChoicePanel::mark(int16_t choice) {
    markedChoice = choice;
    for (GameChoiceButton* button : choices)
        if (button)
            markRadio(*button, false, 1);
    if (choices[choice])
        markRadio(*choices[choice], true, 1);
}

void DealersChoicePanel::onOK() {
    // The rules must be in place before startDeal, which comes last, once the panel has handled
    // its own OK.
    table.setRules(DEALERS_CHOICE_PANEL_GAMES[markedChoice]);
    lastChoice = markedChoice;
    DialogPanel::onOK();
    table.startDeal();
}
