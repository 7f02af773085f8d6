#pragma once

#include "assets/Art.h"

#include <vector>

namespace assets {

class PaletteMatcher;

// Every card is this size: 55 wide as the draw panel's card slots, 72 high so that a board card
// dealt at y 191 ends above the hint line at 264 and a seat's fan ends above its name plate.
constexpr int CARD_WIDTH = 55;
constexpr int CARD_HEIGHT = 72;
// A fanned card shows only this strip of its left edge, so rank and suit must read inside it.
constexpr int CARD_INDEX_WIDTH = 13;
constexpr int CARD_INDEX_HEIGHT = 22;

// Face pictures are numbered 2800 + 13 x suit + face (suit 0 spades, 1 clubs, 2 diamonds, 3 hearts;
// face 0 ace, 1-9 deuce to ten, 10 jack, 11 queen, 12 king); backs 2910 + 10 x (set - 1) + back.
constexpr int cardFaceNumber(int suit, int face) {
    return 2800 + 13 * suit + face;
}
constexpr int cardBackNumber(int set, int back) {
    return 2910 + 10 * (set - 1) + back;
}

// One face: a sprite with rounded corners (index 0 outside them).
Image8 drawCardFace(int suit, int face, PaletteMatcher& matcher);
// One back: back 0-4 of set 1-4, the same shape as the faces.
Image8 drawCardBack(int set, int back, PaletteMatcher& matcher);

// The 52 faces and 20 backs, in number order.
void addCardPictures(std::vector<ArtPicture>& pictures, PaletteMatcher& matcher);

} // namespace assets
