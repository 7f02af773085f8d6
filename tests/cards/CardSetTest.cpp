/*
 * These tests cover CardSet, which keeps one bit mask of ranks per suit and a separate count of
 * wild cards. takeNext removes a card from the set and hands it out, so walking a set empties it,
 * and the tests walk copies where they still need the original. The order of the walk is part of
 * what is checked.
 */
#include "cards/CardSet.h"

#include "support/CardText.h"

#include <gtest/gtest.h>

namespace {

// Taking the set by value lets the loop drain a copy while the caller's set stays full.
std::vector<CardCode> takeAll(CardSet set) {
    std::vector<CardCode> cards;
    CardCode card;
    while (set.takeNext(card))
        cards.push_back(card);
    return cards;
}

TEST(CardSet, FilledSetGivesSpadesHeartsDiamondsClubsFromTheDeuceUp) {
    CardSet set;
    set.fill();
    CardSet copy = set;
    const std::vector<CardCode> cards = takeAll(set);
    ASSERT_EQ(cards.size(), 52u);
    EXPECT_EQ(cards.front(), CardCode::compose(CARD_RANK_TWO, SUIT_SPADES));
    EXPECT_EQ(cards[13], CardCode::compose(CARD_RANK_TWO, SUIT_HEARTS));
    EXPECT_EQ(cards[26], CardCode::compose(CARD_RANK_TWO, SUIT_DIAMONDS));
    EXPECT_EQ(cards.back(), CardCode::compose(CARD_RANK_ACE, SUIT_CLUBS));

    // Starts as a different card, so the final check shows that the 52nd call wrote the ace of
    // clubs and the 53rd left it there.
    CardCode card = CardCode::compose(CARD_RANK_KING, SUIT_HEARTS);
    for (int i = 0; i < 52; ++i)
        copy.takeNext(card);
    EXPECT_EQ(copy.takeNext(card), 0);
    EXPECT_EQ(card, CardCode::compose(CARD_RANK_ACE, SUIT_CLUBS)) << "an empty set leaves the card alone";
}

TEST(CardSet, WildCardsComeAfterThePlainCards) {
    CardSet set;
    set.fill();
    set.removeHand(cardList("3c 3d 3h 3s 9c 9d 9h 9s"));
    for (int i = 0; i < 8; ++i)
        set.add(CARD_WILD);
    // 52 cards less 8 threes and nines leave 44 plain ones at indexes 0 to 43, and the 8 wild
    // cards follow.
    const std::vector<CardCode> cards = takeAll(set);
    ASSERT_EQ(cards.size(), 52u);
    for (int i = 0; i < 44; ++i) {
        EXPECT_NE(cards[static_cast<size_t>(i)].rank(), CARD_RANK_THREE);
        EXPECT_NE(cards[static_cast<size_t>(i)].rank(), CARD_RANK_NINE);
    }
    for (int i = 44; i < 52; ++i)
        EXPECT_EQ(cards[static_cast<size_t>(i)], CARD_WILD);
}

TEST(CardSet, ContainsAddAndRemove) {
    CardSet set;
    set.fill();
    const CardCode queen = CardCode::compose(CARD_RANK_QUEEN, SUIT_SPADES);
    EXPECT_EQ(set.contains(queen), 1);
    set.remove(queen);
    EXPECT_EQ(set.contains(queen), 0);
    // Removing an absent card must leave its bit clear; flipping the bit would bring the queen
    // back.
    set.remove(queen);
    // 0x1FFF is the 13 rank bits of a full suit; without bit 10, the queen, 0x1BFF remains.
    EXPECT_EQ(set.suitMasks[CardSet::SPADES], 0x1FFF & ~(1 << CARD_RANK_QUEEN));
    EXPECT_EQ(set.contains(CARD_WILD), 0);
    set.addHand(cardList("W Qs"));
    EXPECT_EQ(set.contains(CARD_WILD), 1);
    EXPECT_EQ(set.contains(queen), 1);
    EXPECT_EQ(set.wildCount, 1);
    // A wild card taken away that is not there leaves the count at zero.
    set.remove(CARD_WILD);
    set.remove(CARD_WILD);
    EXPECT_EQ(set.wildCount, 0);
}

TEST(CardSet, EmptySetAndOddSuits) {
    CardSet set;
    CardCode card;
    EXPECT_EQ(set.takeNext(card), 0);
    // A suit code other than spades, hearts and diamonds goes into the clubs mask.
    set.add(CardCode(0x55));
    // Only the low four bits of 0x55 choose the rank bit, here 5.
    EXPECT_EQ(set.suitMasks[CardSet::CLUBS], 1 << 5);
    EXPECT_EQ(set.contains(CardCode::compose(5, SUIT_CLUBS)), 1);
}

TEST(CardSet, NestedWalkVisitsEveryPairOnce) {
    CardSet outer;
    outer.fill();
    int pairs = 0;
    CardCode first, second;
    while (outer.takeNext(first)) {
        // The copy holds only the cards after first, so no pair comes up twice or in reverse: 51 +
        // 50 + ... + 0 = 1326.
        CardSet inner = outer;
        while (inner.takeNext(second))
            ++pairs;
    }
    EXPECT_EQ(pairs, 52 * 51 / 2);
}

} // namespace
