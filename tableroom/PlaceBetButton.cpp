/*
 * The press goes to the panel's placeBet(), which handles the bet.
 */
#include "tableroom/PlaceBetButton.h"

#include "tableroom/BetPanel.h"

PlaceBetButton::PlaceBetButton(BetPanel& panel) : BetStepButton(panel, 0) {}

void PlaceBetButton::primaryAction(int) {
    panel.placeBet();
}
