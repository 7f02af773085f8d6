#pragma once

#include "opponents/decisions/AiAction.h"
#include "opponents/decisions/BoardAi.h"
#include "opponents/decisions/BoardAiView.h"

#include <cstdint>

class SeatPersonality;

// The steps that the two home-game board variants, Cincinnati and Criss Cross, share beyond the
// board-game module's: their fold test, acting by intent with their near-certain plans (7: the
// Cincinnati split half before the last round; 8: near-certain on the last round; 9: near-certain
// before it), the bluff offset's fall with the raises of each new round, and the opponents' betting
// factor that discounts their checks.

// The noise of a game's fold test, in twentieths of the pot odds, drawn when a seat planning to call
// at the right price faces a bet.
using HomeBoardFoldNoise = int (*)(const BoardAiView& view, int16_t stillIn, const void* context);

struct HomeBoardRules {
    const BoardAiAccessors* game = nullptr;
    BoardAiChooseIntent chooseIntent = nullptr;
    int16_t round = 0;
    bool lastRound = false;
    // Before this round a seat that owes a bet bets on at half its continue chance, except with the
    // split-half plan (Cincinnati: round 3); 0 never.
    int16_t halveContinueBefore = 0;
    HomeBoardFoldNoise foldNoise = nullptr;
    const void* foldNoiseContext = nullptr;
};

// The action of the seat's intent; intent 1 runs the fold test and the intent choice first. The
// answer still goes through boardAiLegalAction.
AiAction homeBoardAiActByIntent(const BoardAiView& view, const HomeBoardRules& rules, int16_t stillIn);

// The seat's first turn of a betting round: at the first round the per-hand factors (the draw factor
// too when withDrawFactor) and the hand's bluff offset; at a later one the bluff offset falls by the
// others' raises this round when lowerBluffOffset holds. The round is then marked analysed with the
// players still in, for the game's analysis to follow.
void homeBoardAiBeginRound(const BoardAiView& view, const BoardAiAccessors& game, int16_t round,
                           int16_t stillIn, bool withDrawFactor, bool lowerBluffOffset);
// A later turn in the same round: when someone folded since the analysis the plan starts over at 1,
// unless it is to call down or one of the sure plans (6 to 9). The caller renews the estimate.
void homeBoardAiRestartPlanAfterFold(int16_t seat, int16_t stillIn);

// An opponent's betting factor (boardAiBettingFactor) less looseness x checks / 35, the checks being
// his checks this round while he has neither called nor raised in it, when countChecks holds.
double homeBoardAiBettingFactor(const BoardAiView& view, const BoardAiAccessors& game, int16_t potIndex,
                                int16_t (SeatPersonality::*looseness)() const, bool countChecks);
