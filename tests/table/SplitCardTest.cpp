/*
 * Checks the helpers for the split card on cards built from a face picture number alone: which
 * faces split high, which suit a picture gives, and where the nth card's marker and list entry
 * fall.
 */
#include "table/SplitCard.h"

#include <gtest/gtest.h>

namespace {

PlayingCard cardOf(int32_t suitIndex, int32_t faceIndex) {
    PlayingCard card;
    // Pictures run in blocks of thirteen per suit from 2800, so suit 2 with face 5 gives 2800 + 26
    // + 5 = 2831.
    card.setFacePicture(2800 + 13 * suitIndex + faceIndex);
    return card;
}

TEST(SplitCardTest, AcesAndEightsToKingsSplitHigh) {
    // Face index 0 the ace, 1..12 deuce to king.
    const int32_t high[13] = {1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1};
    for (int32_t suit = 0; suit < 4; ++suit)
        for (int32_t face = 0; face < 13; ++face)
            EXPECT_EQ(isSplitHigh(cardOf(suit, face)), high[face]) << suit << " " << face;
    // A card whose face picture was never set must not count as high.
    PlayingCard noFace;
    EXPECT_EQ(isSplitHigh(noFace), 0);
}

TEST(SplitCardTest, SuitFromTheFacePicture) {
    const uint8_t suits[4] = {SUIT_SPADES, SUIT_CLUBS, SUIT_DIAMONDS, SUIT_HEARTS};
    for (int32_t suit = 0; suit < 4; ++suit)
        EXPECT_EQ(splitSuitOf(cardOf(suit, 5)), suits[suit]);
}

TEST(SplitCardTest, MarkerAndListPosition) {
    // The board seat sits at (119, 268).
    const int32_t xs[4] = {205, 218, 231, 244};
    for (int32_t n = 1; n <= 4; ++n) {
        SplitMarkerPoint point = splitMarkerPoint(n, 119, 268);
        EXPECT_EQ(point.x, xs[n - 1]);
        EXPECT_EQ(point.y, 176);
    }
    // The third card dealt is the second newest of four.
    EXPECT_EQ(splitCardListIndex(3), 1);
    // The list runs from the newest card, so with four dealt, card n sits at 4 - n.
    EXPECT_EQ(splitCardListIndex(1), 3);
    EXPECT_EQ(splitCardListIndex(4), 0);
}

} // namespace
