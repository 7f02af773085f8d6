#pragma once

#include "cards/HandValue.h"

#include <cstdint>

// The action panel's answers (its ActionChoice).
enum TurnChoice : int32_t {
    TURN_CHOICE_CHECK_CALL = 1,
    TURN_CHOICE_BET_RAISE = 2,
    TURN_CHOICE_FOLD = 3,
};

// The human's panels as the play scripts use them: opened at the human's turn, then polled every
// frame. Results are DialogPanel::result's: 0 until the human chose, then the panel's own answer
// (an ActionChoice for the action panel, PANEL_OK or PANEL_CANCEL for the others).
class TurnPanels {
public:
    virtual ~TurnPanels() = default;

    // ActionPanel::open: the raise amount (dollars, or -1/0 as the panel knows them), the
    // first-round flag, opening barred, and the advised button (0 none, 1 call, 2 raise, 3 fold).
    virtual void openAction(int32_t raiseAmount, int32_t firstRound, int32_t openingBarred,
                            int32_t advice) = 0;
    virtual int32_t actionResult() = 0;

    // BetPanel: the mode, then open with the money available, the limits and the starting bet, in
    // dollars.
    virtual void openBet(bool raiseMode, int32_t money, int32_t minimum, int32_t maximum,
                         int32_t initialBet) = 0;
    virtual int32_t betResult() = 0;
    virtual int32_t chosenBet() = 0;

    // DeclarePanel::open with its ten arguments; after PANEL_OK the chosen declaration (1 to 3) and
    // line (1 the column, 2 the row).
    virtual void openDeclare(int16_t advice, int16_t lineMode, int32_t showHands, int32_t seat,
                             HandValue bestHigh, HandValue bestLow, HandValue columnHigh, HandValue columnLow,
                             HandValue rowHigh, HandValue rowLow) = 0;
    virtual int32_t declareResult() = 0;
    virtual int16_t chosenDeclaration() = 0;
    virtual int16_t chosenLine() = 0;
};
