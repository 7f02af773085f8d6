/*
 * Checks the table's dealer movement, its card dealing and its pot display against a fake room
 * that records sounds, moved cards and panels. A fixture builds the table, seats are filled from
 * short strings, and the test then moves the dealer or deals and reads back seats, positions and
 * return codes. Dealing takes cards from the deck by a running index and, in the draw games, goes
 * on with the discards. One script object is shared by the deals, so a test that asks whether it
 * was woken must reset it first.
 */
#include "support/TableFakes.h"

#include "support/ScriptedDraws.h"
#include "table/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Lives for the whole run and keeps its wake tick between tests, so a test sets NOT_CUED before it
// checks cued().
WatchedScript watched;
Script* const SCRIPT = &watched;

// Any letter other than H and C gives an empty seat, so the dot is only a convention.
PlayerKind kindOf(char c) {
    return c == 'H' ? PLAYER_HUMAN : c == 'C' ? PLAYER_COMPUTER : PLAYER_EMPTY;
}

// Seats as letters: H human, C computer, . empty.
void seatAs(TableFixture& f, const char* kinds) {
    // Reads exactly eight characters, so the string must name every seat, the empty ones included.
    for (int i = 0; i < 8; ++i)
        f.seat(i).setKind(kindOf(kinds[i]));
}

TEST(DealerTest, TheDealerMovesToTheNextOccupiedSeatWithItsFlag) {
    struct Case {
        const char* kinds;
        int32_t from;
        int32_t to;
    };
    // The second row passes the empty seats 6 and 7 and wraps to 0. In the last row the only
    // occupied seat is the dealer's own, and the search comes back to it.
    const Case cases[] = {{"CCCCCHCC", 3, 4}, {"C..C.H..", 5, 0}, {"C..C.H..", 0, 3}, {"....H...", 4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kinds);
        TableFixture f;
        PokerTable& table = f.build();
        seatAs(f, c.kinds);
        // Clears the flags first, so that the single flag found later can only be the one that
        // moved along with the dealer.
        for (int i = 0; i < 8; ++i)
            f.seat(i).setAutoAnte(0);
        table.setDealer(c.from);
        f.seat(c.from).setAutoAnte(1);
        table.advanceDealer();
        EXPECT_EQ(table.getDealer(), c.to);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(f.seat(i).getAutoAnte(), i == c.to ? 1 : 0) << i;
        // Where dealt cards start from, by dealer seat. The point has to change with the dealer,
        // or cards would still fly in from the previous one.
        const int32_t origins[8][2] = {{60, -40},  {250, -40}, {500, -40}, {600, 205},
                                       {600, 305}, {250, 400}, {60, 400},  {10, 205}};
        EXPECT_EQ(table.dealOriginX, origins[c.to][0]);
        EXPECT_EQ(table.dealOriginY, origins[c.to][1]);
    }
}

TEST(DealerTest, MovingToAnOccupiedSeatOpensOrHidesTheDealPanel) {
    TableFixture f;
    PokerTable& table = f.build();
    seatAs(f, "......C.");
    table.setDealer(2);
    // The dealer stands on the empty seat 2, and the search runs forward to the computer at 6.
    table.moveDealerToOccupiedSeat();
    EXPECT_EQ(table.getDealer(), 6);
    EXPECT_TRUE(f.room.dealPanelShown);

    seatAs(f, "........");
    table.setDealer(6);
    table.moveDealerToOccupiedSeat();
    // With no seat occupied the search has nowhere to stop: the dealer falls back to seat 0 and
    // the panel is hidden.
    EXPECT_EQ(table.getDealer(), 0);
    EXPECT_FALSE(f.room.dealPanelShown);
}

TEST(DealerTest, SeatTurnsAndTheDealerButton) {
    TableFixture f;
    PokerTable& table = f.build();
    table.setCurrentSeat(7);
    EXPECT_EQ(table.nextSeat(), 0);
    table.setDealer(5);
    table.placeDealerButton();
    EXPECT_EQ(table.dealerButton.x, 391);
    EXPECT_EQ(table.dealerButton.y, 355);
    EXPECT_TRUE(table.dealerButton.shown);
    // A seat keeps the number it has inside the betting pot, which need not be its table seat;
    // seatOfPotIndex() searches the seats for it and gives -1 if none holds it.
    f.seat(3).setPotIndex(2);
    EXPECT_EQ(table.seatOfPotIndex(2), 3);
    EXPECT_EQ(table.seatOfPotIndex(5), -1);
}

