#include "opponents/BoardAiView.h"

#include "opponents/HoldemAi.h"
#include "table/Player.h"
#include "table/TableFakes.h"
#include "ScriptedDraws.h"

#include <gtest/gtest.h>

namespace {

// The decision reads a real table: the seat's own cards, the board, the pot and the seats still in.
TEST(BoardAiViewTest, TheViewOfARealTableHoldsTheSeatsStillInAndTheCards) {
    TableFixture f;
    ScriptedDraws draws({3, 0, 2, 2, 4, 6, 8, 9, 1}); // the start seat, then seven characters
    PokerTable& table = f.build();

    // Seat 2 folded; every other occupied seat takes part with pot index = seat.
    for (int16_t s = 0; s < 8; ++s) {
        Player& p = f.seat(s);
        p.setInHand(s == 2 ? 0 : 1);
        p.setPotIndex(s);
    }
    const BoardAiView view = boardAiViewOf(table, 4);
    EXPECT_EQ(view.seat, 4);
    EXPECT_EQ(view.player, table.getSeat(4));
    EXPECT_EQ(view.pot, &table.pot);
    EXPECT_EQ(view.venue, table.getVenue());
    EXPECT_FALSE(view.inHand[2]);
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

} // namespace
