#pragma once

#include <cstdint>

// How often a reaction clip plays, tested against the user's Attitude (0 to 9).
enum ReactionCategory : int32_t {
    REACT_NONE = 0,
    REACT_RARE = 1,
    REACT_COMMON = 2,
    REACT_ALWAYS = 3,
    REACT_OCCASIONAL = 4,
};

// Whether a clip of the category plays at the attitude; draws at most one number from randomBelow.
// Nothing plays at attitude 0, nor for a category outside 1 to 4.
bool reactionPlays(ReactionCategory category, int32_t attitude);

// The reaction clips the play scripts ask for: 0 to 60, of which 11 and 59 have no use.
constexpr int32_t REACTION_CLIP_COUNT = 61;

// The category of reaction clip n; REACT_NONE for a clip without use.
ReactionCategory clipCategory(int32_t clip);
