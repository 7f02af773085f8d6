#pragma once

#include "tableroom/TurnPanels.h"

// The human's panels in the draw games: the table room's, except that before the draw at a Jacks or
// Better table, while nothing is to call, the action panel bars Open for a hand below a pair of
// jacks.
class DrawTurnPanels : public TurnPanels {
public:
    explicit DrawTurnPanels(TurnPanels& panels) : panels(panels) {}
    ~DrawTurnPanels() override = default;

    void openAction(int32_t raiseAmount, int32_t firstRound, int32_t openingBarred, int32_t advice) override;
    int32_t actionResult() override { return panels.actionResult(); }
    void openBet(bool raiseMode, int32_t money, int32_t minimum, int32_t maximum,
                 int32_t initialBet) override {
        panels.openBet(raiseMode, money, minimum, maximum, initialBet);
    }
    int32_t betResult() override { return panels.betResult(); }
    int32_t chosenBet() override { return panels.chosenBet(); }
    void openDeclare(int16_t advice, int16_t lineMode, int32_t showHands, int32_t seat, HandValue bestHigh,
                     HandValue bestLow, HandValue columnHigh, HandValue columnLow, HandValue rowHigh,
                     HandValue rowLow) override {
        panels.openDeclare(advice, lineMode, showHands, seat, bestHigh, bestLow, columnHigh, columnLow,
                           rowHigh, rowLow);
    }
    int32_t declareResult() override { return panels.declareResult(); }
    int16_t chosenDeclaration() override { return panels.chosenDeclaration(); }
    int16_t chosenLine() override { return panels.chosenLine(); }

private:
    TurnPanels& panels;
};
