#pragma once

#include "engine/Button.h"

class ControlsPanel;

// The card speed slider's up arrow: one step faster.
class CardSpeedLessButton : public Button {
public:
    explicit CardSpeedLessButton(ControlsPanel& panel);
    ~CardSpeedLessButton() override = default;

    void primaryAction(int argument) override;

    ControlsPanel& panel;
};
