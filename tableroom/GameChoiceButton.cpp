/*
 * Keeps one choice number and hands it to the panel's mark when pressed.
 */
#include "tableroom/GameChoiceButton.h"

#include "tableroom/DealersChoicePanel.h"

GameChoiceButton::GameChoiceButton(DealersChoicePanel& panel, int16_t choice)
    : Button(0, 0), panel(panel), choice(choice) {}

void GameChoiceButton::primaryAction(int) {
    panel.mark(choice);
}
