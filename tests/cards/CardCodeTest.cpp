/*
 * These tests pin the packed forms of cards and hand values. A card code holds the suit in its
 * high four bits and the rank in its low four, so the ace of spades is 0x40 + 0x0C = 0x4C. Card
 * ranks convert to hand ranks, where an ace can count high or low, and HandValue packs those ranks
 * so that hands compare as numbers.
 */
#include "cards/CardCode.h"
#include "cards/HandValue.h"

#include <gtest/gtest.h>

namespace {

TEST(CardCode, ComposesAndSplitsSuitAndRank) {
    CardCode aceOfSpades = CardCode::compose(CARD_RANK_ACE, SUIT_SPADES);
    EXPECT_EQ(aceOfSpades, 0x4C);
    EXPECT_EQ(aceOfSpades.suit(), SUIT_SPADES);
    EXPECT_EQ(aceOfSpades.rank(), CARD_RANK_ACE);

    CardCode card = aceOfSpades;
    // Each setter must leave the other half of the byte alone: 0x4C turns into 0x3C.
    card.setSuit(SUIT_HEARTS);
    EXPECT_EQ(card, 0x3C);
    card = aceOfSpades;
    card.setRank(CARD_RANK_TWO);
    EXPECT_EQ(card, 0x40);
    card.set(CARD_RANK_QUEEN, SUIT_SPADES);
    EXPECT_EQ(card, 0x4A);
    EXPECT_EQ(CARD_WILD, 0x6E);
}

TEST(CardCode, NewCardIsNoCard) {
    const CardCode card;
    EXPECT_EQ(card, NO_CARD);
    for (uint8_t suit = SUIT_CLUBS; suit <= SUIT_SPADES; suit += 0x10)
        for (uint8_t rank = CARD_RANK_TWO; rank <= CARD_RANK_ACE; ++rank)
            EXPECT_NE(card, CardCode::compose(rank, suit));
}

TEST(RankCode, ConvertsToHandRanks) {
    EXPECT_EQ(RankCode(CARD_RANK_ACE).highRank(), RANK_ACE);
    EXPECT_EQ(RankCode(CARD_RANK_ACE).lowRank(), RANK_LOW_ACE);
    // A wild card takes the highest rank of either scale: the ace when aces are high, the king
    // when they are low.
    EXPECT_EQ(RankCode(CARD_RANK_WILD).highRank(), RANK_ACE);
    EXPECT_EQ(RankCode(CARD_RANK_WILD).lowRank(), RANK_KING);
    EXPECT_EQ(RankCode(CARD_RANK_TWO).highRank(), RANK_TWO);
    EXPECT_EQ(RankCode(CARD_RANK_KING).lowRank(), RANK_KING);
    EXPECT_EQ(HandRank(RANK_LOW_ACE).toRankCode(), CARD_RANK_ACE);
    EXPECT_EQ(HandRank(RANK_ACE).toRankCode(), CARD_RANK_ACE);
    EXPECT_EQ(HandRank(RANK_TWO).toRankCode(), CARD_RANK_TWO);
}

TEST(HandValue, PacksRanksAndOrdersByRankByteThenKickers) {
    const HandValue pair = HandValue::make(HAND_PAIR, RANK_NINE, RANK_KING, RANK_FIVE, RANK_LOW_ACE);
    // The low four bits are the nine; the kickers fill four bits each from the top: king D, five
    // 5, low ace 1, none 0.
    EXPECT_EQ(pair.rankByte, 0x29);
    EXPECT_EQ(pair.kickers, 0xD510);
    EXPECT_EQ(pair.category(), HAND_PAIR);
    EXPECT_EQ(pair.topRank(), RANK_NINE);
    EXPECT_EQ(pair.kicker1(), RANK_KING);
    EXPECT_EQ(pair.kicker2(), RANK_FIVE);
    EXPECT_EQ(pair.kicker3(), RANK_LOW_ACE);
    EXPECT_EQ(pair.kicker4(), RANK_NONE);

    const HandValue none;
    // Even a high card hand whose only rank is a low ace as last kicker beats a default value.
    EXPECT_LT(none,
              HandValue::make(HAND_HIGH_CARD, RANK_NONE, RANK_NONE, RANK_NONE, RANK_NONE, RANK_LOW_ACE));
    // The rank byte decides first, so strong kickers cannot lift a high card above a pair.
    EXPECT_GT(HandValue::make(HAND_PAIR, RANK_TWO), HandValue::make(HAND_HIGH_CARD, RANK_ACE, RANK_KING));
    EXPECT_GT(pair, HandValue::make(HAND_PAIR, RANK_NINE, RANK_KING, RANK_FIVE));
    EXPECT_NE(pair, HandValue::make(HAND_PAIR, RANK_NINE, RANK_KING, RANK_FIVE));
    // An ace-high straight flush needs no separate category from the caller: packing it already
    // yields the royal flush byte.
    EXPECT_EQ(HandValue::make(HAND_STRAIGHT_FLUSH, RANK_ACE).rankByte, HAND_ROYAL_FLUSH);
}

} // namespace
