#pragma once

#include "engine/Button.h"

class StatisticsPanel;

// One of the statistics panel's four view radios: net worth, Casino winnings, Friday Night
// winnings, tournaments.
class StatisticsViewButton : public Button {
public:
    StatisticsViewButton(StatisticsPanel* panel, int view);
    ~StatisticsViewButton() override = default;

    void primaryAction(int argument) override;

    StatisticsPanel* panel;
    int view;
};
