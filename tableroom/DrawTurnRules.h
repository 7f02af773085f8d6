#pragma once

#include "opponents/DrawHandClasses.h"
#include "tableroom/BettingTurn.h"

class DrawChoice;
class PokerTable;
class Script;

// The opening bet of a Jacks or Better hand; it picks its own clip. Distinct from every other
// action class and from every hand-end class, which share clipClass with it.
constexpr int16_t ACTION_CLASS_OPEN = 17;

// How the draw games bet: the draw family's decision (the jacks-to-open rule applied), the interval
// after the draw as the late round, the first Casino interval opened by the blinds, and the clips.
extern const BettingTurnRules DRAW_TURN_RULES;
// The draw play script's numbers for the turn's states: a hand won without a call is state 36.
extern const BettingTurnStates DRAW_TURN_STATES;

// The big-pot test of a fold's clip and of a win: the amount beats the late spread maximum times
// t, two draws below 2 x dealtIn plus 5.
bool drawBigPot(const PokerTable& table, const BettingTurnState& turn, int32_t amount);

// Stands in for the draw family's decision while set (null: its own again); the jacks-to-open
// rule still applies to what it answers. resetGlobals clears it.
using DrawDecisionStandIn = AiAction (*)(const BettingTurnState& turn);
void setDrawDecisionStandIn(DrawDecisionStandIn decide);

// Whether the current betting belongs to the first interval of a Jacks or Better hand.
bool jacksToOpen(const PokerTable& table);

// One ante of the table's ante times the hand's multiplier for the current seat. When it leaves at
// most one seat able to act, the ante nobody can call goes back to its owner in the same step.
PotResult drawPostAnte(BettingTurn& turn);

// After an ante: true when the seat the pot names antes next (it becomes the current seat); false
// when the antes are over and the deal begins at the first seat after the dealer, betting ended when
// at most one seat can act (or when the pot refused it).
bool nextAnteSeat(BettingTurn& turn, bool skipFolded);

// The discard choice of the draw family for the current seat: the computer's draw and the human's
// hint.
void chooseDiscards(const PokerTable& table, int flags[DRAW_HAND_SIZE]);
// The panel's marks by hand-list position (the panel shows position 4 - k at its card k).
void readDrawMarks(DrawChoice& choice, int flags[DRAW_HAND_SIZE]);
