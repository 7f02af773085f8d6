#pragma once

#include "tableroom/BetStepButton.h"

// The bet panel's Clear button (0): the whole bet goes back to the money left.
class ClearBetButton : public BetStepButton {
public:
    explicit ClearBetButton(BetPanel& panel);
    ~ClearBetButton() override = default;

    void primaryAction(int argument) override;
};
