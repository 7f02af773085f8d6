#pragma once

#include "cards/CardList.h"
#include "opponents/decisions/AiAction.h"
#include "opponents/decisions/StudAi.h"
#include "opponents/decisions/StudAiView.h"

#include <cstdint>

// The betting decision of the seven-card games played for the high hand alone: 7 Card Stud and Baseball
// (threes and nines wild). Streets 3 to 7; the small blind is the bring-in at a Casino table.
AiAction sevenStudAiDecide(const StudAiView& view, int16_t street, int16_t dealtIn, int16_t stillIn,
                           int32_t smallBlind);
// The same for the current seat of the table (theTable), as the play script calls it.
AiAction sevenStudAiDecide(int16_t street, int16_t dealtIn, int16_t stillIn, int32_t smallBlind);

// The steps, for the tests.
double sevenStudAiWinEstimate(const StudAiView& view, int16_t street, int16_t dealtIn, int16_t stillIn);
int sevenStudAiChooseIntent(const StudAiView& view, int16_t street, int16_t stillIn);

// How strong a seat's up cards look to the table, 0..10, or STUD_SHOWING_UNCHANGED. 7 Card Stud reads
// the plain up cards (the split-card games too), Baseball the up and extra cards with the threes and
// nines wild.
int16_t sevenStudShowingStrength(const CardList& up, int16_t street);
int16_t baseballShowingStrength(const CardList& upWild, int16_t street);

// The improvement term of the seven-card high hand: the completions to three of a kind and better, each
// weighted by the chance that an opponent does not end with a better category (a row of a frequency
// table, by the street), with the kicker factor on three of a kind. Completions to three of a kind add
// nothing when the hand now is three of a kind, and the term is 0 when it is better than that.
double sevenStudHighImprovement(const int16_t counts[STUD_CATEGORY_COUNTS], const int32_t frequencies[8],
                                double kicker, HandValue now);
// The kicker factor of a hand's top rank: 0 for an ace up to 0.9 below a seven.
double studAiKickerFactor(HandValue hand);

extern const StudAiGame SEVEN_STUD_AI_GAME;
