#include "support/ScriptedDraws.h"

#include "tableroom/ReactionCategory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each category against Attitude 0, 1 and 9, with the one number it may draw: RARE below 35,
// COMMON below 10 (none at 9), OCCASIONAL below 20, ALWAYS none; nothing at all at Attitude 0.
TEST(ReactionCategoryTest, CategoriesAgainstTheAttitude) {
    struct Case {
        ReactionCategory category;
        int32_t attitude;
        std::vector<int16_t> draw; // the scripted answer, or none
        int16_t bound;             // of the draw it answers
        bool plays;
    };
    const std::vector<Case> cases = {
        {REACT_RARE, 0, {}, 0, false},          {REACT_COMMON, 0, {}, 0, false},
        {REACT_ALWAYS, 0, {}, 0, false},        {REACT_OCCASIONAL, 0, {}, 0, false},
        {REACT_RARE, 1, {0}, 35, true},         {REACT_RARE, 1, {1}, 35, false},
        {REACT_COMMON, 1, {0}, 10, true},       {REACT_COMMON, 1, {1}, 10, false},
        {REACT_OCCASIONAL, 1, {0}, 20, true},   {REACT_OCCASIONAL, 1, {1}, 20, false},
        {REACT_ALWAYS, 1, {}, 0, true},         {REACT_RARE, 9, {8}, 35, true},
        {REACT_RARE, 9, {9}, 35, false},        {REACT_COMMON, 9, {}, 0, true},
        {REACT_OCCASIONAL, 9, {8}, 20, true},   {REACT_OCCASIONAL, 9, {9}, 20, false},
        {REACT_ALWAYS, 9, {}, 0, true},         {REACT_NONE, 9, {}, 0, false},
        {ReactionCategory(5), 9, {}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "category " << c.category << " attitude " << c.attitude);
        ScriptedDraws draws(c.draw);
        EXPECT_EQ(reactionPlays(c.category, c.attitude), c.plays);
        EXPECT_EQ(draws.bounds, c.draw.empty() ? std::vector<int16_t>{} : std::vector<int16_t>{c.bound});
    }
}

// The two clip numbers without use, and numbers outside the table, never play.
TEST(ReactionCategoryTest, ClipsWithoutUse) {
    for (int32_t clip : {11, 59, -1, REACTION_CLIP_COUNT})
        EXPECT_EQ(clipCategory(clip), REACT_NONE) << clip;
    for (int32_t clip = 0; clip < REACTION_CLIP_COUNT; ++clip) {
        if (clip != 11 && clip != 59) {
            EXPECT_NE(clipCategory(clip), REACT_NONE) << clip;
        }
    }
}

} // namespace
