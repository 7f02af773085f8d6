#pragma once

#include "engine/Button.h"

// The statistics panel's scroll thumb: it shows where the rows stand and does nothing itself.
class StatisticsThumb : public Button {
public:
    StatisticsThumb() : Button(0, 0) {}
    ~StatisticsThumb() override = default;

    void primaryAction(int argument) override;
};
