#include "opponents/decisions/OmahaAi.h"

#include "support/BoardAiPlay.h"

#include <gtest/gtest.h>

// Whole Omaha and Omaha Hi-Lo hands on random tables, every seat deciding with the real pool of
// random numbers: every decision must be an action the pot allows at that moment.

namespace {

AiAction omaha(const BoardAiView& view, int16_t round, int16_t dealtIn, int16_t stillIn) {
    return omahaAiDecide(view, round, dealtIn, stillIn);
}

AiAction omahaHiLo(const BoardAiView& view, int16_t round, int16_t dealtIn, int16_t stillIn) {
    return omahaHiLoAiDecide(view, round, dealtIn, stillIn);
}

TEST(OmahaAiPlayTest, EveryDecisionOnRandomTablesIsLegal) {
    for (BoardAiDecide decide : {&omaha, &omahaHiLo}) {
        const BoardAiPlayLog log = playBoardAiHands(20260412u, 400, decide, 4);
        ASSERT_FALSE(HasFatalFailure());
        // Every action and every betting round came up, so the check covered them all.
        for (int action = AI_FOLD; action <= AI_RAISE; ++action)
            EXPECT_GT(log.decisions[action], 0) << action;
        for (int round : {0, 1, 2, 3})
            EXPECT_GT(log.byRound[round], 50) << round;
    }
}

TEST(OmahaAiPlayTest, SameSeedSamePlay) {
    for (BoardAiDecide decide : {&omaha, &omahaHiLo}) {
        const BoardAiPlayLog first = playBoardAiHands(11u, 40, decide, 4);
        const BoardAiPlayLog second = playBoardAiHands(11u, 40, decide, 4);
        EXPECT_EQ(first.actions, second.actions);
        EXPECT_GT(first.actions.size(), 100u);
    }
}

} // namespace
