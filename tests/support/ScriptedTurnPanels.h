#pragma once

// The human's betting panels answered by a test: Check or Call unless told otherwise, a Friday Night
// bet of the minimum, High at a declaration. It keeps what the action panel was offered.

#include "engine/DialogPanel.h"
#include "table/BettingPot.h"
#include "tableroom/TurnPanels.h"

#include <cstdint>
#include <functional>
#include <vector>

class ScriptedTurnPanels : public TurnPanels {
public:
    void openAction(int32_t raiseAmount, int32_t firstRound, int32_t, int32_t) override {
        offered.push_back(raiseAmount);
        firstRounds.push_back(firstRound);
    }
    int32_t actionResult() override { return answer(); }
    void openBet(bool, int32_t, int32_t minimum, int32_t, int32_t) override { bet = minimum; }
    int32_t betResult() override { return PANEL_OK; }
    int32_t chosenBet() override { return bet; }
    void openDeclare(int16_t, int16_t, int32_t, int32_t, HandValue, HandValue, HandValue, HandValue,
                     HandValue, HandValue) override {}
    int32_t declareResult() override { return PANEL_OK; }
    int16_t chosenDeclaration() override { return DECLARE_HIGH; }
    int16_t chosenLine() override { return 1; }

    std::function<int32_t()> answer = [] { return TURN_CHOICE_CHECK_CALL; };
    std::vector<int32_t> offered;
    std::vector<int32_t> firstRounds;
    int32_t bet = 0;
};
