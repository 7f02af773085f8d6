#pragma once

#include "cards/CardList.h"
#include "opponents/decisions/AiAction.h"
#include "opponents/decisions/BoardAi.h"
#include "opponents/decisions/BoardAiView.h"

#include <cstdint>

class PokerTable;

// The turned cards of the two lines of the cross; the centre, turned last, belongs to both.
struct CrissCrossLines {
    CardList column;
    CardList row;
};

// The lines of the table's board seat with that many of its cards turned (0..5).
CrissCrossLines crissCrossLinesOf(const PokerTable& table, int16_t turned);

// The Criss Cross betting decision. Round is the number of board cards turned (0..5, 5 the last
// betting round); dealtIn and stillIn are the seats dealt into the hand and those not folded. The
// answer is always an action the pot allows at this moment; for a bet or a raise the seat's bet
// style is set. The seat's last estimate of the last round tells its declaration whether it plays
// for both halves. Called for a computer seat to act and for the human seat for the tutorial's advice.
AiAction crissCrossAiDecide(const BoardAiView& view, const CrissCrossLines& lines, int16_t round,
                            int16_t dealtIn, int16_t stillIn);
// The same for the current seat of the table (theTable), as the play script calls it.
AiAction crissCrossAiDecide(int16_t round, int16_t dealtIn, int16_t stillIn);

// The steps: the analysis of the seat's cards with both lines for the round (into the seat's
// memory), the win estimate (which also notes whether it played for both halves) and the intent
// choice.
void crissCrossAiAnalyseHand(const BoardAiView& view, const CrissCrossLines& lines, int16_t round);
double crissCrossAiWinEstimate(const BoardAiView& view, int16_t round, int16_t dealtIn);
int crissCrossAiChooseIntent(const BoardAiView& view, int16_t stillIn);

// The Criss Cross personality values the shared steps read.
extern const BoardAiAccessors CRISS_CROSS_AI_ACCESSORS;
