/*
 * Hands the view number stored at construction to the panel's selectView; with no panel it does
 * nothing.
 */
#include "casino/StatisticsViewButton.h"

#include "casino/StatisticsPanel.h"

StatisticsViewButton::StatisticsViewButton(StatisticsPanel* panel, int view)
    : Button(0, 0), panel(panel), view(view) {}

void StatisticsViewButton::primaryAction(int) {
    if (panel)
        panel->selectView(view);
}
