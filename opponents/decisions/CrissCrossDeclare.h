#pragma once

#include "opponents/decisions/BoardAiView.h"
#include "opponents/decisions/CrissCrossAi.h"
#include "table/BettingPot.h"

#include <cstdint>

// The line a Criss Cross player who declares both ways plays both hands with.
enum CrissCrossLine : int16_t {
    CRISS_CROSS_COLUMN = 0,
    CRISS_CROSS_ROW = 1,
};

// The Criss Cross declaration after the last betting round, with every board card turned: high, low
// or both, and for both the line. A seat decided in the last betting round keeps the choice of its
// last estimate; any other seat is analysed afresh and declares both only when its high and its low
// on one line together clear a threshold that rises with the players still in. The line is written
// only with DECLARE_BOTH. Called for each computer seat and, for the tutorial's hint, the human's.
void crissCrossAiDeclare(const BoardAiView& view, const CrissCrossLines& lines, HiLoDeclaration& declaration,
                         CrissCrossLine& line);
// The same for the current seat of the table (theTable), as the play script calls it.
void crissCrossAiDeclare(HiLoDeclaration& declaration, CrissCrossLine& line);
