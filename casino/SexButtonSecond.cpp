/*
 * Hands sex 1 and its own radio flag to the panel when pressed.
 */
#include "casino/SexButtonSecond.h"

#include "casino/SelectPlayerPanel.h"

SexButtonSecond::SexButtonSecond(SelectPlayerPanel* panel, int isRadio)
    : Button(0, 0), panel(panel), radio(isRadio) {}

void SexButtonSecond::primaryAction(int) {
    if (panel)
        panel->chooseSex(1, radio);
}
