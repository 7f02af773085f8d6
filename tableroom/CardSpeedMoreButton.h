#pragma once

#include "engine/Button.h"

class ControlsPanel;

// The card speed slider's down arrow: one step slower.
class CardSpeedMoreButton : public Button {
public:
    explicit CardSpeedMoreButton(ControlsPanel& panel);
    ~CardSpeedMoreButton() override = default;

    void primaryAction(int argument) override;

    ControlsPanel& panel;
};
