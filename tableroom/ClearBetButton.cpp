/*
 * Lends the base button a step of minus the current bet for one action.
 */
#include "tableroom/ClearBetButton.h"

#include "tableroom/BetPanel.h"

ClearBetButton::ClearBetButton(BetPanel& panel) : BetStepButton(panel, 0) {}

void ClearBetButton::primaryAction(int argument) {
    step = -panel.getBet();
    BetStepButton::primaryAction(argument);
    step = 0;
}
