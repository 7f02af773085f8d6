/*
 * Answers the panel's question with the sit-out result when pressed.
 */
#include "tableroom/SitOutButton.h"

#include "tableroom/SitOutPanel.h"

SitOutButton::SitOutButton(SitOutPanel& panel) : Button(0, 0), panel(panel) {}

void SitOutButton::primaryAction(int) {
    panel.answer(SIT_OUT_RESULT);
}
