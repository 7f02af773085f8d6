#include "opponents/decisions/StudAiView.h"

#include "opponents/decisions/DecisionGlobals.h"
#include "opponents/decisions/SevenStudAi.h"
#include "opponents/decisions/StudAi.h"
#include "opponents/decisions/StudAiSideChoices.h"
#include "support/CardText.h"
#include "support/PotActions.h"
#include "support/ScriptedDraws.h"
#include "support/TableFakes.h"
#include "table/Player.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int32_t ACTIVE = 1, ALL_IN = 2, FOLDED = 3;

// Deals the cards in order into the seat's hand, and the extra ones into its second list.
void give(PokerTable& table, Player& seat, std::vector<const char*> dealt,
          std::vector<const char*> extra = {}) {
    seat.clearCards();
    for (const char* card : dealt)
        seat.hand->addHead(table.deck->cardAt(deckPosition(card)));
    for (const char* card : extra)
        seat.secondList->addHead(table.deck->cardAt(deckPosition(card)));
}

std::vector<CardCode> sorted(const CardList& cards) {
    std::vector<CardCode> v = cardVector(cards);
    std::sort(v.begin(), v.end());
    return v;
}

std::vector<CardCode> sorted(const char* text) {
    return sorted(cardList(text));
}

// Seats 0 and 3 play, 1 folded, 2 is all-in, the rest are empty; pot index = seat.
PokerTable& baseballTable(TableFixture& f) {
    PokerTable& table = f.build();
    table.selectGame(GAME_BASEBALL);
    const int32_t states[8] = {ACTIVE, FOLDED, ALL_IN, ACTIVE, 0, 0, 0, 0};
    for (int s = 0; s < 8; ++s) {
        Player& p = f.seat(s);
        p.setKind(states[s] ? PLAYER_COMPUTER : PLAYER_EMPTY);
        p.setInHand(states[s]);
        p.setPotIndex(states[s] ? s : -1);
        p.clearCards();
    }
    // Seat 0 was dealt a four up and got another card beside the hand: a three, wild.
    give(table, f.seat(0), {"Ac", "Kd", "9h", "4s", "7c"}, {"3d"});
    give(table, f.seat(1), {"2h", "2d", "Qs"});
    give(table, f.seat(2), {"5h", "6d", "Qh", "Jc", "Th"});
    give(table, f.seat(3), {"8h", "8d", "Kc", "Ks", "2c"});
    f.seat(0).setMoney(321);
    return table;
}

TEST(StudAiViewTest, TheViewOfARealTableHoldsTheCardsOfEverySeatStillIn) {
    TableFixture f;
    PokerTable& table = baseballTable(f);
    const StudAiView view = studAiViewOf(table, 0);
    EXPECT_EQ(view.seat, 0);
    EXPECT_EQ(view.player, table.getSeat(0));
    EXPECT_EQ(view.pot, &table.pot);
    EXPECT_EQ(view.venue, VENUE_FRIDAY_NIGHT);
    EXPECT_TRUE(view.baseball());
    EXPECT_EQ(view.dealKind, DEAL_SEVEN_STUD);
    EXPECT_EQ(view.money, 321);
    EXPECT_EQ(view.chipUnit, table.getChipUnit());
    // A folded seat is no opponent and its cards are not read; an all-in seat still is one.
    EXPECT_FALSE(view.inHand[1]);
    EXPECT_EQ(view.cards[1].hand.count, 0);
    EXPECT_TRUE(view.inHand[2]);
    EXPECT_EQ(view.potIndex[3], 3);

    const StudAiSeatCards& own = view.own();
    EXPECT_EQ(sorted(own.hand), sorted("Ac Kd 9h 4s 7c"));
    EXPECT_EQ(sorted(own.hole), sorted("Ac Kd"));
    EXPECT_EQ(sorted(own.up), sorted("9h 4s 7c"));
    EXPECT_EQ(sorted(own.all), sorted("Ac Kd W 4s 7c W"));
    EXPECT_EQ(sorted(own.upWild), sorted("W 4s 7c W"));
    EXPECT_EQ(sorted(view.cards[2].up), sorted("Qh Jc Th"));
}

TEST(StudAiViewTest, TheTableEntriesDecideForTheCurrentSeat) {
    TableFixture f;
    PokerTable& table = baseballTable(f);
    table.pot.beginHand(4);
    table.pot.beginRound(3, 3);
    table.pot.bet(10);
    table.setCurrentSeat(0);
    ScriptedDraws draws;
    draws.answerAll(false);
    const AiAction action = studAiDecide(5, 4, 3, table.getSmallBlind());
    EXPECT_TRUE(potAllows(table.pot, action)) << action;
    EXPECT_EQ(studAiCurrentPlayer, table.getSeat(0));
    EXPECT_EQ(StudAiSeatMemory::streetAnalysed[0], 5);
    EXPECT_TRUE(potAllows(table.pot, sevenStudAiDecide(5, 4, 3, table.getSmallBlind())));

    const int match = studAiMatchOrFold(5);
    EXPECT_TRUE(match == 0 || match == 1);
    EXPECT_EQ(StudAiSeatMemory::potMatchedStreet[0], 5);

    // No seat in the hand shows the ace of spades; then the ace and the king show, and the folded seat's
    // queen of spades does not count.
    table.selectGame(GAME_HIGH_CHICAGO);
    highChicagoFindHighSpade();
    EXPECT_EQ(studHighSpade, CardCode::compose(CARD_RANK_ACE, SUIT_SPADES));
    give(table, f.seat(3), {"8h", "8d", "As", "Ks", "2c"});
    highChicagoFindHighSpade();
    EXPECT_EQ(studHighSpade, CardCode::compose(CARD_RANK_QUEEN, SUIT_SPADES));

    // Without a table there is nothing to decide.
    f.destroy();
    EXPECT_EQ(studAiDecide(5, 4, 3, 1), AI_CHECK);
    EXPECT_EQ(studAiMatchOrFold(5), 0);
}

} // namespace
