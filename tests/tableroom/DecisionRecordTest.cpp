// Whole hands of every board game with the opponents' own decisions, fingerprinted step by step:
// the money of every seat after each state of the scripts, so any change of a decision, an amount
// or a random draw the decisions take shows. The recorded figures are those of the decisions as
// first built; a faster analysis must leave them as they are.
#include "support/RecordedHands.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(DecisionRecordTest, WholeHandsPlayAsRecorded) {
    const RecordedCase cases[] = {
        {GAME_TEXAS_HOLDEM, 4, 11, 0xa7f9ffc8a03600caull, 5499},
        {GAME_FRIDAY_TEXAS_HOLDEM, 8, 12, 0x8bd274e2d26409d2ull, 10370},
        {GAME_OMAHA, 4, 13, 0xf00437f7a6bc155aull, 5999},
        {GAME_FRIDAY_OMAHA_HI_LO, 6, 14, 0xc771fad0b905bcf7ull, 10452},
        {GAME_CINCINNATI, 5, 15, 0x3c205d046d991e0cull, 9367},
        {GAME_CRISS_CROSS, 5, 16, 0x3db1fa051d184ab1ull, 16460},
    };
    for (const RecordedCase& c : cases)
        expectPlaysAsRecorded(c, 60);
}

} // namespace
