/*
 * Passes the button's primary action on to the panel's onOK, if there is one.
 */
#include "engine/PanelOkButton.h"

#include "engine/DialogPanel.h"

PanelOkButton::PanelOkButton(DialogPanel* panel) : Button(0, 0), panel(panel) {
    setCels(0, 1, 2, 0);
}

void PanelOkButton::primaryAction(int) {
    if (panel)
        panel->onOK();
}
