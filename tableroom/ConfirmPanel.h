#pragma once

#include "engine/DialogPanel.h"
#include "tableroom/ClearHighScoresQuestion.h"
#include "tableroom/ConfirmQuestion.h"

class TextLabel;

// A yes/no question of the table: resetting a stored player (asked by the reset-player panel) or
// clearing a tournament's high scores (asked by the high-score panel). OK is the yes, Cancel the no;
// the question decides what each does. Modal; built once by the table room.
class ConfirmPanel : public DialogPanel {
public:
    static constexpr int PANEL_X = 210;
    static constexpr int PANEL_Y = 155;
    static constexpr int BACKGROUND = 8346;
    static constexpr int LINES = ConfirmQuestion::LINES;

    ConfirmPanel();
    ~ConfirmPanel() override = default;

    void onOK() override;
    void onCancel() override;

    void build();
    // The caption is the title, the text the first line; the other two lines stay empty. Mode 2
    // (CONFIRM_CLEAR_HIGH_SCORES) clears the high scores on show at the yes.
    void ask(const char* text, int newMode, const char* caption);
    // A question with its own title, lines and answers.
    void ask(ConfirmQuestion& question);

    TextLabel* titleLabel = nullptr;
    TextLabel* lineLabels[LINES] = {};
    int mode = 0;
    // The question asked last, answered by OK or Cancel; null when none.
    ConfirmQuestion* question = nullptr;
    ClearHighScoresQuestion clearHighScores;

private:
    void showQuestion(const char* title, const char* const (&lines)[LINES]);
};
