/*
 * Copies the button's helpId into the panel before calling onHelp, which takes no argument.
 */
#include "engine/PanelHelpButton.h"

#include "engine/DialogPanel.h"

PanelHelpButton::PanelHelpButton(DialogPanel* panel) : Button(0, 0), panel(panel) {
    setCels(0, 1, 2, 0);
}

void PanelHelpButton::primaryAction(int) {
    if (!panel)
        return;
    panel->helpId = helpId;
    panel->onHelp();
}
