#pragma once

#include "engine/Button.h"

#include <cstdint>

class MatchPotPanel;

// Match (m) or Fold (f) on the match-pot panel; its value is the panel's answer.
class MatchPotButton : public Button {
public:
    MatchPotButton(MatchPotPanel& panel, int16_t value);
    ~MatchPotButton() override = default;

    void primaryAction(int argument) override;

    MatchPotPanel& panel;
    int16_t value;
};
