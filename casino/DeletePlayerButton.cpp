/*
 * Passes the button's action to its panel's deletePlayer; a null panel makes it do nothing.
 */
#include "casino/DeletePlayerButton.h"

#include "casino/SelectPlayerPanel.h"

DeletePlayerButton::DeletePlayerButton(SelectPlayerPanel* panel) : Button(0, 0), panel(panel) {}

void DeletePlayerButton::primaryAction(int) {
    if (panel)
        panel->deletePlayer();
}
