/*
 * Steps the panel's card speed up by one, towards 9, the slowest.
 */
#include "tableroom/CardSpeedMoreButton.h"

#include "tableroom/ControlsPanel.h"

CardSpeedMoreButton::CardSpeedMoreButton(ControlsPanel& panel) : Button(0, 0), panel(panel) {}

void CardSpeedMoreButton::primaryAction(int) {
    panel.stepCardSpeed(1);
}
