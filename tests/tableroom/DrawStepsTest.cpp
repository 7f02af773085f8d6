#include "support/DealtTable.h"
#include "support/TableCards.h"

#include "cards/PlayingCard.h"
#include "tableroom/DrawSteps.h"

#include <gtest/gtest.h>

TEST(DrawStepsTest, FoldsAndDrawsKeepEveryCardInOnePlaceThroughTheReshuffle) {
    DealtTable t;
    t.table.clearTableCards(1);
    for (int pass = 0; pass < 5; ++pass)
        for (int s = 0; s < 8; ++s)
            t.table.dealCard(&t.seat(s), 1, 0, nullptr, 0, 0, 0);
    ASSERT_TRUE(TableCards(t.table).whole());

    // Seat 0 folds: its cards go to the discards, the fifth position first, and leave its hand.
    const PlayingCard* fifth = t.seat(0).cardAt(4);
    const PlayingCard* first = t.seat(0).cardAt(0);
    foldDrawHand(t.table, t.seat(0));
    EXPECT_EQ(t.seat(0).cardCount(), 0);
    ASSERT_EQ(t.table.discards->count(), 5);
    EXPECT_EQ(t.table.discards->at<PlayingCard>(0), fifth);
    EXPECT_EQ(t.table.discards->at<PlayingCard>(4), first);
    EXPECT_TRUE(TableCards(t.table).whole());

    // Seven seats throw three each: 21 replacements against 12 cards left in the deck, so the
    // discards are mixed and dealt again.
    const int flags[DRAW_HAND_SIZE] = {1, 0, 1, 0, 1};
    for (int s = 1; s < 8; ++s) {
        EXPECT_EQ(discardFlaggedCards(t.table, t.seat(s), flags), 3);
        EXPECT_EQ(t.seat(s).cardCount(), 2);
    }
    EXPECT_TRUE(TableCards(t.table).whole());
    for (int s = 1; s < 8; ++s)
        t.table.dealCard(&t.seat(s), 3, 0, nullptr, 0, 0, 0);
    EXPECT_GT(t.table.discardIndex, 0) << "the replacements should have reached the discards";
    const TableCards cards(t.table);
    EXPECT_EQ(cards.places, 52);
    EXPECT_EQ(cards.twice, "");
    for (int s = 1; s < 8; ++s)
        EXPECT_EQ(t.seat(s).cardCount(), 5);
}

TEST(DrawStepsTest, DiscardsByHandPositionAndOnlyCardsThatAreThere) {
    DealtTable t;
    t.table.clearTableCards(1);
    t.give(t.seat(2), {0, 1, 2, 3, 4}); // the newest card, position 0, is deck card 4
    const int flags[DRAW_HAND_SIZE] = {1, 0, 0, 0, 1};
    EXPECT_EQ(discardFlaggedCards(t.table, t.seat(2), flags), 2);
    ASSERT_EQ(t.seat(2).cardCount(), 3);
    EXPECT_EQ(t.seat(2).cardAt(0), t.table.deck->cardAt(3));
    EXPECT_EQ(t.seat(2).cardAt(2), t.table.deck->cardAt(1));
    // The highest position goes first.
    EXPECT_EQ(t.table.discards->at<PlayingCard>(0), t.table.deck->cardAt(0));
    EXPECT_EQ(t.table.discards->at<PlayingCard>(1), t.table.deck->cardAt(4));

    t.give(t.seat(3), {5, 6});
    const int all[DRAW_HAND_SIZE] = {1, 1, 1, 1, 1};
    EXPECT_EQ(discardFlaggedCards(t.table, t.seat(3), all), 2);
    EXPECT_EQ(t.seat(3).cardCount(), 0);
}
