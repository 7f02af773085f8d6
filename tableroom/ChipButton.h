#pragma once

#include "tableroom/BetStepButton.h"

// A chip of the bet panel (1 to 8, shifted to take back): adds its value within the limits and the money, or
// takes it back, never below the minimum; repeats while held.
class ChipButton : public BetStepButton {
public:
    ChipButton(BetPanel& panel, int32_t value);
    ~ChipButton() override = default;

    void primaryAction(int argument) override;
    void secondaryAction() override;
};
