#include "opponents/decisions/BoardAiView.h"

#include "opponents/decisions/HoldemAi.h"
#include "opponents/decisions/OmahaAi.h"
#include "support/ScriptedDraws.h"
#include "support/TableFakes.h"
#include "table/Player.h"

#include <gtest/gtest.h>

namespace {

// The decision reads a real table: the seat's own cards, the board, the pot and the seats still in.
TEST(BoardAiViewTest, TheViewOfARealTableHoldsTheSeatsStillInAndTheCards) {
    TableFixture f;
    ScriptedDraws draws({3, 0, 2, 2, 4, 6, 8, 9, 1}); // the start seat, then seven characters
    PokerTable& table = f.build();

    // Seat 2 folded (state 3) and seat 6 is all-in (2); every other occupied seat plays, with pot
    // index = seat. A folded seat is no opponent, an all-in one still is.
    for (int16_t s = 0; s < 8; ++s) {
        Player& p = f.seat(s);
        p.setInHand(s == 2 ? 3 : s == 6 ? 2 : 1);
        p.setPotIndex(s);
    }
    const BoardAiView view = boardAiViewOf(table, 4);
    EXPECT_EQ(view.seat, 4);
    EXPECT_EQ(view.player, table.getSeat(4));
    EXPECT_EQ(view.pot, &table.pot);
    EXPECT_EQ(view.venue, table.getVenue());
    EXPECT_FALSE(view.inHand[2]);
    EXPECT_EQ(view.inHand[6], f.seat(6).getKind() != PLAYER_EMPTY);
    std::vector<int16_t> opponents;
    view.forEachOpponent([&](int16_t s, int16_t potIndex) {
        EXPECT_EQ(potIndex, s);
        opponents.push_back(s);
    });
    for (int16_t s : opponents) {
        EXPECT_NE(s, 4);
        EXPECT_NE(s, 2);
        EXPECT_NE(table.getSeat(s)->getKind(), PLAYER_EMPTY);
    }
    EXPECT_EQ(view.hole.count, table.getSeat(4)->handCards().count);
}

TEST(BoardAiViewTest, TheTableEntryDecidesForTheCurrentSeat) {
    TableFixture f;
    ScriptedDraws draws({3, 0, 2, 2, 4, 6, 8, 9, 1});
    PokerTable& table = f.build();
    for (int16_t s = 0; s < 8; ++s) {
        f.seat(s).setInHand(1);
        f.seat(s).setPotIndex(s);
    }
    table.pot.beginHand(8);
    table.pot.beginRound(0, 3);
    table.pot.bet(10);
    table.setCurrentSeat(1);
    draws.answerAll(false);
    // Every game's entry, the Omaha games' too.
    AiAction (*const entries[])(int16_t, int16_t, int16_t) = {&holdemAiDecide, &omahaAiDecide,
                                                              &omahaHiLoAiDecide};
    for (auto entry : entries) {
        BoardAiSeatMemory::roundAnalysed[1] = -1;
        boardAiCurrentPlayer = nullptr;
        const AiAction action = entry(0, 8, 8);
        // Owing a bet it may call, raise or fold, never check.
        EXPECT_TRUE(action == AI_CALL || action == AI_RAISE || action == AI_FOLD) << action;
        EXPECT_EQ(boardAiCurrentPlayer, table.getSeat(1));
    }
    // Without a table there is no seat to act for.
    f.destroy();
    for (auto entry : entries)
        EXPECT_EQ(entry(0, 8, 8), AI_CHECK);
}

} // namespace
