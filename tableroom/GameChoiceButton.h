#pragma once

#include "engine/Button.h"

#include <cstdint>

class DealersChoicePanel;

// One game's radio on the dealer's choice panel; the game's name printed beside it takes the click
// too.
class GameChoiceButton : public Button {
public:
    GameChoiceButton(DealersChoicePanel& panel, int16_t choice);
    ~GameChoiceButton() override = default;

    void primaryAction(int argument) override;

    DealersChoicePanel& panel;
    int16_t choice;
};
