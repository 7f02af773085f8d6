#pragma once

#include "tableroom/ConfirmQuestion.h"

class ResetPlayerPanel;

// "Are you sure you want to reset ...": Yes resets the chosen player, No goes back to the
// reset-player panel.
class ResetPlayerQuestion : public ConfirmQuestion {
public:
    explicit ResetPlayerQuestion(ResetPlayerPanel& panel) : panel(panel) {}
    ~ResetPlayerQuestion() override = default;

    void yes() override;
    void no() override;

    ResetPlayerPanel& panel;
};
