/*
 * Answers the panel's question with the sit-in result when pressed.
 */
#include "tableroom/SitInButton.h"

#include "tableroom/SitOutPanel.h"

SitInButton::SitInButton(SitOutPanel& panel) : Button(0, 0), panel(panel) {}

void SitInButton::primaryAction(int) {
    panel.answer(SIT_IN_RESULT);
}
