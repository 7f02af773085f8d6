#pragma once

#include "engine/Button.h"

class DealPanel;

// The deal panel's Deal button (d, space): starts the hand.
class DealButton : public Button {
public:
    explicit DealButton(DealPanel& panel);
    ~DealButton() override = default;

    void primaryAction(int argument) override;

    DealPanel& panel;
};
