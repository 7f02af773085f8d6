/*
 * Hands sex 0 and its own radio flag to the panel when pressed.
 */
#include "casino/SexButtonFirst.h"

#include "casino/SelectPlayerPanel.h"

SexButtonFirst::SexButtonFirst(SelectPlayerPanel* panel, int isRadio)
    : Button(0, 0), panel(panel), radio(isRadio) {}

void SexButtonFirst::primaryAction(int) {
    if (panel)
        panel->chooseSex(0, radio);
}
