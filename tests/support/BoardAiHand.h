#pragma once

#include "opponents/decisions/AiAction.h"
#include "support/BoardAiTable.h"
#include "support/PotActions.h"
#include "table/BettingPot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// The betting of one hand on a BoardAiTable, every seat with a stack: each decision is checked
// against the real pot before the pot carries it out; a seat short of the amount goes all-in.
struct BoardAiHand {
    BoardAiTable& table;
    int16_t seats;
    int16_t stillIn;
    int32_t money[BOARD_AI_SEATS] = {};
    bool allIn[BOARD_AI_SEATS] = {};
    std::vector<int16_t> actions;
    int counts[AI_RAISE + 1] = {};

    BoardAiHand(BoardAiTable& t, int16_t seatCount) : table(t), seats(seatCount), stillIn(seatCount) {}

    // One betting round from the first seat that can act (round 0: from seat 0, where the table
    // began it). decide(seat) makes the seat's decision with the table's view set for it. False when
    // the hand is over: one player left, or at most one who can still act.
    template <typename Decide> bool bettingRound(int16_t round, int32_t bet, Decide&& decide) {
        BettingPot& pot = table.pot;
        PotResult acting = 0;
        if (round > 0) {
            if (pot.playersAbleToAct() < 2)
                return false;
            while (!table.view.inHand[acting] || allIn[acting])
                ++acting;
            pot.beginRound(acting, BoardAiTable::RAISE_CAP);
        }
        for (int guard = 0; acting >= 0; ++guard) {
            if (guard > 200) {
                ADD_FAILURE() << "a betting round that does not end";
                return false;
            }
            const int16_t seat = acting;
            table.view.seat = seat;
            table.view.player = &table.players[seat];
            table.players[seat].setBetStyle(0);
            const AiAction action = decide(seat);
            if (!potAllows(pot, action)) {
                ADD_FAILURE() << "action " << action << " in round " << round << " for seat " << seat;
                return false;
            }
            if (action == AI_BET || action == AI_RAISE) {
                EXPECT_GE(table.players[seat].getBetStyle(), 1);
                EXPECT_LE(table.players[seat].getBetStyle(), 3);
            }
            actions.push_back(action);
            ++counts[action];
            acting = carryOut(seat, action, bet);
            if (acting == seat) {
                ADD_FAILURE() << "the pot refused action " << action;
                return false;
            }
            if (acting == POT_ONE_LEFT || acting == POT_ALL_IN)
                return false;
        }
        return true;
    }

private:
    PotResult carryOut(int16_t seat, AiAction action, int32_t bet) {
        int money32 = money[seat];
        const PotPayment paid = payIntoPot(table.pot, action, bet, money32);
        money[seat] = money32;
        if (action == AI_FOLD) {
            table.view.inHand[seat] = false;
            --stillIn;
        }
        allIn[seat] = allIn[seat] || paid.allIn;
        return paid.result;
    }
};
