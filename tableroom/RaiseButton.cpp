/*
 * Passes the bet-or-raise choice to the action panel, without an amount.
 */
#include "tableroom/RaiseButton.h"

#include "tableroom/ActionPanel.h"

RaiseButton::RaiseButton(ActionPanel& panel) : Button(0, 0), panel(panel) {}

void RaiseButton::primaryAction(int) {
    panel.choose(CHOICE_BET_RAISE);
}
