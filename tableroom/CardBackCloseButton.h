#pragma once

#include "engine/Button.h"

class CardBackPanel;

// The card-back panel's close button (Escape, c): the backs stay as they were.
class CardBackCloseButton : public Button {
public:
    explicit CardBackCloseButton(CardBackPanel& panel);
    ~CardBackCloseButton() override = default;

    void primaryAction(int argument) override;

    CardBackPanel& panel;
};
