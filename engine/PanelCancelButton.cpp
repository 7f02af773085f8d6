/*
 * Passes the button's primary action on to the panel's onCancel; without a panel nothing happens.
 */
#include "engine/PanelCancelButton.h"

#include "engine/DialogPanel.h"

PanelCancelButton::PanelCancelButton(DialogPanel* panel) : Button(0, 0), panel(panel) {
    setCels(0, 1, 2, 0);
}

void PanelCancelButton::primaryAction(int) {
    if (panel)
        panel->onCancel();
}
