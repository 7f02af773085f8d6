#pragma once

#include "engine/Button.h"

class ResetPlayerPanel;

// The reset-player panel's next arrow: the used slot above the shown player's, wrapping.
class ResetNextPlayerButton : public Button {
public:
    explicit ResetNextPlayerButton(ResetPlayerPanel* panel);
    ~ResetNextPlayerButton() override = default;

    void primaryAction(int argument) override;

    ResetPlayerPanel* panel;
};
