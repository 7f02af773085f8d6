/*
 * Passes a press of the button on to its panel.
 */
#include "tableroom/DealButton.h"

#include "tableroom/DealPanel.h"

DealButton::DealButton(DealPanel& panel) : Button(0, 0), panel(panel) {}

void DealButton::primaryAction(int) {
    panel.deal();
}