TEST(DealerTest, DealersChoiceMovesTheDealerAndLetsAComputerPick) {
    TableFixture f;
    PokerTable& table = f.build();
    table.selectGame(GAME_DEALERS_CHOICE);
    seatAs(f, "C.C..H..");
    // Both computers get the same personality, so the game would be the same whichever of them
    // dealt; getDealer() is what shows that the right one was chosen.
    f.seat(0).setPersonality(6);
    f.seat(2).setPersonality(6);
    table.setDealer(5);
    table.rotations = {-1, 3, 0}; // main at -1, Friday Night at 3: start from the dealer
    ScriptedDraws draws({9});
    EXPECT_EQ(table.chooseDealersChoiceGame(), 1);
    // From the dealer at 5 the seats 6 and 7 are empty, so the rotation wraps to 0. Draw 9 gives
    // personality 6 its third choice.
    EXPECT_EQ(table.getDealer(), 0);
    EXPECT_EQ(table.rotations.mainRotationSeat, 0);
    EXPECT_EQ(table.getRulesGame(), GAME_FRIDAY_OMAHA);
    // The chosen game goes into the rules game only. The selected game stays dealer's choice, so
    // the next hand asks again.
    EXPECT_EQ(table.getGame(), GAME_DEALERS_CHOICE);

    // The human deals next and chooses on the panel.
    table.rotations.mainRotationSeat = 2;
    // Seats 3 and 4 are empty, so the human at 5 is next. The 0 means that no game has been
    // settled yet and the panel has been opened; the one scripted draw is already used.
    EXPECT_EQ(table.chooseDealersChoiceGame(), 0);
    EXPECT_EQ(table.getDealer(), 5);
    EXPECT_EQ(f.room.dealersChoicePanels, 1);
}

