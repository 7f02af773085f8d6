/*
 * Passes the button's action to its panel's newPlayer; a null panel makes it do nothing.
 */
#include "casino/NewPlayerButton.h"

#include "casino/SelectPlayerPanel.h"

NewPlayerButton::NewPlayerButton(SelectPlayerPanel* panel) : Button(0, 0), panel(panel) {}

void NewPlayerButton::primaryAction(int) {
    if (panel)
        panel->newPlayer();
}
