#pragma once

#include "opponents/decisions/CrissCrossDeclare.h"
#include "table/BettingPot.h"
#include "tableroom/BettingTurn.h"

#include <cstdint>

class PokerTable;

// The board games' hand in progress, shared by DealBoardScript and PokerBoardPlayScript and kept
// between them (resetGlobals clears it): the betting turn's state, the deal's pass count and the
// Criss Cross declarations.
struct BoardHand {
    BettingTurnState turn;
    int32_t dealPasses = 0;
    HiLoDeclaration declarations[8] = {};
    CrissCrossLine declaredLines[8] = {};
    int32_t declareSeat = 0;
    int16_t potWinner = 0;
};

extern BoardHand boardHand;

// The board games' betting rules: the decision by the table's deal kind, the late rounds, and the
// reaction clip of an action.
extern const BettingTurnRules BOARD_TURN_RULES;

// A decision that stands in for the board games' own while set (the simulations' quick hands);
// null gives the games their own again.
using BoardDecisionStandIn = AiAction (*)(const BettingTurnState& turn);
void setBoardDecisionStandIn(BoardDecisionStandIn decide);

// Texas Hold'em and the Omaha games deal a board; Cincinnati and Criss Cross turn one laid out.
bool boardDealsCommunityCards(const PokerTable& table);
// The last betting round's round counter: 5, Cincinnati 4.
int32_t boardLastRound(const PokerTable& table);
// Hole cards per seat: Texas Hold'em 2, the other board games 4.
int32_t boardHoleCards(const PokerTable& table);
