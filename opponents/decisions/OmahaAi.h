#pragma once

#include "opponents/OmahaAnalysis.h"
#include "opponents/decisions/AiAction.h"
#include "opponents/decisions/BoardAi.h"
#include "opponents/decisions/BoardAiView.h"

#include <cstdint>

// The Omaha Hold'em and Omaha Hold'em Hi-Lo betting decisions. Round is the number of board cards
// dealt (0 before the flop, then 3, 4, 5); dealtIn and stillIn are the seats dealt into the hand and
// those not folded. The answer is always an action the pot allows at this moment; for a bet or a
// raise the seat's bet style is set. Called for a computer seat to act and for the human seat for
// the tutorial's advice. Omaha Hold'em is the game played high only; every other high-low mode of
// the Omaha deal is Hi-Lo.
AiAction omahaAiDecide(const BoardAiView& view, int16_t round, int16_t dealtIn, int16_t stillIn);
AiAction omahaHiLoAiDecide(const BoardAiView& view, int16_t round, int16_t dealtIn, int16_t stillIn);
// The same for the current seat of the table (theTable), as the play script calls them.
AiAction omahaAiDecide(int16_t round, int16_t dealtIn, int16_t stillIn);
AiAction omahaHiLoAiDecide(int16_t round, int16_t dealtIn, int16_t stillIn);

// The steps. Hi-Lo chooses its intent with the Omaha choice and the Omaha personality's values.
AiAction omahaAiPreflop(const BoardAiView& view, int16_t round, int16_t dealtIn, int16_t stillIn);
AiAction omahaAiPostflop(const BoardAiView& view, int16_t round, int16_t dealtIn, int16_t stillIn);
double omahaAiWinEstimate(const BoardAiView& view, int16_t round, int16_t dealtIn);
int omahaAiChooseIntent(const BoardAiView& view, int16_t stillIn);
AiAction omahaHiLoAiPreflop(const BoardAiView& view, int16_t round, int16_t dealtIn, int16_t stillIn);
AiAction omahaHiLoAiPostflop(const BoardAiView& view, int16_t round, int16_t dealtIn, int16_t stillIn);
double omahaHiLoAiWinEstimate(const BoardAiView& view, int16_t round, int16_t dealtIn);

// The pre-flop scores of four hole cards with the personality's scoring values: the high score (never
// below 0) and the Hi-Lo low score.
int16_t omahaPreflopScore(const OmahaStartFeatures& features, int16_t straightDivisor, int16_t pairBase,
                          int16_t suitBase, int16_t highCardBase);
int16_t omahaHiLoLowScore(const OmahaHiLoStartFeatures& features, int16_t lowCardBase);

// The personality values the shared steps read. Hi-Lo reads its own set, but its intent choice is
// the Omaha one (its set has no thresholds).
extern const BoardAiAccessors OMAHA_AI_ACCESSORS;
extern const BoardAiAccessors OMAHA_HI_LO_AI_ACCESSORS;
