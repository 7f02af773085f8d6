#pragma once

#include "engine/Button.h"

class ActionPanel;

// The action panel's Raise or Open (r, o): the human bets, opens or raises; the bet panel or the fixed bet
// gives the amount.
class RaiseButton : public Button {
public:
    explicit RaiseButton(ActionPanel& panel);
    ~RaiseButton() override = default;

    void primaryAction(int argument) override;

    ActionPanel& panel;
};
