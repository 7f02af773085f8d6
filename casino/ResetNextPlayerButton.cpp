/*
 * A press asks the panel for the next player; without a panel nothing happens.
 */
#include "casino/ResetNextPlayerButton.h"

#include "casino/ResetPlayerPanel.h"

ResetNextPlayerButton::ResetNextPlayerButton(ResetPlayerPanel* panel) : Button(0, 0), panel(panel) {}

void ResetNextPlayerButton::primaryAction(int) {
    if (panel)
        panel->nextPlayer();
}
