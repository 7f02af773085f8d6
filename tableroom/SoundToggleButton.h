#pragma once

#include "engine/Button.h"

class ControlsPanel;

// The game sounds check box: on or off.
class SoundToggleButton : public Button {
public:
    explicit SoundToggleButton(ControlsPanel& panel);
    ~SoundToggleButton() override = default;

    void primaryAction(int argument) override;

    ControlsPanel& panel;
};
