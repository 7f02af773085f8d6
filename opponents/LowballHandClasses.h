#pragma once

#include "cards/CardList.h"
#include "opponents/DrawHandClasses.h"

#include <cstdint>

// The classes of a five-card hand in 5 Card Draw Lowball, where the ace is low and straights and
// flushes do not count. Classes 0..41 are made lows from the worst (two pair or worse) to 5-4-3-2-A;
// 42..49, 50..58 and 59..68 are the draws of one, two and three cards, each group from the best
// (the lowest cards kept) to the worst.
using LowballClass = int16_t;

constexpr LowballClass LOWBALL_CLASS_WHEEL = 41; // 5-4-3-2-A
constexpr LowballClass LOWBALL_CLASS_DRAW_ONE = 42;
constexpr LowballClass LOWBALL_CLASS_DRAW_TWO = 50;
constexpr LowballClass LOWBALL_CLASS_DRAW_THREE = 59;
constexpr LowballClass LOWBALL_CLASS_LAST = 68;
constexpr int16_t LOWBALL_CLASS_COUNT = 69;

// The class of the hand as it stands, 0..41.
LowballClass classifyLowballHand(const CardList& hand);
// The class of drawing one (42..49), two (50..58) or three (59..68) cards to the lowest cards the
// hand can keep, or -1 when the hand cannot keep that many cards of different ranks.
LowballClass lowballDrawOneClass(const CardList& hand);
LowballClass lowballDrawTwoClass(const CardList& hand);
LowballClass lowballDrawThreeClass(const CardList& hand);

// Which cards to throw for a class (nonzero at the positions of the hand's list); a made low
// (below 42) stands pat.
void lowballDiscardFlags(const CardList& hand, LowballClass lowballClass, int flags[DRAW_HAND_SIZE]);
