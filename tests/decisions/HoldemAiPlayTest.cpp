#include "opponents/decisions/HoldemAi.h"

#include "support/BoardAiPlay.h"

#include <gtest/gtest.h>

// Whole Hold'em hands on random tables, every seat deciding with the real pool of random numbers:
// every decision must be an action the pot allows at that moment.

namespace {

AiAction decide(const BoardAiView& view, int16_t round, int16_t dealtIn, int16_t stillIn) {
    return holdemAiDecide(view, round, dealtIn, stillIn);
}

TEST(HoldemAiPlayTest, EveryDecisionOnRandomTablesIsLegal) {
    const BoardAiPlayLog log = playBoardAiHands(20261221u, 600, &decide, 2);
    ASSERT_FALSE(HasFatalFailure());
    // Every action and every betting round came up, so the check covered them all.
    for (int action = AI_FOLD; action <= AI_RAISE; ++action)
        EXPECT_GT(log.decisions[action], 0) << action;
    for (int round : {0, 1, 2, 3})
        EXPECT_GT(log.byRound[round], 50) << round;
}

TEST(HoldemAiPlayTest, SameSeedSamePlay) {
    const BoardAiPlayLog first = playBoardAiHands(7u, 60, &decide, 2);
    const BoardAiPlayLog second = playBoardAiHands(7u, 60, &decide, 2);
    EXPECT_EQ(first.actions, second.actions);
}

} // namespace
