/*
 * Shifts a fixed step between the panel's bet and its money left, keeping their sum unchanged,
 * then redraws both labels.
 */
#include "tableroom/BetStepButton.h"

#include "tableroom/BetPanel.h"

BetStepButton::BetStepButton(BetPanel& panel, int32_t step) : Button(0, 0), panel(panel), step(step) {}

void BetStepButton::primaryAction(int) {
    panel.addToBet(step);
    panel.subtractFromMoneyLeft(step);
    panel.showBet();
    panel.showMoneyLeft();
}

void BetStepButton::secondaryAction() {
    panel.subtractFromBet(step);
    panel.addToMoneyLeft(step);
    panel.showBet();
    panel.showMoneyLeft();
}
