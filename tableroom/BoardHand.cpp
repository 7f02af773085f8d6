/*
 * Supplies the rules that plug the board games into the shared betting turn and holds the state of
 * their hand. The betting turn calls through BOARD_TURN_RULES, whose functions look up theTable's
 * deal kind on each call, so one rules object serves every board game. The predicates on the table
 * at the end feed the choice of reaction clip.
 */
#include "tableroom/BoardHand.h"

#include "engine/Globals.h"
#include "engine/RandomPool.h"
#include "opponents/decisions/CincinnatiAi.h"
#include "opponents/decisions/CrissCrossAi.h"
#include "opponents/decisions/HoldemAi.h"
#include "opponents/decisions/OmahaAi.h"
#include "table/PokerTable.h"
#include "table/TableGlobals.h"

BoardHand boardHand;

namespace {

BoardDecisionStandIn decisionStandIn = nullptr;

const bool registered = registerGlobalsReset([] {
    boardHand = BoardHand{};
    decisionStandIn = nullptr;
});

AiAction decideBoard(const BettingTurnState& turn) {
    if (decisionStandIn)
        return decisionStandIn(turn);
    const auto round = int16_t(turn.round);
    const auto dealtIn = int16_t(turn.dealtIn);
    const auto stillIn = int16_t(turn.stillIn);
    switch (theTable->getDealKind()) {
    case DEAL_HOLDEM:
        return holdemAiDecide(round, dealtIn, stillIn);
    case DEAL_OMAHA:
        return theTable->getHighLowMode() == HIGH_ONLY ? omahaAiDecide(round, dealtIn, stillIn)
                                                       : omahaHiLoAiDecide(round, dealtIn, stillIn);
    case DEAL_CINCINNATI:
        return cincinnatiAiDecide(round, dealtIn, stillIn);
    case DEAL_CRISS_CROSS:
        return crissCrossAiDecide(round, dealtIn, stillIn);
    default:
        return AI_FOLD;
    }
}

// Late begins at round 2 in Cincinnati, 3 in Criss Cross and 4 elsewhere.
bool boardLateRound(const BettingTurnState& turn) {
    switch (theTable->getDealKind()) {
    case DEAL_CINCINNATI:
        return turn.round > 1;
    case DEAL_CRISS_CROSS:
        return turn.round > 2;
    default:
        return turn.round > 3;
    }
}

int32_t boardReactionClip(const BettingTurnState& turn, int16_t clipClass) {
    const PokerTable& table = *theTable;
    const bool dealsBoard = boardDealsCommunityCards(table);
    const bool lastRound = turn.round == boardLastRound(table);
    switch (clipClass) {
    case ACTION_CLASS_FOLD: {
        // With four players dealt in, span is 8, so t runs from 5 up to 19; more players raise the
        // pot needed for clip 2.
        const auto span = int16_t(2 * turn.dealtIn);
        const int32_t t = randomBelow(span) + randomBelow(span) + 5;
        if (t * table.getSpreadMaxLate() < table.pot.potTotal())
            return 2;
        return dealsBoard && turn.round == 5 ? 1 : 0;
    }
    case ACTION_CLASS_CHECK:
        return 3;
    case ACTION_CLASS_CALL:
        // Tested before any random draw, so a last-round call has one fixed clip.
        if (lastRound)
            return 45;
        if (turn.round == 0 && !dealsBoard)
            return 10;
        if (randomBelow(2) == 0)
            return 10;
        return turn.round == 0 ? 46 : 44;
    case ACTION_CLASS_BET:
        return lastRound ? 9 : 6;
    case ACTION_CLASS_RAISE:
        return lastRound ? 5 : 4;
    case ACTION_CLASS_ALL_IN:
        return 8;
    default:
        return -1;
    }
}

} // namespace

const BettingTurnRules BOARD_TURN_RULES = {decideBoard, boardLateRound, nullptr, boardReactionClip, nullptr};

void setBoardDecisionStandIn(BoardDecisionStandIn decide) {
    decisionStandIn = decide;
}

bool boardDealsCommunityCards(const PokerTable& table) {
    return table.getDealKind() != DEAL_CINCINNATI && table.getDealKind() != DEAL_CRISS_CROSS;
}

int32_t boardLastRound(const PokerTable& table) {
    return table.getDealKind() == DEAL_CINCINNATI ? 4 : 5;
}

int32_t boardHoleCards(const PokerTable& table) {
    return table.getDealKind() == DEAL_HOLDEM ? 2 : 4;
}
