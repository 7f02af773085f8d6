#pragma once

#include "opponents/DrawHandClasses.h"
#include "tableroom/BettingTurn.h"

#include <cstdint>

// What the draw games keep of the hand in progress beyond the betting turn: the deal script sets it
// up, the play script reads and writes it, and nothing else touches it.
struct DrawHandState {
    // 1 at every new hand, doubled at each redeal of a Jacks or Better hand nobody opened.
    int32_t anteMultiplier = 1;
    // 0 during the first interval, 1 from the draw on (the interval after it is the late round).
    int afterDraw = 0;
    // Set at the start of each interval, cleared by a bet.
    int nobodyOpened = 0;
    // By position in the drawing seat's hand list (0 the newest card): nonzero = discard.
    int discardFlags[DRAW_HAND_SIZE] = {};
    int replacementsDealt = 0;
    // The five passes of a deal (and of a redeal).
    int dealPass = 0;
    int dealtThisPass = 0;

    // As at the start of the program (resetGlobals).
    static void reset();
};

extern DrawHandState drawHand;
// The betting turn's part of the draw hand in progress.
extern BettingTurnState drawTurn;
