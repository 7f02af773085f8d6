/*
 * A press asks the panel for the previous player; without a panel nothing happens.
 */
#include "casino/PreviousPlayerButton.h"

#include "casino/SelectPlayerPanel.h"

PreviousPlayerButton::PreviousPlayerButton(SelectPlayerPanel* panel) : Button(0, 0), panel(panel) {}

void PreviousPlayerButton::primaryAction(int) {
    if (panel)
        panel->previousPlayer();
}
