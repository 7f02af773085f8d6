#pragma once

#include "engine/Button.h"

class StatisticsPanel;

// Scrolls the statistics up a row; held, it repeats.
class StatisticsScrollUpButton : public Button {
public:
    explicit StatisticsScrollUpButton(StatisticsPanel* panel);
    ~StatisticsScrollUpButton() override = default;

    void primaryAction(int argument) override;

    StatisticsPanel* panel;
};
