#pragma once

#include "cards/CardCode.h"
#include "cards/CardList.h"
#include "cards/CardSet.h"
#include "cards/HandValue.h"

#include <array>
#include <cstdint>

// Hand values beyond a plain evaluation: Omaha hands of exactly two hole and three board cards,
// ace-to-five lows of any number of cards, and the split values that decide the second half of
// the pot in the split-card games. Pure functions.
//
// Low and split values compare smaller-wins. A hand with nothing that qualifies gets the worst
// value, larger than every real low or split value.
constexpr HandValue WORST_SPLIT_VALUE = HandValue::make(HAND_FIVE_OF_A_KIND, RANK_ACE);
// The eight-or-better qualifier: a low must be below it to take a low half.
constexpr HandValue EIGHT_OR_BETTER_QUALIFIER = HandValue::make(HAND_HIGH_CARD, RANK_NINE);

// The cards of the best (high) or lowest (low) hand made of exactly two hole cards and three board
// cards, or two hole cards with the whole board when it holds three cards or fewer; the switches are
// those of evaluateHand. The first candidate in the order of hole pairs, then board triples, wins a
// tie; the cards come hole pair first. Fewer than two hole cards give an empty list.
CardList bestOmahaHand(const CardList& hole, const CardList& board, int high, int acesHigh, int acesLow,
                       int straightsAndFlushes);
HandValue bestOmahaHandValue(const CardList& hole, const CardList& board, int high, int acesHigh, int acesLow,
                             int straightsAndFlushes);

// The eight-or-better Omaha low of two hole ranks and three board ranks, all five distinct; exactly
// the qualifier (which never wins) when no such low exists.
HandValue bestOmahaLowHand(const CardList& hole, const CardList& board);
// The same from the low ranks present on each side, bit r for the low rank r (1 the ace .. 13 the
// king): the enumerations judge every holding without building its list.
HandValue bestOmahaLowOfRanks(uint16_t holeRanks, uint16_t boardRanks);
// The low ranks present among the cards as such a mask.
uint16_t lowRankMask(const CardList& cards);

// The ace-to-five low of any number of cards: the five lowest distinct ranks, or, with fewer than
// five, the low evaluation of all the cards (pairs and all). No qualifier is applied.
HandValue lowHandValue(const CardList& cards);
// The same over a plain array, for enumerations that keep their cards outside a list.
HandValue lowHandValue(const CardCode* cards, int count);
// The ranks present as bits, bit r for the low rank r (ace 1 .. king 13), for lows built card by card:
// lowOfRankBits is the low of the five lowest of them, as lowHandValue makes it, or the worst value when
// fewer than five are present (lowHandValue then values the pairs). Every rank code counts as
// RankCode::lowRank takes it: a wild card as a king.
inline constexpr uint16_t LOW_RANK_BITS[16] = {1 << 2, 1 << 3, 1 << 4,  1 << 5,  1 << 6,  1 << 7,
                                               1 << 8, 1 << 9, 1 << 10, 1 << 11, 1 << 12, 1 << 13,
                                               1 << 1, 1 << 1, 1 << 13, 1 << 1};
constexpr uint32_t lowRankBit(CardCode card) {
    return LOW_RANK_BITS[card & 0x0F];
}
// Every set of the thirteen ranks (bit r - 1 for the low rank r): the enumerations ask for millions of lows.
extern const std::array<HandValue, 1u << 13> LOW_OF_RANK_SET;
inline HandValue lowOfRankBits(uint32_t ranks) {
    constexpr uint32_t ACE_TO_KING = 0x3FFE;
    return (ranks & ~ACE_TO_KING) ? WORST_SPLIT_VALUE : LOW_OF_RANK_SET[ranks >> 1];
}

// Split values: the highest spade (the ace of spades best), the queen of spades held or not, and the
// highest (high set) or lowest card of a suit. Wild cards belong to no suit.
HandValue highSpadeValue(const CardList& cards);
HandValue queenOfSpadesValue(const CardList& cards);
HandValue highSpadeValue(const CardCode* cards, int count);
HandValue queenOfSpadesValue(const CardCode* cards, int count);
HandValue suitSplitValue(const CardList& cards, SuitCode suit, int high);

// The cards a seat cannot see: the deck less its hole cards and the board.
CardSet unseenCards(const CardList& hole, const CardList& board);

// Every unordered pair of the set's cards, each once, as the enumerations of opponent holdings walk
// them (the first card taken from the set, the second from what remains after it).
template <typename Visit> void forEachPairOf(CardSet cards, Visit&& visit) {
    CardCode first, second;
    while (cards.takeNext(first)) {
        CardSet rest = cards;
        while (rest.takeNext(second))
            visit(first, second);
    }
}
