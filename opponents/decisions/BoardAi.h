#pragma once

#include "opponents/decisions/AiAction.h"
#include "opponents/decisions/BoardAiSeatMemory.h"
#include "opponents/decisions/BoardAiView.h"
#include "opponents/decisions/DecisionGlobals.h"

#include <cstdint>

class BettingPot;
class SeatPersonality;

// The steps that every board-game decision shares, each game reading its own personality set: the
// game hands them a table of its accessors. Every random draw goes through randomBelow, in the order
// the steps make them.

struct BoardAiAccessors {
    int16_t (SeatPersonality::*bluffSpread)() const;
    int16_t (SeatPersonality::*raisePenalty)() const;
    int16_t (SeatPersonality::*passivityFactor)() const;
    int16_t (SeatPersonality::*continueChance)(int16_t grade) const;
    int16_t (SeatPersonality::*stepDownChance)() const;
    int16_t (SeatPersonality::*fallBackChance)() const;
    int16_t (SeatPersonality::*callDownChance)() const;
    int16_t (SeatPersonality::*potOddsNoise)() const;
    int16_t (SeatPersonality::*intentThreshold)(int16_t grade) const;
    int16_t (SeatPersonality::*thresholdNoise)() const;
    double (SeatPersonality::*raiseWeightEarlier)() const;
    double (SeatPersonality::*callWeightEarlier)() const;
    double (SeatPersonality::*raiseWeightThisRound)() const;
    double (SeatPersonality::*callWeightThisRound)() const;
    // How much the other players' checks count in the bluff estimate of the intent choice.
    int16_t checksWeight;
};

// The game's intent choice: 1 when it set an intent, 0 when not.
using BoardAiChooseIntent = int (*)(const BoardAiView& view, int16_t stillIn);
// The game's win estimate for the seat.
using BoardAiWinEstimate = double (*)(const BoardAiView& view, int16_t round, int16_t dealtIn);

// The grade 1..3 of a value intent (3..5) or a bluff intent (10..12); 0 for any other intent.
int16_t boardAiGrade(int16_t intent);
bool boardAiIsBluff(int16_t intent);

// The other players' checks this round, counted in seat order up to the first who raised this round
// (who makes them 0); that seat goes into raiser when one is asked for (-1 when nobody raised).
int16_t boardAiChecksBeforeRaise(const BoardAiView& view, int16_t* raiser = nullptr);

// A sure winner's turn: bet style 3; a free turn bets, slow-playing now and then (boardAiBetOrSlowPlay,
// one time in slowPlayOdds); owing chips it raises while raising is open, else calls.
AiAction boardAiSureWinnerAct(const BoardAiView& view, int16_t slowPlayOdds = 8);
// A strong hand's free turn: a bet, but a check one time in oneIn while some other seat still in has
// not checked exactly once this round.
AiAction boardAiBetOrSlowPlay(const BoardAiView& view, int16_t oneIn);

// Acting before the flop by the seat's intent 0, 2, 3, 4 or 5.
AiAction boardAiPreflopAct(const BoardAiView& view, const BoardAiAccessors& game);
// At a Friday Night table a free check may become a steal when the others checked.
AiAction boardAiStealTest(const BoardAiView& view, const BoardAiAccessors& game);

// The bluff offset of a new betting round after the flop (exactly 10 on the last round).
int16_t boardAiRoundBluffOffset(const BoardAiView& view, const BoardAiAccessors& game, bool lastRound);
// The per-hand factors, drawn at the first analysis after the flop.
void boardAiDrawHandFactors(int16_t seat, bool withDrawFactor);

// A later turn of the seat in a round already analysed: the estimate is made afresh, and when someone
// folded since the analysis the plan starts over, unless it is to call down or a sure win.
void boardAiRevisitRound(const BoardAiView& view, int16_t round, int16_t dealtIn, int16_t stillIn,
                         BoardAiWinEstimate estimate);

// How strongly an opponent's betting this hand says he holds something: 1 plus his weighted raises
// and calls, this round and before it.
double boardAiBettingFactor(const BoardAiView& view, const BoardAiAccessors& game, int16_t potIndex);
// Whether the opponent wins uncalled too often for his betting to mean anything: his rate, scaled by
// the seat's per-hand factor for him, above the limit (the trust limit over the players dealt in).
bool boardAiIgnoresBetting(int16_t seat, int16_t opponent, double uncalledRate, double limit);

// After the flop: the fold test and intent choice for intent 1, and the action of every intent.
AiAction boardAiActByIntent(const BoardAiView& view, const BoardAiAccessors& game, bool lastRound,
                            int16_t stillIn, BoardAiChooseIntent chooseIntent);
// The intent choice (value grades, then bluffs) with the game's accessors.
int boardAiChooseIntentWith(const BoardAiView& view, const BoardAiAccessors& game, int16_t stillIn);

// The action as the pot allows it at this moment: a check or bet only when the seat owes nothing, a
// call or fold only when it does, a raise only while raising is open; anything else becomes the
// call or the check.
AiAction boardAiLegalAction(const BettingPot& pot, AiAction action);