// Each game belongs to one of two rotations, and moving the dealer advances that one and leaves
// the other at -1.
TEST(DealerTest, EachVenueMovesItsOwnRotation) {
    struct Case {
        GameIndex game;
        bool friday;
    };
    const Case cases[] = {{GAME_TEXAS_HOLDEM, false},      {GAME_5_CARD_DRAW, false},
                          {GAME_7_CARD_STUD, false},       {GAME_FRIDAY_OMAHA, true},
                          {GAME_FRIDAY_5_CARD_DRAW, true}, {GAME_BASEBALL, false},
                          {GAME_5_CARD_STUD, false},       {GAME_CRISS_CROSS, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        TableFixture f;
        PokerTable& table = f.build();
        table.selectGame(c.game);
        seatAs(f, "CC.C.HCC");
        // The empty seats 2 and 4 are marked as in the hand too, so passing them depends on their
        // kind and not on this flag.
        for (int i = 0; i < 8; ++i)
            f.seat(i).setInHand(i != 1);
        table.setDealer(0);
        table.rotations = {-1, -1, 6};
        // Neither rotation has started: from the start seat 6 on to 7.
        EXPECT_EQ(table.moveDealerForHand(), 7);
        EXPECT_EQ(c.friday ? table.rotations.fridayRotationSeat : table.rotations.mainRotationSeat, 7);
        EXPECT_EQ(c.friday ? table.rotations.mainRotationSeat : table.rotations.fridayRotationSeat, -1);
        // Next hand: past seat 1 (out of the hand) and seat 2 (empty) to 3.
        EXPECT_EQ(table.moveDealerForHand(), 0);
        EXPECT_EQ(table.moveDealerForHand(), 3);
        // The auto-ante flag moves with the dealer, so the previous dealer at seat 0 must have
        // lost it.
        EXPECT_EQ(f.seat(3).getAutoAnte(), 1);
        EXPECT_EQ(f.seat(0).getAutoAnte(), 0);
    }
    // The other rotation, not yet started, begins from the current dealer.
    TableFixture f;
    PokerTable& table = f.build();
    table.selectGame(GAME_TEXAS_HOLDEM);
    table.setDealer(4);
    table.rotations = {-1, 2, 0};
    // The Friday rotation at 2 has started, so the start seat 0 no longer counts and the main
    // rotation moves on from the dealer, 4 to 5.
    EXPECT_EQ(table.moveDealerForHand(), 5);
}

// The cards a game deals to each seat and to the board, face up or down.
struct DealCase {
    GameIndex game;
    int perSeat;
    int board;
};

TEST(DealingTest, EachGameDealsItsCardsFromTheTopOfTheDeck) {
    // Seven-card stud gets six cards a seat here: eight seats need 6 x 8 = 48 cards, while seven
    // each would take 56, more than the deck holds.
    const DealCase cases[] = {{GAME_TEXAS_HOLDEM, 2, 5}, {GAME_OMAHA, 4, 5},       {GAME_5_CARD_DRAW, 5, 0},
                              {GAME_7_CARD_STUD, 6, 0},  {GAME_5_CARD_STUD, 5, 0}, {GAME_CINCINNATI, 4, 4}};
    for (const DealCase& c : cases) {
        SCOPED_TRACE(c.game);
        TableFixture f;
        PokerTable& table = f.build();
        table.selectGame(c.game);
        table.dealIndex = 17; // a shuffle starts the dealing again at the top
        table.deck->shuffle();
        EXPECT_EQ(table.dealIndex, 0);
        EXPECT_EQ(f.room.sounds.back(), SOUND_SHUFFLE);
        // Drops the shuffle sound, so that what is recorded from here on comes from the dealing
        // alone.
        f.room.sounds.clear();
        // One card to each seat per round, as at a real table, and the board last. In Omaha that
        // makes 8 x 4 + 5 = 37 cards.
        for (int round = 0; round < c.perSeat; ++round)
            for (int i = 0; i < 8; ++i)
                table.dealCard(table.getSeat(i), 1, round >= 2, SCRIPT, 0, 0, 0);
        table.dealCard(table.boardSeat, c.board, 1, SCRIPT, 0, 0, 0);
        const int dealt = 8 * c.perSeat + c.board;
        EXPECT_EQ(table.dealIndex, std::min(dealt, 52));
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(f.seat(i).cardCount(), c.perSeat);
        EXPECT_EQ(table.boardSeat->cardCount(), c.board);
        EXPECT_EQ(int(f.room.moved.size()), dealt);
        EXPECT_EQ(std::count(f.room.sounds.begin(), f.room.sounds.end(), SOUND_DEAL_CARD), dealt);
        // Every card of the table is a different one.
        std::set<PlayingCard*> distinct(f.room.moved.begin(), f.room.moved.end());
        EXPECT_EQ(int(distinct.size()), dealt);
        // The newest card lies rightmost: n x 13 past the seat's card offset.
        Player& left = f.seat(0);
        // Index 0 is the newest card. With two cards in hold'em it lies at 26 + 73 = 99 past the
        // seat.
        EXPECT_EQ(left.cardAt(0)->look().x, c.perSeat * 13 + left.seatX() + 73);
        EXPECT_EQ(left.cardAt(0)->look().y, left.seatY() - 77);
        Player& right = f.seat(3);
        // The last index is the oldest card, which keeps its place one step of 13 along while
        // later cards go to its right.
        EXPECT_EQ(right.cardAt(right.cardCount() - 1)->look().x, 13 + right.seatX() - 88);
    }
}

// Stud never deals from the discards: one card lies there, and the deal still stops at the end of
// the deck. It neither wakes the script nor starts a motion, which sets it apart from the draw
// games below.
TEST(DealingTest, AUsedUpStudDeckDealsNothing) {
    TableFixture f;
    PokerTable& table = f.build();
    table.selectGame(GAME_7_CARD_STUD);
    watched.wakeTick = WatchedScript::NOT_CUED;
    table.dealIndex = 52;
    table.discards->addTail(table.deck->cardAt(0));
    EXPECT_EQ(table.dealCard(table.getSeat(0), 3, 1, SCRIPT, 0, 0, 0), DEALT_OUT_OF_CARDS);
    EXPECT_EQ(f.seat(0).cardCount(), 0);
    EXPECT_FALSE(watched.cued());
    EXPECT_TRUE(f.room.motionScripts.empty());
}

TEST(DealingTest, TheDrawGamesDealOnFromTheReshuffledDiscardsAndNeverANullCard) {
    TableFixture f;
    PokerTable& table = f.build();
    table.selectGame(GAME_5_CARD_DRAW);
    // Leaves the two cards at positions 50 and 51. The discards are taken from positions 0 to 2,
    // already behind the index, so no card is in two places.
    table.dealIndex = 50;
    for (int p = 0; p < 3; ++p)
        table.discards->addTail(table.deck->cardAt(p));
    f.room.sounds.clear();
    // Two from the deck (its end reshuffles the three discards), three from the discards, and then
    // nothing is left: the call stops there.
    EXPECT_EQ(table.dealCard(table.getSeat(1), 6, 0, SCRIPT, 1, 0, 0), DEALT_PLAIN);
    EXPECT_EQ(f.seat(1).cardCount(), 5);
    // The discards have an index of their own, which stands at their count once all three are
    // dealt.
    EXPECT_EQ(table.discardIndex, 3);
    EXPECT_GE(std::count(f.room.sounds.begin(), f.room.sounds.end(), SOUND_SHUFFLE), 1);
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(f.seat(1).cardAt(i), nullptr);
    EXPECT_EQ(f.seat(1).cardAt(0)->look().priority, CARD_RAISED_BACK_PRIORITY);

    // With both used up a deal hands out nothing and still wakes its script.
    watched.wakeTick = WatchedScript::NOT_CUED;
    EXPECT_EQ(table.dealCard(table.getSeat(2), 1, 0, SCRIPT, 0, 0, 0), DEALT_OUT_OF_CARDS);
    EXPECT_EQ(f.seat(2).cardCount(), 0);
    // The script has to be woken even though no card moves; otherwise it would go on waiting for a
    // deal that never finishes.
    EXPECT_TRUE(watched.cued());
    table.dealCrissCrossCard(table.boardSeat, SCRIPT);
    EXPECT_EQ(table.boardSeat->cardCount(), 0);

    // Cards discarded later are mixed before they are dealt.
    table.discards->addTail(table.deck->cardAt(10));
    table.discards->addTail(table.deck->cardAt(11));
    EXPECT_EQ(table.dealCard(table.getSeat(2), 2, 0, SCRIPT, 0, 0, 0), DEALT_PLAIN);
    EXPECT_EQ(f.seat(2).cardCount(), 2);
}

TEST(DealingTest, SpecialCardsAreReportedWhateverTheirFace) {
    struct Case {
        int first; // deck positions: 2 three of spades, 3 four, 11 queen
        int second;
        int check;
        DealResult result;
    };
    // When both cards are special the later one is reported: four then three gives DEALT_THREE,
    // and the reverse gives DEALT_FOUR. A plain later card does not wipe out an earlier report, as
    // the queen followed by position 5 shows. The check argument decides what counts, not the
    // game, which is baseball in all rows.
    const Case cases[] = {{3, 2, FACEUP_BASEBALL, DEALT_THREE},
                          {2, 3, FACEUP_BASEBALL, DEALT_FOUR},
                          {11, 5, FACEUP_QUEEN_REDEAL, DEALT_QUEEN_OF_SPADES},
                          {11, 2, FACEUP_NONE, DEALT_PLAIN},
                          {24, 5, FACEUP_QUEEN_REDEAL, DEALT_PLAIN}}; // the queen of clubs
    for (const Case& c : cases) {
        TableFixture f;
        PokerTable& table = f.build();
        table.selectGame(GAME_BASEBALL);
        // Bring the two cards to the top of the deck, keeping every card once.
        auto swap = [&](int a, int b) {
            PlayingCard* card = table.deck->cardAt(a);
            table.deck->setAt(a, table.deck->cardAt(b));
            table.deck->setAt(b, card);
        };
        // Remembered by pointer before the first swap, because that swap may move the card to
        // another position.
        PlayingCard* second = table.deck->cardAt(c.second);
        swap(0, c.first);
        // The scan may run on after the swap: the card then lies at position 1, which p has
        // already reached.
        for (int p = 0; p < 52; ++p)
            if (table.deck->cardAt(p) == second)
                swap(1, p);
        EXPECT_EQ(table.dealCard(table.getSeat(4), 2, 0, SCRIPT, 0, c.check, 0), c.result);
    }
}

TEST(DealingTest, SecondListCardsAndTheCrissCrossBoard) {
    TableFixture f;
    PokerTable& table = f.build();
    table.selectGame(GAME_CRISS_CROSS);
    // The last argument sends the card to the seat's second list instead of its hand. Such a card
    // has its own offset and priority and shows its face.
    table.dealCard(table.getSeat(6), 1, 0, SCRIPT, 0, 0, 1);
    PlayingCard* extra = f.seat(6).secondList->at<PlayingCard>(0);
    EXPECT_EQ(extra->look().priority, 90);
    EXPECT_EQ(extra->look().picture, extra->facePicture());
    EXPECT_EQ(extra->look().x, 13 + f.seat(6).seatX() + 99);
    EXPECT_EQ(extra->look().y, f.seat(6).seatY() - 95);

    // Offsets from the board seat and drawing priority, in dealing order. The centre is (99, -84);
    // the first four cards lie 22 above, 13 left, 22 below and 13 right of it, and the fifth goes
    // in the middle. The priorities do not follow the dealing order: the centre card's 102 lies
    // under the right and lower cards and over the other two.
    const int32_t places[5][3] = {
        {99, -106, 100}, {86, -84, 101}, {99, -62, 104}, {112, -84, 103}, {99, -84, 102}};
    Player& board = *table.boardSeat;
    for (int k = 0; k < 5; ++k) {
        // No position is passed in. The board starts empty, so k is also the number of cards
        // already lying there.
        table.dealCrissCrossCard(&board, SCRIPT);
        PlayingCard* card = board.cardAt(0);
        EXPECT_EQ(card->look().x, board.seatX() + places[k][0]) << k;
        EXPECT_EQ(card->look().y, board.seatY() + places[k][1]) << k;
        EXPECT_EQ(card->look().priority, places[k][2]) << k;
        EXPECT_TRUE(card->showsBack());
    }
    // Clears the board and the seats' second lists together and hides the pot label, so nothing of
    // this hand stays on the table.
    table.clearTableCards(1);
    EXPECT_EQ(board.cardCount(), 0);
    EXPECT_EQ(f.seat(6).secondList->count(), 0);
    EXPECT_FALSE(table.potLabel.shown);
}

} // namespace

