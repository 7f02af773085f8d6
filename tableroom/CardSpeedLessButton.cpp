/*
 * Steps the panel's card speed down by one, towards 0, the fastest.
 */
#include "tableroom/CardSpeedLessButton.h"

#include "tableroom/ControlsPanel.h"

CardSpeedLessButton::CardSpeedLessButton(ControlsPanel& panel) : Button(0, 0), panel(panel) {}

void CardSpeedLessButton::primaryAction(int) {
    panel.stepCardSpeed(-1);
}
