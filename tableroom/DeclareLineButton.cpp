/*
 * Turns a press on a drawn line into its radio's choice, ignored while that radio is missing or
 * disabled.
 */
#include "tableroom/DeclareLineButton.h"

#include "tableroom/DeclareButton.h"
#include "tableroom/DeclarePanel.h"

DeclareLineButton::DeclareLineButton(DeclarePanel& panel, int16_t value)
    : Button(0, 0), panel(panel), value(value) {}

void DeclareLineButton::primaryAction(int) {
    DeclareButton* radio = panel.choiceButton(value);
    if (radio && radio->isEnabled())
        panel.choose(value);
}
