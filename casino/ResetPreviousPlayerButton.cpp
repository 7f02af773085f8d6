/*
 * A press asks the panel to step back one player; without a panel nothing happens.
 */
#include "casino/ResetPreviousPlayerButton.h"

#include "casino/ResetPlayerPanel.h"

ResetPreviousPlayerButton::ResetPreviousPlayerButton(ResetPlayerPanel* panel) : Button(0, 0), panel(panel) {}

void ResetPreviousPlayerButton::primaryAction(int) {
    if (panel)
        panel->previousPlayer();
}
