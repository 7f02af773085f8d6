#pragma once

#include "engine/Button.h"

class CardBackPanel;

// The card-back panel's previous set (Left arrow key, b); from the first set to the last.
class PreviousBackSetButton : public Button {
public:
    explicit PreviousBackSetButton(CardBackPanel& panel);
    ~PreviousBackSetButton() override = default;

    void primaryAction(int argument) override;

    CardBackPanel& panel;
};
