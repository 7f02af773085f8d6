#pragma once

#include "cards/CardList.h"
#include "opponents/decisions/AiAction.h"
#include "opponents/decisions/StudAi.h"
#include "opponents/decisions/StudAiView.h"

#include <cstdint>

// The betting decision of 5 Card Stud: one hole card, then up to four up cards; streets 2 to 5. It reads
// the best possible hands that fiveStudBestPossibleHands prepared at the start of the betting round.
// The small blind is not used.
AiAction fiveStudAiDecide(const StudAiView& view, int16_t street, int16_t dealtIn, int16_t stillIn,
                          int32_t smallBlind);
// The same for the current seat of the table (theTable), as the play script calls it.
AiAction fiveStudAiDecide(int16_t street, int16_t dealtIn, int16_t stillIn, int32_t smallBlind);

// The steps, for the tests. The estimate also notes whether another seat's up cards can make more than
// the seat's own (bestPossibleBeaten).
double fiveStudAiWinEstimate(const StudAiView& view, int16_t street, int16_t dealtIn, int16_t stillIn);
int fiveStudAiChooseIntent(const StudAiView& view, int16_t street, int16_t stillIn);

// How strong a seat's up cards look to the table, 0..10 or STUD_SHOWING_UNCHANGED.
int16_t fiveStudShowingStrength(const CardList& up, int16_t street);

extern const StudAiGame FIVE_STUD_AI_GAME;
