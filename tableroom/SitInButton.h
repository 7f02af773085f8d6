#pragma once

#include "engine/Button.h"

class SitOutPanel;

// The sit-in panel's "I'm In" button (a, space): the seat plays the hand.
class SitInButton : public Button {
public:
    explicit SitInButton(SitOutPanel& panel);
    ~SitInButton() override = default;

    void primaryAction(int argument) override;

    SitOutPanel& panel;
};
