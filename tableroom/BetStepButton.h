#pragma once

#include "engine/Button.h"

#include <cstdint>

class BetPanel;

// A button of the bet panel that carries a step in dollars: its primary action adds the step to
// the bet (and takes it from the money left), its secondary action takes it back.
class BetStepButton : public Button {
public:
    BetStepButton(BetPanel& panel, int32_t step);
    ~BetStepButton() override = default;

    void primaryAction(int argument) override;
    void secondaryAction() override;

    BetPanel& panel;
    int32_t step;
};
