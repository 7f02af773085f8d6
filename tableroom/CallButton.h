#pragma once

#include "engine/Button.h"

class ActionPanel;

// The action panel's Call or Check (c): the human checks or calls.
class CallButton : public Button {
public:
    explicit CallButton(ActionPanel& panel);
    ~CallButton() override = default;

    void primaryAction(int argument) override;

    ActionPanel& panel;
};
