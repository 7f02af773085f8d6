/*
 * These tests cover CardList as an unordered list of cards that owns its storage: growth, copying,
 * removal, set-like operations and the suit and straight measures. Expected contents are written
 * as text in storage order, so they also pin where cards move. The memory test reads the global
 * memoryInUse counter as differences from a starting value.
 */
#include "cards/CardList.h"

#include "engine/Memory.h"
#include "support/CardText.h"
#include "support/ReferenceEvaluator.h"

#include <gtest/gtest.h>

namespace {

std::string text(const CardList& list) {
    return describeCards(cardVector(list));
}

TEST(CardList, GrowsInBlocksOfSevenAndFreesWhatItTook) {
    // Lists alive elsewhere may already count, so only the change matters. The inner scope
    // destroys the lists before the final comparison.
    const int32_t before = memoryInUse;
    {
        CardList list;
        EXPECT_EQ(list.cards, nullptr);
        list.add(CardCode::compose(0, SUIT_CLUBS));
        EXPECT_EQ(memoryInUse - before, 7);
        for (uint8_t r = 1; r < 7; ++r)
            list.add(CardCode::compose(r, SUIT_CLUBS));
        EXPECT_EQ(memoryInUse - before, 7);
        list.add(CardCode::compose(7, SUIT_CLUBS));
        EXPECT_EQ(memoryInUse - before, 14);
        EXPECT_EQ(text(list), "2c 3c 4c 5c 6c 7c 8c 9c");
        EXPECT_EQ(list[7], CardCode::compose(7, SUIT_CLUBS));

        const CardList copy(list);
        // Eight cards need two blocks of seven, so the copy takes 14 more and the total is 28.
        EXPECT_EQ(memoryInUse - before, 28);
        EXPECT_EQ(text(copy), text(list));
        EXPECT_NE(copy.cards, list.cards);

        // An emptied list keeps its storage and reuses it.
        list.removeAll(copy);
        EXPECT_EQ(list.count, 0);
        list.add(CARD_WILD);
        EXPECT_EQ(memoryInUse - before, 28);

        list.clear();
        EXPECT_EQ(list.cards, nullptr);
        EXPECT_EQ(list.count, 0);
        // Copying a list without storage allocates nothing.
        const CardList empty(list);
        EXPECT_EQ(empty.cards, nullptr);
    }
    EXPECT_EQ(memoryInUse, before);
}

TEST(CardList, AssignCopiesAndIgnoresItself) {
    CardList a = cardList("As Kd");
    CardList b = cardList("2c 3c 4c");
    b.assign(a);
    EXPECT_EQ(text(b), "As Kd");
    // Changing the source afterwards shows that b holds its own cards.
    a.add(CARD_WILD);
    EXPECT_EQ(text(b), "As Kd");
    b.assign(b);
    EXPECT_EQ(text(b), "As Kd");
    b = CardList();
    EXPECT_EQ(b.count, 0);
}

TEST(CardList, RemoveMovesTheLastCardIntoTheGap) {
    CardList list = cardList("As Kd Qh Jc");
    list.remove(CardCode::compose(CARD_RANK_ACE, SUIT_SPADES));
    // The jack, last in the list, fills slot 0, so removal does not keep the order. Code that
    // walks a list while removing must look at the same slot again.
    EXPECT_EQ(text(list), "Jc Kd Qh");
    list.remove(CardCode::compose(CARD_RANK_TWO, SUIT_SPADES));
    EXPECT_EQ(text(list), "Jc Kd Qh");
    EXPECT_EQ(list.contains(CardCode::compose(CARD_RANK_KING, SUIT_DIAMONDS)), 1);
    EXPECT_EQ(list.contains(CardCode::compose(CARD_RANK_ACE, SUIT_SPADES)), 0);
}

TEST(CardList, UnionAndDifference) {
    // The argument's cards come first in the result, followed by the list's own.
    EXPECT_EQ(text(cardList("As Kd").unionWith(cardList("Qh"))), "Qh As Kd");
    // Each listed card takes away one match only, so one of the two aces stays; the absent deuce
    // changes nothing.
    EXPECT_EQ(text(cardList("As Kd As").without(cardList("As 2c"))), "As Kd");
    CardList hand = cardList("As Kd Qh");
    hand.removeAll(cardList("Kd Kd"));
    EXPECT_EQ(text(hand), "As Qh");
    // Appending a list to itself must stop at the original count, or the loop would chase its own
    // growing end.
    hand.appendAll(hand);
    EXPECT_EQ(text(hand), "As Qh As Qh");
}

TEST(CardList, LongestSuitLeavesWildCardsOut) {
    EXPECT_EQ(cardList("W 2h 5h 9h Kh").longestSuit(), 4);
    EXPECT_EQ(cardList("2c 3d 4s 5c").longestSuit(), 2);
    EXPECT_EQ(CardList().longestSuit(), 0);
}

TEST(CardList, StraightGaps) {
    struct Case {
        const char* cards;
        int gaps;
    };
    // Missing ranks between the lowest and highest card are counted: 3, 7, K lacks 3 + 5 = 8. An
    // ace costs one more even with nothing missing, as in A K Q J or a lone ace. Wild cards and
    // paired ranks add nothing.
    const Case cases[] = {{"5c 6d 7h 8s", 0}, {"5c 6d 8h 9s", 1}, {"5c 7d 9h", 2}, {"Ac 2d 3h 4s", 1},
                          {"Ac Kd Qh Js", 1}, {"As", 1},          {"", 0},         {"W 5c 6d 7h 8s", 0},
                          {"5c 5d 6h 7s", 0}, {"2c Ad", 1},       {"3c 7d Ks", 8}};
    for (const Case& c : cases)
        EXPECT_EQ(cardList(c.cards).straightGaps(), c.gaps) << c.cards;
}

} // namespace
