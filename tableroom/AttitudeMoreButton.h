#pragma once

#include "engine/Button.h"

class ControlsPanel;

// The attitude slider's up arrow: the opponents react more readily.
class AttitudeMoreButton : public Button {
public:
    explicit AttitudeMoreButton(ControlsPanel& panel);
    ~AttitudeMoreButton() override = default;

    void primaryAction(int argument) override;

    ControlsPanel& panel;
};
