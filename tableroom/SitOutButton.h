#pragma once

#include "engine/Button.h"

class SitOutPanel;

// The sit-in panel's sit-out button (s, Esc): the seat sits the hand out.
class SitOutButton : public Button {
public:
    explicit SitOutButton(SitOutPanel& panel);
    ~SitOutButton() override = default;

    void primaryAction(int argument) override;

    SitOutPanel& panel;
};
