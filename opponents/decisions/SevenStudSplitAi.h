#pragma once

#include "cards/CardList.h"
#include "opponents/decisions/AiAction.h"
#include "opponents/decisions/StudAi.h"
#include "opponents/decisions/StudAiView.h"

#include <cstdint>

// The betting decision of the seven-card games whose pot is split: 7 Card Stud Hi-Lo (the best low hand
// takes half), High Chicago (the highest spade in the hole), Murder (the highest spade anywhere, the
// queen of spades in the hole wild) and The Bitch (the queen of spades). Every hand is judged twice,
// for the high half and for the second half. Streets 3 to 7; the small blind is not used.
AiAction sevenStudSplitAiDecide(const StudAiView& view, int16_t street, int16_t dealtIn, int16_t stillIn,
                                int32_t smallBlind);
// The same for the current seat of the table (theTable), as the play script calls it.
AiAction sevenStudSplitAiDecide(int16_t street, int16_t dealtIn, int16_t stillIn, int32_t smallBlind);

// The steps, for the tests. The estimate also rewrites the seat's high and low shares.
double sevenStudSplitAiWinEstimate(const StudAiView& view, int16_t street, int16_t dealtIn, int16_t stillIn);
int sevenStudSplitAiChooseIntent(const StudAiView& view, int16_t street, int16_t stillIn);

// How strong a seat's up cards look in 7 Card Stud Hi-Lo, where low cards show strength too; 0..10 or
// STUD_SHOWING_UNCHANGED.
int16_t hiLoShowingStrength(const CardList& up, int16_t street);
// The same in the split-card games: the 7 Card Stud value, halved in Murder and High Chicago, where the
// second half does not show; in Murder the ace of spades up shows 10.
int16_t splitCardShowingStrength(const CardList& up, int16_t street, SplitRule rule, int16_t previous);

extern const StudAiGame SEVEN_STUD_SPLIT_AI_GAME;
