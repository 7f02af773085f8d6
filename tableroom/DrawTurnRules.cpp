/*
 * Supplies the draw games' part of a betting turn: the rule table's callbacks pick the action,
 * tell the two intervals apart and choose the clips. They read theTable and drawHand, shared
 * globals that must describe the current hand before a callback runs. The ante functions work as a
 * pair: drawPostAnte pays for one seat, then nextAnteSeat reads the pot's result to move on or
 * start the deal.
 */
#include "tableroom/DrawTurnRules.h"

#include "engine/Globals.h"
#include "engine/RandomPool.h"
#include "opponents/decisions/DrawAi.h"
#include "opponents/decisions/LowballAi.h"
#include "table/Player.h"
#include "table/PokerTable.h"
#include "tableroom/DrawChoice.h"
#include "tableroom/DrawHandState.h"
#include "tableroom/DrawSteps.h"

namespace {

// Reaction clips of the betting.
constexpr int32_t CLIP_FOLD = 0;
constexpr int32_t CLIP_FOLD_BIG_POT = 2;
constexpr int32_t CLIP_CHECK = 3;
constexpr int32_t CLIP_RAISE = 4;
constexpr int32_t CLIP_BET = 6; // or 7, the character's choice
constexpr int32_t CLIP_ALL_IN = 8;
constexpr int32_t CLIP_CALL = 10;
constexpr int32_t CLIP_OPEN = 57;

DrawDecisionStandIn decisionStandIn = nullptr;

const bool registered = registerGlobalsReset([] { decisionStandIn = nullptr; });

bool isLowball(const PokerTable& table) {
    return table.getHighLowMode() == LOW_ONLY;
}

AiAction decide(const BettingTurnState& turn) {
    PokerTable& table = *theTable;
    // The deciders take 1 before the draw and 0 after it, the reverse of drawHand.afterDraw.
    const auto firstInterval = static_cast<int16_t>(drawHand.afterDraw ? 0 : 1);
    const auto dealtIn = static_cast<int16_t>(turn.dealtIn);
    const auto stillIn = static_cast<int16_t>(turn.stillIn);
    AiAction action = decisionStandIn ? decisionStandIn(turn)
                      : isLowball(table)
                          ? lowballAiDecide(firstInterval, dealtIn, stillIn)
                          : drawAiDecide(firstInterval, dealtIn, stillIn, drawHand.anteMultiplier);
    // With nothing bet a raise is performed as a bet, so it may not open either.
    const bool opens = action == AI_BET || (action == AI_RAISE && !table.pot.facingBet());
    const Player* seat = table.getSeat(table.getCurrentSeat());
    // Just an opening is turned into a check; a raise over an existing bet passes whatever the
    // hand.
    if (opens && jacksToOpen(table) && seat && seatBelowPairOfJacks(*seat))
        action = AI_CHECK;
    return action;
}

bool afterTheDraw(const BettingTurnState&) {
    return drawHand.afterDraw != 0;
}

bool beforeTheDraw(const BettingTurnState&) {
    return drawHand.afterDraw == 0;
}

int32_t reactionClip(const BettingTurnState& turn, int16_t clipClass) {
    const PokerTable& table = *theTable;
    switch (clipClass) {
    case ACTION_CLASS_FOLD:
        // The test draws random numbers, so the same pot can give either fold clip.
        return drawBigPot(table, turn, table.pot.potTotal()) ? CLIP_FOLD_BIG_POT : CLIP_FOLD;
    case ACTION_CLASS_CHECK:
        return CLIP_CHECK;
    case ACTION_CLASS_CALL:
        return CLIP_CALL;
    case ACTION_CLASS_BET:
        // A plain bet before the draw at a jacks table is the opening, so it shares the clip of
        // ACTION_CLASS_OPEN.
        return jacksToOpen(table) ? CLIP_OPEN : CLIP_BET;
    case ACTION_CLASS_OPEN:
        return CLIP_OPEN;
    case ACTION_CLASS_RAISE:
        return CLIP_RAISE;
    case ACTION_CLASS_ALL_IN:
        return CLIP_ALL_IN;
    default:
        return -1;
    }
}

} // namespace

const BettingTurnRules DRAW_TURN_RULES = {
    .decide = decide,
    .lateRound = afterTheDraw,
    .firstRound = beforeTheDraw,
    .reactionClip = reactionClip,
    .betLabel = nullptr,
};

const BettingTurnStates DRAW_TURN_STATES = {.handWon = 36};

void setDrawDecisionStandIn(DrawDecisionStandIn decide) {
    decisionStandIn = decide;
}

bool drawBigPot(const PokerTable& table, const BettingTurnState& turn, int32_t amount) {
    // With 4 dealt in the bound is 8 and t runs from 5 to 19, so a spread maximum of 10 calls for
    // an amount above 50 at the lowest draw and above 190 at the highest.
    const auto bound = static_cast<int16_t>(2 * turn.dealtIn);
    const int32_t t = randomBelow(bound) + randomBelow(bound) + 5;
    return table.getSpreadMaxLate() * t < amount;
}

bool jacksToOpen(const PokerTable& table) {
    return table.getOpenRule() == OPEN_JACKS_OR_BETTER && !drawHand.afterDraw;
}

PotResult drawPostAnte(BettingTurn& turn) {
    const PotResult result = turn.postAnte(theTable->getAnte() * drawHand.anteMultiplier);
    // The pot has taken back what nobody can call: it goes back to its owner at once.
    if (result == POT_ALL_IN)
        turn.giveBackUncalled();
    return result;
}

bool nextAnteSeat(BettingTurn& turn, bool skipFolded) {
    PokerTable& table = *theTable;
    BettingTurnState& state = turn.state;
    // A result of zero or more is a pot index, which must be mapped to a table seat before it can
    // become current.
    if (state.potResult >= 0) {
        table.setCurrentSeat(table.seatOfPotIndex(state.potResult));
        return true;
    }
    moveToFirstSeatAfterDealer(table, skipFolded ? SEATS_PLAYING : SEATS_IN_HAND);
    if (state.potResult != POT_ROUND_OVER)
        state.noMoreBetting = 1;
    return false;
}

void chooseDiscards(const PokerTable& table, int flags[DRAW_HAND_SIZE]) {
    // The count comes from the shared drawTurn, so the choice fits only the turn that state
    // describes.
    const auto stillIn = static_cast<int16_t>(drawTurn.stillIn);
    if (isLowball(table))
        lowballAiChooseDiscards(flags, stillIn);
    else
        drawAiChooseDiscards(flags, stillIn);
}

// Each entry is written, so the array needs no clearing first; the leftmost card, 0, fills
// flags[4].
void readDrawMarks(DrawChoice& choice, int flags[DRAW_HAND_SIZE]) {
    for (int k = 0; k < DRAW_HAND_SIZE; ++k)
        flags[DRAW_HAND_SIZE - 1 - k] = choice.discardFlag(k);
}
