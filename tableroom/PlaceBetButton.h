#pragma once

#include "tableroom/BetStepButton.h"

// The bet panel's Bet button (Enter, space): places the bet once it reaches the minimum.
class PlaceBetButton : public BetStepButton {
public:
    explicit PlaceBetButton(BetPanel& panel);
    ~PlaceBetButton() override = default;

    void primaryAction(int argument) override;
};
