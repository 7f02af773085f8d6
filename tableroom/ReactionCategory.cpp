#include "tableroom/ReactionCategory.h"

#include "engine/RandomPool.h"

namespace {

constexpr ReactionCategory R = REACT_RARE;
constexpr ReactionCategory C = REACT_COMMON;
constexpr ReactionCategory A = REACT_ALWAYS;
constexpr ReactionCategory O = REACT_OCCASIONAL;
constexpr ReactionCategory N = REACT_NONE;

// The category of each clip, ten to a row. Folds and checks are rare, plain calls occasional,
// the tournament's end and the queen of spades' redeal always shown, the rest common.
constexpr ReactionCategory CLIP_CATEGORIES[REACTION_CLIP_COUNT] = {
    R, C, C, R, C, C, C, C, C, C, // 0-9
    O, N, C, C, C, C, C, C, C, C, // 10-19
    C, C, C, C, C, C, C, C, C, C, // 20-29
    C, C, C, C, C, C, C, C, C, C, // 30-39
    C, C, C, C, C, C, C, A, A, A, // 40-49
    A, C, C, C, C, C, A, C, C, N, // 50-59
    C,                            // 60
};

} // namespace

bool reactionPlays(ReactionCategory category, int32_t attitude) {
    if (attitude == 0)
        return false;
    switch (category) {
    case REACT_COMMON:
        return attitude == 9 || randomBelow(10) < attitude;
    case REACT_RARE:
        return randomBelow(35) < attitude;
    case REACT_OCCASIONAL:
        return randomBelow(20) < attitude;
    case REACT_ALWAYS:
        return true;
    default:
        return false;
    }
}

ReactionCategory clipCategory(int32_t clip) {
    if (clip < 0 || clip >= REACTION_CLIP_COUNT)
        return REACT_NONE;
    return CLIP_CATEGORIES[clip];
}