namespace {

TEST(PotDisplayTest, TheLabelFollowsThePotAndEachBetThrowsAChip) {
    TableFixture f;
    PokerTable& table = f.build();
    table.selectGame(GAME_FRIDAY_5_CARD_DRAW);
    table.pot.beginHand(2);
    table.pot.beginRound(0, 3);
    // The bet goes into the pot first; updatePot() then refreshes the label, and its argument is
    // the amount for which a chip is thrown.
    table.pot.bet(1500);
    table.updatePot(1500);
    EXPECT_STREQ(table.potLabel.text, "Pot $1,500");
    EXPECT_TRUE(table.potLabel.shown);
    ASSERT_EQ(table.potChipCount, 1);
    EXPECT_EQ(table.potChips[0].picture, 3465);
    // The horizontal position is checked as a range, from 275 to 338, and not as one fixed value.
    EXPECT_GE(table.potChips[0].x, 275);
    EXPECT_LE(table.potChips[0].x, 358 - 20);
    table.updatePot(0); // a check throws nothing
    EXPECT_EQ(table.potChipCount, 1);
    table.playChipSound();
    EXPECT_EQ(f.room.sounds.back(), SOUND_POT_CHIPS);
    // With cash chips selected playChipSound() plays nothing, which is why the sounds are cleared
    // before it is called again.
    table.setCashChips();
    f.room.sounds.clear();
    table.playChipSound();
    EXPECT_TRUE(f.room.sounds.empty());
    // Resets the count and also hides the chip pictures; a count of 0 alone would leave the chip
    // marked as shown.
    table.clearTableCards(1);
    EXPECT_EQ(table.potChipCount, 0);
    EXPECT_FALSE(table.potChips[0].shown);
}

} // namespace
