#pragma once

#include "cards/CardList.h"

#include <cstdint>

// The classes of a five-card hand in 5 Card Draw and Jacks or Better. The decisions do not
// enumerate unseen cards: the class indexes the personality's table of winning chances and names
// the cards to throw. Classes 0..28 are made hands from the weakest (no pair, ten high or lower) to
// the straight flush; 29..31 are plans of drawing to a flush or a straight.
using DrawClass = int16_t;

constexpr DrawClass DRAW_CLASS_PAIR_OF_DEUCES = 5; // a pair's class is its rank + 3
constexpr DrawClass DRAW_CLASS_PAIR_OF_JACKS = 14;
constexpr DrawClass DRAW_CLASS_PAIR_OF_QUEENS = 15;
constexpr DrawClass DRAW_CLASS_STRAIGHT = 24;
constexpr DrawClass DRAW_CLASS_FLUSH = 25;
constexpr DrawClass DRAW_CLASS_FULL_HOUSE = 26;
constexpr DrawClass DRAW_CLASS_FOUR_OF_A_KIND = 27;
constexpr DrawClass DRAW_CLASS_STRAIGHT_FLUSH = 28;
constexpr DrawClass DRAW_CLASS_FOUR_FLUSH = 29;
constexpr DrawClass DRAW_CLASS_OPEN_STRAIGHT = 30;   // four in a row, open at both ends
constexpr DrawClass DRAW_CLASS_CLOSED_STRAIGHT = 31; // one end closed, or one rank missing inside
constexpr int16_t DRAW_CLASS_COUNT = 32;

constexpr int16_t DRAW_HAND_SIZE = 5;

// The class of the hand as it stands, 0..28.
DrawClass classifyDrawHand(const CardList& hand);
// The draw the hand holds (29, 30 or 31), or -1: none, or a made straight or flush.
DrawClass classifyDrawPlan(const CardList& hand);

// Which cards to throw for a class: nonzero flags at the positions of the hand's list. Deception -1
// is the plain draw, 0 stands pat whatever the class, 1 and 2 keep kickers to hide the hand.
void drawDiscardFlags(const CardList& hand, DrawClass drawClass, int flags[DRAW_HAND_SIZE],
                      int16_t deception);

// Whether the hand is worth less than a bare pair of jacks: it may not open a Jacks or Better pot.
bool handBelowPairOfJacks(const CardList& hand);
