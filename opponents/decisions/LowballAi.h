#pragma once

#include "opponents/LowballHandClasses.h"
#include "opponents/decisions/AiAction.h"
#include "opponents/decisions/DrawAi.h"
#include "opponents/decisions/DrawAiView.h"

#include <cstdint>

// The decisions of 5 Card Draw Lowball, built on the steps of the draw decisions with the Lowball
// personality's values. Before the draw a made low competes with the best draw of one, two or three
// cards; every random draw goes through randomBelow, in the order the steps make them.

extern const DrawAiGame LOWBALL_AI_GAME;

// The betting decision for the seat of the view: firstInterval 1 before the draw, 0 after; dealtIn
// and stillIn the seats dealt in and not folded. The answer is always an action the pot allows at
// this moment; for a bet or a raise the seat's bet style is set. Called for a computer seat to act
// and for the human's tutorial advice.
AiAction lowballAiDecide(const DrawAiView& view, int16_t firstInterval, int16_t dealtIn, int16_t stillIn);
// The same for the current seat of the table (theTable), as the draw play script calls it.
AiAction lowballAiDecide(int16_t firstInterval, int16_t dealtIn, int16_t stillIn);

// The cards the seat throws at the draw: flags by position in its hand list, nonzero = discard.
void lowballAiChooseDiscards(const DrawAiView& view, int flags[DRAW_HAND_SIZE], int16_t stillIn);
void lowballAiChooseDiscards(int flags[DRAW_HAND_SIZE], int16_t stillIn);

// The steps, for the tests.
// The class played: the made low, or before the draw the best draw when it promises more.
void lowballAiAnalyseHand(const DrawAiView& view, int16_t firstInterval, int16_t n);
// prospect: the estimate of the hand as a prospect before anyone has drawn, the others' betting
// counted as earlier betting and every opponent weighed as if he stood pat or drew.
double lowballAiWinEstimate(const DrawAiView& view, int16_t firstInterval, int16_t n, int prospect);
int lowballAiChooseIntent(const DrawAiView& view, int16_t stillIn);
