#pragma once

#include "opponents/decisions/AiAction.h"
#include "opponents/decisions/BoardAi.h"
#include "opponents/decisions/BoardAiView.h"

#include <cstdint>

// The Texas Hold'em betting decision. Round is the number of board cards dealt (0 before the flop,
// then 3, 4, 5); dealtIn and stillIn are the seats dealt into the hand and those not folded. The
// answer is always an action the pot allows at this moment; for a bet or a raise the seat's bet
// style is set. Called for a computer seat to act and for the human seat for the tutorial's advice.
AiAction holdemAiDecide(const BoardAiView& view, int16_t round, int16_t dealtIn, int16_t stillIn);
// The same for the current seat of the table (theTable), as the play script calls it.
AiAction holdemAiDecide(int16_t round, int16_t dealtIn, int16_t stillIn);

// The steps, for the tests and the other board games' reading.
AiAction holdemAiPreflop(const BoardAiView& view, int16_t round, int16_t dealtIn, int16_t stillIn);
AiAction holdemAiPostflop(const BoardAiView& view, int16_t round, int16_t dealtIn, int16_t stillIn);
double holdemAiWinEstimate(const BoardAiView& view, int16_t round, int16_t dealtIn);
int holdemAiChooseIntent(const BoardAiView& view, int16_t stillIn);

// The Hold'em personality values the shared steps read.
extern const BoardAiAccessors HOLDEM_AI_ACCESSORS;
