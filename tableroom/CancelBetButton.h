#pragma once

#include "tableroom/BetStepButton.h"

// The bet panel's Cancel button (Esc): back to the action panel without a bet.
class CancelBetButton : public BetStepButton {
public:
    explicit CancelBetButton(BetPanel& panel);
    ~CancelBetButton() override = default;

    void primaryAction(int argument) override;
};
