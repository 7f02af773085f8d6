#pragma once

#include "opponents/DrawHandClasses.h"
#include "opponents/decisions/AiAction.h"
#include "opponents/decisions/DecisionGlobals.h"
#include "opponents/decisions/DrawAiSeatMemory.h"
#include "opponents/decisions/DrawAiView.h"

#include <cstdint>

class SeatPersonality;

// The decisions of 5 Card Draw and Jacks or Better, and the steps they share with Lowball. The hand
// is sorted into a class whose winning chance the personality knows; every other active seat
// lowers that chance by its betting this hand, unless it wins uncalled so often that its betting
// means nothing. Every random draw goes through randomBelow, in the order the steps make them.

// What differs between the draw games in the shared steps: the personality values they read, and
// the few rules of 5 Card Draw that Lowball does without.
struct DrawAiGame {
    int16_t (SeatPersonality::*looseness)() const;
    int16_t (SeatPersonality::*potOddsNoise)() const;
    int16_t (SeatPersonality::*callDownChance)() const;
    int16_t (SeatPersonality::*continueChance)(int16_t grade) const;
    int16_t (SeatPersonality::*stepDownChance)() const;
    int16_t (SeatPersonality::*fallBackChance)() const;
    int16_t (SeatPersonality::*passivityFactor)() const;
    int16_t (SeatPersonality::*raisePenalty)() const;
    int16_t (SeatPersonality::*bluffSpread)() const;
    int16_t (SeatPersonality::*intentThreshold)(int16_t grade) const;
    int16_t (SeatPersonality::*thresholdNoise)() const;
    // The per-hand factor is (base + four draws below bound) hundredths.
    int16_t handFactorBase;
    int16_t handFactorBound;
    // A deceptive draw this hand sets a bluff intent of its own.
    bool deceptiveDraws;
    // The chance to press on shrinks with more players and with the seat's own raises this round.
    bool continueByPlayers;
    // The game's own steps: the class played (before the draw possibly a draw), the win estimate,
    // and the intents the strongest made hands take without one.
    void (*classify)(const DrawAiView& view, int16_t firstInterval, int16_t stillIn);
    double (*winEstimate)(const DrawAiView& view, int16_t firstInterval, int16_t dealtIn);
    void (*strongHandIntent)(int16_t seat);
};

extern const DrawAiGame DRAW_AI_GAME;

// The betting decision for the seat of the view: firstInterval 1 before the draw, 0 after; dealtIn
// and stillIn the seats dealt in and not folded; anteMultiplier 1, doubled at each redeal of a Jacks
// or Better hand. The answer is always an action the pot allows at this moment, and at a Jacks or
// Better table never a bet before the draw with less than a pair of jacks; for a bet or a raise the
// seat's bet style is set. Called for a computer seat to act and for the human's tutorial advice.
AiAction drawAiDecide(const DrawAiView& view, int16_t firstInterval, int16_t dealtIn, int16_t stillIn,
                      int32_t anteMultiplier);
// The same for the current seat of the table (theTable), as the draw play script calls it.
AiAction drawAiDecide(int16_t firstInterval, int16_t dealtIn, int16_t stillIn, int32_t anteMultiplier);

// The cards the seat throws at the draw: flags by position in its hand list, nonzero = discard.
void drawAiChooseDiscards(const DrawAiView& view, int flags[DRAW_HAND_SIZE], int16_t stillIn);
void drawAiChooseDiscards(int flags[DRAW_HAND_SIZE], int16_t stillIn);

// The steps, for the tests and for Lowball.
double drawAiWinEstimate(const DrawAiView& view, int16_t firstInterval, int16_t n);
// The hand's class, or its draw plan when the plan's chance beats the made hand (withPlan: before
// the draw, and always at the discard choice).
void drawAiClassify(const DrawAiView& view, bool withPlan, int16_t stillIn);
int drawAiChooseIntent(const DrawAiView& view, int16_t stillIn);
int16_t drawAiContinueChance(const DrawAiView& view, int16_t firstInterval, int16_t grade, int16_t stillIn);
// -1 the plain draw, 0 stand pat, 1 and 2 the disguised draws.
int16_t drawAiDrawDeception(const DrawAiView& view);

// Shared with Lowball.
// The analysis of a turn: a new one at the first turn of an interval, a fresh estimate at later
// turns, and the plan started over when someone folded since (unless it is to call down or to win).
void drawAiAnalyse(const DrawAiView& view, const DrawAiGame& game, int16_t firstInterval, int16_t dealtIn,
                   int16_t stillIn);
void drawAiDrawHandFactors(int16_t seat, const DrawAiGame& game);
// The bluff offset of a new analysis: drawn anew before the draw, lowered by the others' raises after.
void drawAiUpdateBluff(const DrawAiView& view, const DrawAiGame& game, int16_t firstInterval);
// 1 when it set a new intent, 0 when not.
int drawAiChooseIntentWith(const DrawAiView& view, const DrawAiGame& game, int16_t stillIn);
int16_t drawAiContinueChanceWith(const DrawAiView& view, const DrawAiGame& game, int16_t firstInterval,
                                 int16_t grade, int16_t stillIn);
// Acting on the seat's intent: the sure and near-sure winners, the fold test and intent choice of
// intent 1, and the value and bluff grades.
AiAction drawAiActByIntent(const DrawAiView& view, const DrawAiGame& game, int16_t firstInterval,
                           int16_t stillIn);
// The price of a call against the estimate: estimate / (amount to call / pot), infinite when the
// call costs nothing.
double drawAiCallRatio(const DrawAiView& view);
// The view of the current seat of the table (theTable); false when there is no seat to decide for.
bool drawAiCurrentSeatView(DrawAiView& view);
