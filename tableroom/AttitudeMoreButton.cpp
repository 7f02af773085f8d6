/*
 * Turns each press of the button into one upward step on the panel.
 */
#include "tableroom/AttitudeMoreButton.h"

#include "tableroom/ControlsPanel.h"

AttitudeMoreButton::AttitudeMoreButton(ControlsPanel& panel) : Button(0, 0), panel(panel) {}

void AttitudeMoreButton::primaryAction(int) {
    panel.stepAttitude(1);
}
