/*
 * Passes the button's action on to its panel's scrollDown; with no panel it does nothing.
 */
#include "casino/StatisticsScrollDownButton.h"

#include "casino/StatisticsPanel.h"

StatisticsScrollDownButton::StatisticsScrollDownButton(StatisticsPanel* panel) : Button(0, 0), panel(panel) {}

void StatisticsScrollDownButton::primaryAction(int) {
    if (panel)
        panel->scrollDown();
}
