#pragma once

#include "tableroom/ConfirmQuestion.h"

class DialogPanel;

// "Clear the high scores for this tournament?": yes clears the five places of the tournament on
// show and shows them again, no brings the high-score panel back unchanged.
class ClearHighScoresQuestion : public ConfirmQuestion {
public:
    ClearHighScoresQuestion() { mode = CONFIRM_CLEAR_HIGH_SCORES; }
    ~ClearHighScoresQuestion() override = default;

    void yes() override;
    void no() override;

    // The panel the no brings back; the table room's own when null.
    DialogPanel* highScorePanel = nullptr;
};
