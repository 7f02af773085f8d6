/*
 * Hands a radio's press to the declare panel as its one-based choice number.
 */
#include "tableroom/DeclareButton.h"

#include "tableroom/DeclarePanel.h"

DeclareButton::DeclareButton(DeclarePanel& panel, int16_t value) : Button(0, 0), panel(panel), value(value) {}

void DeclareButton::primaryAction(int) {
    panel.choose(value);
}
