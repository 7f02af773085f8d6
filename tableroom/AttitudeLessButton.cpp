/*
 * Turns each press of the button into one downward step on the panel.
 */
#include "tableroom/AttitudeLessButton.h"

#include "tableroom/ControlsPanel.h"

AttitudeLessButton::AttitudeLessButton(ControlsPanel& panel) : Button(0, 0), panel(panel) {}

void AttitudeLessButton::primaryAction(int) {
    panel.stepAttitude(-1);
}
