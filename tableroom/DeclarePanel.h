#pragma once

#include "cards/HandValue.h"
#include "engine/DialogPanel.h"

#include <cstdint>

class DeclareButton;
class DeclareLineButton;
class PictureView;
class PokerTable;

// The choices of the declare panel, also its advice: High, Low, Both, and Both with the column or
// with the row of the cross.
enum : int16_t {
    DECLARE_CHOICE_HIGH = 1,
    DECLARE_CHOICE_LOW = 2,
    DECLARE_CHOICE_BOTH = 3,
    DECLARE_CHOICE_COLUMN = 4,
    DECLARE_CHOICE_ROW = 5,
};
// Which lines of the cross a both-ways declaration may use.
enum : int16_t { LINES_COLUMN_ONLY = 1, LINES_ROW_ONLY = 2, LINES_EITHER = 3 };
// The chosen line: the column or the row.
enum : int16_t { LINE_COLUMN = 1, LINE_ROW = 2 };

// Where the human of Criss Cross declares high, low or both, and for both the line of the cross;
// while a choice is marked, the seat's hand names show what it would play. Not modal: the board
// play script polls PANEL_OK and reads the chosen declaration and line.
class DeclarePanel : public DialogPanel {
public:
    static constexpr int BACKGROUND = 3816;
    static constexpr int COLUMN_PICTURE = 3815;
    static constexpr int ROW_PICTURE = 3817;
    static constexpr int ADVICE_PICTURE = 3308;
    static constexpr int HELP_CONTEXT = 93;
    static constexpr int PANEL_X = 295, PANEL_Y = 110;
    static constexpr int CHOICES = 5;

    // The six hand values, in the order open takes them.
    enum : int { BEST_HIGH, BEST_LOW, COLUMN_HIGH, COLUMN_LOW, ROW_HIGH, ROW_LOW, HANDS };

    explicit DeclarePanel(PokerTable& table);
    ~DeclarePanel() override = default;

    void build();
    // advice: a choice (0: none, High marked); lineMode: LINES_*; showHands: the seat's hand
    // names follow the marked choice. A choice the line mode rules out is never marked, whatever
    // the advice.
    void open(int16_t advice, int16_t lineMode, int32_t showHands, int32_t seat, HandValue bestHigh,
              HandValue bestLow, HandValue columnHigh, HandValue columnLow, HandValue rowHigh,
              HandValue rowLow);
    // A choice's action (click, key, the advice or a line of the cross): marks it and sets the
    // declaration and the line.
    void choose(int16_t value);
    DeclareButton* choiceButton(int16_t value) const;

    DeclareButton* choices[CHOICES] = {};
    DeclareLineButton* columnLine = nullptr;
    DeclareLineButton* rowLine = nullptr;
    PictureView* declarationMarker = nullptr;
    PictureView* lineMarker = nullptr;
    int16_t chosenDeclaration = 0;
    int16_t chosenLine = LINE_COLUMN;
    int32_t seat = 0;
    int32_t showHands = 0;
    HandValue hands[HANDS];

    PokerTable& table;

private:
    void setLines(int16_t lineMode);
    void markOnly(int16_t value, int16_t alsoMarked);
    void showLineHands(int16_t line);
};
