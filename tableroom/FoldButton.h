#pragma once

#include "engine/Button.h"

class ActionPanel;

// The action panel's Fold (f): the human gives up the hand.
class FoldButton : public Button {
public:
    explicit FoldButton(ActionPanel& panel);
    ~FoldButton() override = default;

    void primaryAction(int argument) override;

    ActionPanel& panel;
};
