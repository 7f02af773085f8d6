/*
 * Exercises the draw-poker decision code against a real table: what its view copies from the seats
 * and pot, what the table-level entries answer, and what a reset clears. The first two tests
 * script the random draws, let dealtTable build, shuffle and deal, then adjust seats or betting by
 * hand before calling the code. Because the decision code keeps its state in globals, the last
 * test dirties that state and expects resetGlobals to restore it.
 */
#include "opponents/decisions/DrawAiView.h"

#include "engine/Globals.h"
#include "opponents/decisions/DrawAi.h"
#include "opponents/decisions/LowballAi.h"
#include "support/CardText.h"
#include "support/ScriptedDraws.h"
#include "support/TableFakes.h"
#include "table/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

WatchedScript watched;

// A real table of eight occupied seats (pot index = seat), each dealt five cards.
PokerTable& dealtTable(TableFixture& f, GameIndex game) {
    PokerTable& table = f.build();
    table.selectGame(game);
    table.deck->shuffle();
    // One card per seat per round, so five rounds over eight seats make 40 calls.
    for (int round = 0; round < 5; ++round)
        for (int s = 0; s < 8; ++s)
            table.dealCard(table.getSeat(s), 1, 0, &watched, 0, 0, 0);
    for (int16_t s = 0; s < 8; ++s) {
        f.seat(s).setInHand(1);
        // Giving each seat its own number as pot index lets the view test expect potIndex[s] to
        // equal s.
        f.seat(s).setPotIndex(s);
    }
    return table;
}

TEST(DrawAiViewTest, TheViewOfARealTableHoldsEachSeatsPartInTheHand) {
    TableFixture f;
    ScriptedDraws draws({3, 0, 2, 2, 4, 6, 8, 9, 1}); // the start seat, then seven characters
    draws.answerAll(false);
    PokerTable& table = dealtTable(f, GAME_JACKS_OR_BETTER);
    // Seat 2 folded (state 3), seat 6 is all-in (2); seat 1 drew two cards and opened.
    f.seat(2).setInHand(3);
    f.seat(6).setInHand(2);
    f.seat(1).cardsDrawn = 2;
    f.seat(1).openedPot = 1;
    const DrawAiView view = drawAiViewOf(table, 4);
    EXPECT_EQ(view.seat, 4);
    EXPECT_EQ(view.player, table.getSeat(4));
    EXPECT_EQ(view.pot, &table.pot);
    EXPECT_EQ(view.venue, VENUE_FRIDAY_NIGHT);
    EXPECT_EQ(view.openRule, OPEN_JACKS_OR_BETTER);
    // The view counts in chip units, so the table's amount is divided before comparing.
    EXPECT_EQ(view.smallBet, table.getSmallBet() / table.getChipUnit());
    EXPECT_EQ(cardVector(view.hand), cardVector(table.getSeat(4)->handCards()));
    EXPECT_EQ(view.hand.count, 5);
    // Folded seat 2 must be neither active nor all-in, while seat 6 must be all-in but not active.
    for (int16_t s = 0; s < 8; ++s) {
        const bool occupied = f.seat(s).getKind() != PLAYER_EMPTY;
        EXPECT_EQ(view.active[s], occupied && s != 2 && s != 6) << s;
        EXPECT_EQ(view.allIn[s], occupied && s == 6) << s;
        if (occupied) {
            EXPECT_EQ(view.potIndex[s], s);
        }
    }
    // An empty seat reports -1 cards drawn, which keeps it apart from a player who drew none.
    EXPECT_EQ(view.cardsDrawn[1], f.seat(1).getKind() != PLAYER_EMPTY ? 2 : -1);
    EXPECT_EQ(view.openedPot[1], f.seat(1).getKind() != PLAYER_EMPTY);
}

TEST(DrawAiViewTest, TheTableEntriesDecideForTheCurrentSeat) {
    for (GameIndex game : {GAME_5_CARD_DRAW, GAME_LOWBALL}) {
        TableFixture f;
        ScriptedDraws draws({3, 0, 2, 2, 4, 6, 8, 9, 1});
        draws.answerAll(false);
        PokerTable& table = dealtTable(f, game);
        table.pot.beginHand(8);
        table.pot.beginRound(0, 3);
        // The bet comes before seat 1 is made current, so that seat has something to owe.
        table.pot.bet(10);
        table.setCurrentSeat(1);
        const AiAction action = game == GAME_LOWBALL ? lowballAiDecide(1, 8, 8) : drawAiDecide(1, 8, 8, 1);
        // Owing a bet it may call, raise or fold, never check.
        EXPECT_TRUE(action == AI_CALL || action == AI_RAISE || action == AI_FOLD) << action;
        EXPECT_EQ(drawAiCurrentPlayer, table.getSeat(1));
        // Starting from nines exposes flags left unwritten: five untouched entries would count as
        // five discards and break the limit of three.
        int flags[DRAW_HAND_SIZE] = {9, 9, 9, 9, 9};
        game == GAME_LOWBALL ? lowballAiChooseDiscards(flags, 8) : drawAiChooseDiscards(flags, 8);
        EXPECT_LE(std::count_if(flags, flags + 5, [](int flag) { return flag != 0; }), 3) << game;
    }
    // Without a table there is nobody to decide for.
    resetGlobals();
    EXPECT_EQ(drawAiDecide(1, 2, 2, 1), AI_CHECK);
    EXPECT_EQ(lowballAiDecide(1, 2, 2), AI_CHECK);
    int flags[DRAW_HAND_SIZE] = {9, 9, 9, 9, 9};
    drawAiChooseDiscards(flags, 2);
    EXPECT_EQ(std::vector<int>(flags, flags + 5), std::vector<int>(5, 0));
}

TEST(DrawAiViewTest, TheDrawMemoryGoesBackToItsStateAtProgramStart) {
    DrawAiSeatMemory::intervalAnalysed[3] = 2;
    DrawAiSeatMemory::intent[3] = DRAW_INTENT_BLUFF_2;
    DrawAiSeatMemory::handFactor[3] = 0.7;
    DrawAiSeatMemory::opponentFactor[3][5] = 0.3;
    DrawAiSeatMemory::standPatBluff[3] = 1;
    // The pointer only has to be non-null for the reset to show; the test never follows it.
    drawAiCurrentPlayer = reinterpret_cast<SeatPersonality*>(&watched);
    resetGlobals();
    EXPECT_EQ(drawAiCurrentPlayer, nullptr);
    EXPECT_EQ(DrawAiSeatMemory::intervalAnalysed[3], 0);
    EXPECT_EQ(DrawAiSeatMemory::intent[3], 0);
    EXPECT_EQ(DrawAiSeatMemory::handFactor[3], 1.0);
    EXPECT_EQ(DrawAiSeatMemory::opponentFactor[3][5], 1.0);
    EXPECT_EQ(DrawAiSeatMemory::standPatBluff[3], 0);
}

} // namespace
