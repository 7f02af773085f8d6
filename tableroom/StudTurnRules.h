#pragma once

#include "tableroom/BettingTurn.h"

#include <cstdint>

class PokerTable;

// The streets of the stud games, by the cards each player holds: the first betting round, the
// late streets (big bet, late spread maximum) and the last.
int32_t studFirstStreet(const PokerTable& table);
int32_t studLastStreet(const PokerTable& table);
bool studLateStreet(const PokerTable& table, int32_t round);

// What sets the stud games' betting turn apart: the stud decision of the table's game, the street
// rule, the bring-in's completion and the reaction clips of the stud turn. The state is the stud hand
// (tableroom/StudHandState.h).
const BettingTurnRules& studTurnRules();

// A decision that stands in for the stud games' own while set (the hand simulations' quick play);
// null gives the games their own again.
using StudDecisionStandIn = AiAction (*)(const BettingTurnState& turn);
void setStudDecisionStandIn(StudDecisionStandIn decide);

// The reaction clip of the current seat's action of class clipClass; -1 none.
int32_t studReactionClip(const BettingTurnState& turn, int16_t clipClass);
