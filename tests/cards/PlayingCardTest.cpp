/*
 * Checks the mapping from face pictures to card codes, the looks a card takes when shown face up,
 * face down or hidden, and which picture numbers count as card backs.
 */
#include "cards/PlayingCard.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayingCardTest, CardCodeFromEveryFacePicture) {
    const uint8_t suits[4] = {SUIT_SPADES, SUIT_CLUBS, SUIT_DIAMONDS, SUIT_HEARTS};
    // Face index 0 the ace, then the deuce up to the king.
    const uint8_t ranks[13] = {CARD_RANK_ACE,  CARD_RANK_TWO, CARD_RANK_THREE, CARD_RANK_FOUR,
                               CARD_RANK_FIVE, CARD_RANK_SIX, CARD_RANK_SEVEN, CARD_RANK_EIGHT,
                               CARD_RANK_NINE, CARD_RANK_TEN, CARD_RANK_JACK,  CARD_RANK_QUEEN,
                               CARD_RANK_KING};
    // Pictures run suit by suit, 13 each from 2800, so s = 1 and f = 0 give 2813, the ace of
    // clubs.
    for (int s = 0; s < 4; ++s)
        for (int f = 0; f < 13; ++f)
            EXPECT_EQ(PlayingCard::cardCodeOfFace(2800 + 13 * s + f), uint8_t(suits[s] + ranks[f]))
                << s << " " << f;
    EXPECT_EQ(PlayingCard::cardCodeOfFace(2800), 0x4C); // ace of spades
    EXPECT_EQ(PlayingCard::cardCodeOfFace(2851), 0x3B); // king of hearts
    for (int32_t notAFace : {0, 2799, 2852, 2910, -1})
        EXPECT_EQ(PlayingCard::cardCodeOfFace(notAFace), NO_CARD) << notAFace;
}

TEST(PlayingCardTest, FaceAndBackLooks) {
    PlayingCard card;
    card.setFacePicture(2813);
    card.setRankOrder(13);
    EXPECT_FALSE(card.look().shown);

    // The argument decides the priority of the back: 0 gives 9 and 1 gives 100.
    card.showBack(0);
    EXPECT_EQ(card.look().picture, cardBackPicture);
    EXPECT_EQ(card.look().priority, 9);
    EXPECT_TRUE(card.look().shown);
    EXPECT_TRUE(card.showsBack());
    card.showBack(1);
    EXPECT_EQ(card.look().priority, 100);

    card.showFace();
    EXPECT_EQ(card.look().picture, 2813);
    EXPECT_EQ(card.look().priority, 100);
    EXPECT_EQ(card.look().cel, 0);
    EXPECT_FALSE(card.showsBack());
    card.hide();
    EXPECT_FALSE(card.look().shown);
    // Hiding clears the shown flag and leaves the card's rank order and code as they were.
    EXPECT_EQ(card.rankOrder(), 13);
    EXPECT_EQ(card.cardCode(), SUIT_CLUBS + CARD_RANK_ACE);
}

TEST(PlayingCardTest, CardBackSets) {
    for (int32_t set = 0; set < 4; ++set) {
        // Each set takes ten numbers and uses the first five: 2910 to 2914 are backs, 2915 to 2919
        // are not.
        for (int32_t b = 0; b < 10; ++b)
            EXPECT_EQ(isCardBackPicture(2910 + 10 * set + b), b < 5) << set << " " << b;
    }
    EXPECT_FALSE(isCardBackPicture(2909));
    EXPECT_FALSE(isCardBackPicture(2950));
    EXPECT_FALSE(isCardBackPicture(2800));
}

} // namespace
