#pragma once

#include "opponents/decisions/AiAction.h"
#include "table/BettingPot.h"

// Whether the pot allows a decision's answer at this moment: a check or a bet only while the seat owes
// nothing, a call or a fold only while it does, a raise only while raising is open.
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
