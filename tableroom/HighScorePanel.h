#pragma once

#include "engine/DialogPanel.h"
#include "table/HighScoreTable.h"
#include "tableroom/ClearHighScoresQuestion.h"

class TextLabel;
struct HighScoreRows;

// The five best results of one tournament (a tournament game at one buy-in level): a title and
// five rows of a name and an amount, filled by the table model. OK closes it; the clear button in
// Cancel's place asks whether to clear that tournament's scores. Modal.
class HighScorePanel : public DialogPanel {
public:
    static constexpr int BACKGROUND = 2345;
    static constexpr int CLEAR_PICTURE = 8311;

    // The confirmation asks whether to clear; null asks nothing.
    explicit HighScorePanel(ConfirmAsker* confirmation);
    ~HighScorePanel() override = default;

    void onOK() override;
    // Asks the clear question, then hides.
    void onCancel() override;

    void build();
    void open() { show(); }

    // "%s -- %s" of the game's name and the second text; the name alone without one.
    void setTitle(const char* gameName, const char* second);
    // Place n (1..5): the name and the amount shown.
    void setRow(int n, const char* name, const char* amount);
    void setRow1(const char* name, const char* amount) { setRow(1, name, amount); }
    void setRow2(const char* name, const char* amount) { setRow(2, name, amount); }
    void setRow3(const char* name, const char* amount) { setRow(3, name, amount); }
    void setRow4(const char* name, const char* amount) { setRow(4, name, amount); }
    void setRow5(const char* name, const char* amount) { setRow(5, name, amount); }
    // The table model's rows, title and all, then the panel opens.
    void showRows(const HighScoreRows& rows);

    ConfirmAsker* confirmation;
    ClearHighScoresQuestion clearQuestion;
    TextLabel* titleLabel = nullptr;
    TextLabel* nameLabels[HIGH_SCORE_PLACES] = {};
    TextLabel* amountLabels[HIGH_SCORE_PLACES] = {};
};
