#pragma once

#include "engine/Button.h"

class ControlsPanel;

// The attitude slider's down arrow: the opponents react less readily.
class AttitudeLessButton : public Button {
public:
    explicit AttitudeLessButton(ControlsPanel& panel);
    ~AttitudeLessButton() override = default;

    void primaryAction(int argument) override;

    ControlsPanel& panel;
};
