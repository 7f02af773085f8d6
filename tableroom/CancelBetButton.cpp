/*
 * Sends the click to the bet panel's cancel, not a bet.
 */
#include "tableroom/CancelBetButton.h"

#include "tableroom/BetPanel.h"

CancelBetButton::CancelBetButton(BetPanel& panel) : BetStepButton(panel, 0) {}

void CancelBetButton::primaryAction(int) {
    panel.onCancel();
}
