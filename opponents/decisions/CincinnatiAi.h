#pragma once

#include "opponents/CincinnatiRating.h"
#include "opponents/decisions/AiAction.h"
#include "opponents/decisions/BoardAi.h"
#include "opponents/decisions/BoardAiView.h"

#include <cstdint>

// The Cincinnati betting decision. Round is the number of board cards turned (0..4, 4 the last
// betting round); dealtIn and stillIn are the seats dealt into the hand and those not folded. The
// view's board holds the turned board cards only. The answer is always an action the pot allows at
// this moment; for a bet or a raise the seat's bet style is set. Called for a computer seat to act
// and for the human seat for the tutorial's advice.
AiAction cincinnatiAiDecide(const BoardAiView& view, const CincinnatiSplit& split, int16_t round,
                            int16_t dealtIn, int16_t stillIn);
// The same for the current seat of the table (theTable), as the play script calls it: the board
// seat's turned cards and the table's split card.
AiAction cincinnatiAiDecide(int16_t round, int16_t dealtIn, int16_t stillIn);

// The steps: the analysis of the seat's cards for the round (standing, split chance and draw
// potential into the seat's memory), the win estimate and the intent choice.
void cincinnatiAiAnalyseHand(const BoardAiView& view, const CincinnatiSplit& split, int16_t round);
double cincinnatiAiWinEstimate(const BoardAiView& view, const CincinnatiSplit& split, int16_t round,
                               int16_t dealtIn);
int cincinnatiAiChooseIntent(const BoardAiView& view, int16_t stillIn);

// The Cincinnati personality values the shared steps read.
extern const BoardAiAccessors CINCINNATI_AI_ACCESSORS;
