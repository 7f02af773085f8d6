#pragma once

#include "engine/Button.h"

class ResetPlayerPanel;

// The reset-player panel's previous arrow: the used slot below the shown player's, wrapping.
class ResetPreviousPlayerButton : public Button {
public:
    explicit ResetPreviousPlayerButton(ResetPlayerPanel* panel);
    ~ResetPreviousPlayerButton() override = default;

    void primaryAction(int argument) override;

    ResetPlayerPanel* panel;
};
