/*
 * A press moves the card-back panel one set forward through stepSet(1).
 */
#include "tableroom/NextBackSetButton.h"

#include "tableroom/CardBackPanel.h"

NextBackSetButton::NextBackSetButton(CardBackPanel& panel) : Button(0, 0), panel(panel) {}

void NextBackSetButton::primaryAction(int) {
    panel.stepSet(1);
}
