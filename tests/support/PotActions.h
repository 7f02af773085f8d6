#pragma once

#include "opponents/decisions/AiAction.h"
#include "table/BettingPot.h"

// Decisions carried out on a real pot, as the play tests of the decisions do.

// Whether the pot allows the action of the seat to act at this moment: a check or a bet only when
// it owes nothing, a call or a fold only when it owes a bet, a raise only while raising is open.
inline bool potAllows(const BettingPot& pot, AiAction action) {
    switch (action) {
    case AI_CHECK:
    case AI_BET:
        return pot.canCheck();
    case AI_CALL:
    case AI_FOLD:
        return !pot.canCheck() && pot.facingBet();
    case AI_RAISE:
        return pot.canRaise();
    default:
        return false;
    }
}

struct PotPayment {
    PotResult result;
    bool allIn;
};

// Carries out the action of the seat to act, a bet or raise being of amount: a seat whose money does
// not cover what the action costs goes all-in with what it has. What it paid leaves money.
inline PotPayment payIntoPot(BettingPot& pot, AiAction action, int amount, int& money) {
    const int owed = pot.amountToCall();
    const int cost = action == AI_CALL    ? owed
                     : action == AI_BET   ? amount
                     : action == AI_RAISE ? owed + amount
                                          : 0;
    const bool allIn = cost > 0 && cost >= money;
    PotResult result = POT_ROUND_OVER;
    switch (action) {
    case AI_FOLD:
        result = pot.fold();
        break;
    case AI_CHECK:
        result = pot.check();
        break;
    case AI_CALL:
        result = allIn ? pot.callAllIn(money) : pot.call();
        break;
    case AI_BET:
        result = allIn ? pot.betAllIn(money) : pot.bet(amount);
        break;
    default:
        result = !allIn         ? pot.raise(amount)
                 : money > owed ? pot.raiseAllIn(money - owed)
                                : pot.callAllIn(money);
        break;
    }
    money -= allIn ? money : cost;
    return {result, allIn};
}
