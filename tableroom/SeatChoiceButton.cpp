/*
 * Passes a click on to the panel as the position of this button's choice.
 */
#include "tableroom/SeatChoiceButton.h"

#include "tableroom/SeatSelectPanel.h"

SeatChoiceButton::SeatChoiceButton(SeatSelectPanel& panel, int32_t position)
    : Button(0, 0), panel(panel), position(position) {}

void SeatChoiceButton::primaryAction(int) {
    panel.choose(position);
}
