#pragma once

#include "engine/Button.h"

class StatisticsPanel;

// Scrolls the statistics down a row; held, it repeats.
class StatisticsScrollDownButton : public Button {
public:
    explicit StatisticsScrollDownButton(StatisticsPanel* panel);
    ~StatisticsScrollDownButton() override = default;

    void primaryAction(int argument) override;

    StatisticsPanel* panel;
};
