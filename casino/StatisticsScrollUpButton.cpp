/*
 * Passes the button's action on to its panel's scrollUp; with no panel it does nothing.
 */
#include "casino/StatisticsScrollUpButton.h"

#include "casino/StatisticsPanel.h"

StatisticsScrollUpButton::StatisticsScrollUpButton(StatisticsPanel* panel) : Button(0, 0), panel(panel) {}

void StatisticsScrollUpButton::primaryAction(int) {
    if (panel)
        panel->scrollUp();
}
