#pragma once

#include "cards/HandValue.h"
#include "tableroom/BettingTurn.h"

#include <cstdint>

// The hand in progress of the stud games, shared by the deal and the play script: the deal sets it
// up at the start of every hand, the play script reads and writes it, nothing else touches it.
struct StudHandState : BettingTurnState {
    // The complete passes of face-down cards the deal script dealt.
    int32_t dealPasses = 0;
    int32_t bringInPending = 0;
    int32_t extraCardPending = 0;
    int32_t pairClipPlayed = 0;
    int32_t dealResult = 0;
    HandValue showingValue;
    int32_t showingSeat = -1;
    int16_t shownPotIndex = 0;
    // The counters of a redeal.
    int32_t dealPass = 0;
    int32_t dealtThisPass = 0;

    // The tutorial lines' rotations on the third street; they keep their values from hand to hand.
    int16_t baseballHintStep = 0;
    int16_t murderHintStep = 0;
};

// The one stud hand; resetGlobals (engine/Globals.h) gives it its starting values.
StudHandState& studHand();
