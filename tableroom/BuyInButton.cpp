/*
 * Passes a click to the tournament panel as this button's buy-in level.
 */
#include "tableroom/BuyInButton.h"

#include "tableroom/TournamentPanel.h"

BuyInButton::BuyInButton(TournamentPanel& panel, int32_t level) : Button(0, 0), panel(panel), level(level) {}

void BuyInButton::primaryAction(int) {
    panel.chooseLevel(level);
}
