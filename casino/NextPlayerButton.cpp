/*
 * Passes its primary action to the panel's nextPlayer; a null panel is ignored.
 */
#include "casino/NextPlayerButton.h"

#include "casino/SelectPlayerPanel.h"

NextPlayerButton::NextPlayerButton(SelectPlayerPanel* panel) : Button(0, 0), panel(panel) {}

void NextPlayerButton::primaryAction(int) {
    if (panel)
        panel->nextPlayer();
}
