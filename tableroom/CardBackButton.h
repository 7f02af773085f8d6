#pragma once

#include "engine/Button.h"

class CardBackPanel;

// One of the five backs of the set shown (1 to 5): every card takes it at once.
class CardBackButton : public Button {
public:
    explicit CardBackButton(CardBackPanel& panel);
    ~CardBackButton() override = default;

    void primaryAction(int argument) override;

    CardBackPanel& panel;
};
