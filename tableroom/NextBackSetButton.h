#pragma once

#include "engine/Button.h"

class CardBackPanel;

// The card-back panel's next set (Right arrow key, n); from the last set to the first.
class NextBackSetButton : public Button {
public:
    explicit NextBackSetButton(CardBackPanel& panel);
    ~NextBackSetButton() override = default;

    void primaryAction(int argument) override;

    CardBackPanel& panel;
};
