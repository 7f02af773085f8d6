#pragma once

#include "engine/Button.h"

#include <cstdint>

class TournamentPanel;

// The radio of one buy-in level of the tournament panel; the amount printed beside it takes the
// click too.
class BuyInButton : public Button {
public:
    BuyInButton(TournamentPanel& panel, int32_t level);
    ~BuyInButton() override = default;

    void primaryAction(int argument) override;

    TournamentPanel& panel;
    int32_t level;
};
