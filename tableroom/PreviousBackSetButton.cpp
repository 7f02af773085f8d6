/*
 * Steps the card-back panel one set back on the button's primary action.
 */
#include "tableroom/PreviousBackSetButton.h"

#include "tableroom/CardBackPanel.h"

PreviousBackSetButton::PreviousBackSetButton(CardBackPanel& panel) : Button(0, 0), panel(panel) {}

void PreviousBackSetButton::primaryAction(int) {
    panel.stepSet(-1);
}
