/*
 * Hands its stored value to the panel's answer when pressed.
 */
#include "tableroom/MatchPotButton.h"

#include "tableroom/MatchPotPanel.h"

MatchPotButton::MatchPotButton(MatchPotPanel& panel, int16_t value)
    : Button(0, 0), panel(panel), value(value) {}

void MatchPotButton::primaryAction(int) {
    panel.answer(value);
}
