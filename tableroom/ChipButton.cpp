/*
 * Hands its step to the bet panel, to be added or taken back.
 */
#include "tableroom/ChipButton.h"

#include "tableroom/BetPanel.h"

ChipButton::ChipButton(BetPanel& panel, int32_t value) : BetStepButton(panel, value) {}

void ChipButton::primaryAction(int) {
    panel.addChip(step);
}

void ChipButton::secondaryAction() {
    panel.removeChip(step);
}
