/*
 * Checks who gets which part of the pot when given hands are shown down. ShowdownTable skips the
 * deal and the betting: it puts every commitment in as an ante, hands out fixed cards and sets the
 * turn's counters, so the play script can start directly at the showdown. The test then compares
 * each seat's money with what it had left after paying in.
 */
#include "support/GivenCards.h"
#include "support/TableFakes.h"

#include "table/Player.h"
#include "tableroom/BoardHand.h"
#include "tableroom/PokerBoardPlayScript.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ShowdownSeat {
    const char* hole;
    // The highest amount in the case is the ante; 50 beside two seats of 200 makes a main pot of
    // 150 and a side pot of 300.
    int32_t committed; // all seats ante; a seat that ante'd less is all-in
    HiLoDeclaration declaration = DECLARE_NONE;
    CrissCrossLine line = CRISS_CROSS_COLUMN;
};

struct ShowdownCase {
    const char* name;
    GameIndex game;
    // Texas Hold'em and Omaha: flop, turn, river; Criss Cross: top, left, bottom, right, centre.
    const char* board;
    std::vector<ShowdownSeat> seats;
    std::vector<int32_t> won; // each seat's money back from the pot
};

constexpr int32_t START_MONEY = 1000;

// A table whose seats put their commitments in as antes and show down from the first layer.
struct ShowdownTable : TableFixture {
    explicit ShowdownTable(const ShowdownCase& c) {
        PokerTable& t = build();
        t.selectGame(c.game);
        t.setTableLevel(1);
        t.tutorialMode = 0;
        t.showHandsMode = 0;
        t.setDealer(7);
        const auto count = int16_t(c.seats.size());
        int32_t top = 0;
        // The full ante has to be known before the pot's ante round begins and before any seat can
        // be judged all-in.
        for (const ShowdownSeat& s : c.seats)
            top = std::max(top, s.committed);
        t.pot.beginHand(count);
        t.pot.beginAnteRound(top, 0);
        for (int i = 0; i < 8; ++i) {
            Player& p = seat(i);
            if (i >= count) {
                p.setKind(PLAYER_EMPTY);
                p.setInHand(IN_HAND_OUT);
                // Empty seats get no place in the pot; the seats of the case take indexes 0
                // upward.
                p.setPotIndex(-1);
                continue;
            }
            const ShowdownSeat& s = c.seats[size_t(i)];
            p.setKind(PLAYER_COMPUTER);
            p.setPotIndex(i);
            p.setMoney(START_MONEY - s.committed);
            p.setInHand(s.committed < top ? IN_HAND_ALL_IN : IN_HAND_ACTIVE);
            // The posting calls name no seat, so they must be made in the order of the pot indexes
            // set above.
            if (s.committed < top)
                t.pot.postAnteAllIn(s.committed);
            else
                t.pot.postAnte();
            give(p, s.hole);
            boardHand.declarations[i] = s.declaration;
            boardHand.declaredLines[i] = s.line;
        }
        give(*t.boardSeat, c.board);
        // Set by hand because no deal or betting has run to count the seats; the awards start from
        // layer 1.
        boardHand.turn.dealtIn = count;
        boardHand.turn.stillIn = count;
        boardHand.turn.firstLayer = 1;
    }

    void give(Player& player, const char* cards) { giveCards(*table, player, cards); }

    // States 23 to 25 until every layer is awarded.
    void showDown() {
        PokerBoardPlayScript script;
        script.setNextState(23);
        // state() + 1 is the state to run next. The limit of 200 steps turns a showdown that never
        // finishes into a failed check instead of a hang.
        for (int step = 0; step < 200 && script.state() + 1 != 27; ++step)
            script.run(script.state() + 1);
        EXPECT_EQ(script.state() + 1, 27) << "the showdown ends in the end-of-hand state";
    }
};

TEST(BoardShowdown, EveryLayerGoesToItsWinners) {
    // In the Criss Cross cases the column is Kd, Kc, 4s and the row 2h, 3h, 4s. In the first, the
    // third seat makes 5-4-3-2-A on the row, the better low, but as a high that straight loses to
    // four kings, so the low half goes to the second seat. In the other, the same straight beats
    // kings and queens, and its low beats the third seat's, so all 300 go to one seat.
    const ShowdownCase cases[] = {
        {"Texas Hold'em: the same straight splits, trips lose",
         GAME_TEXAS_HOLDEM,
         "As Ks Qs Jd 2c",
         {{"Th 3c", 100}, {"Tc 4d", 100}, {"Ah Ad", 100}},
         {150, 150, 0}},
        {"Texas Hold'em: the short all-in takes the main pot, the next hand the side pot",
         GAME_TEXAS_HOLDEM,
         "2c 7d 9h Js 4s",
         {{"As Ah", 50}, {"Ks Kh", 200}, {"Qs Qh", 200}},
         {150, 300, 0}},
        {"Omaha Hi-Lo: the high and the low half to different seats",
         GAME_OMAHA_HI_LO,
         "2c 5d 7h Kc Qd",
         {{"Ac 3d 9s 9h", 100}, {"Kh Ks 8c 8d", 100}},
         {100, 100}},
        {"Omaha Hi-Lo: no low qualifies, the high takes it all",
         GAME_OMAHA_HI_LO,
         "Kc Qd 9h 9c Td",
         {{"Ac 2d 3s 4h", 100}, {"Kh Ks 8c 7d", 100}},
         {0, 200}},
        {"Omaha: two hole cards exactly, so the four-flush in the hole is no flush",
         GAME_OMAHA,
         "2h 7h 9h Jc 4d",
         {{"Ah Kh Qh 3c", 100}, {"Js Jd 5c 6s", 100}},
         {200, 0}},
        {"Criss Cross: a both-ways declarer who loses the high loses both halves",
         GAME_CRISS_CROSS,
         "Kd 2h Kc 3h 4s",
         {{"Ks Kh 9c 9d", 100, DECLARE_HIGH},
          {"Ac 5d 7s 8c", 100, DECLARE_LOW},
          {"Ad 5c Qh Qs", 100, DECLARE_BOTH, CRISS_CROSS_ROW}},
         {150, 150, 0}},
        {"Criss Cross: a both-ways declarer who wins both scoops",
         GAME_CRISS_CROSS,
         "Kd 2h Kc 3h 4s",
         {{"Qs Qh 9c 9d", 100, DECLARE_HIGH},
          {"Ac 5d Ks Kh", 100, DECLARE_BOTH, CRISS_CROSS_ROW},
          {"Ad 6c Jh Js", 100, DECLARE_LOW}},
         {0, 300, 0}},
    };
    for (const ShowdownCase& c : cases) {
        SCOPED_TRACE(c.name);
        ShowdownTable table(c);
        table.showDown();
        // What a seat won is its final money less what it kept after paying in: 1000 - 50 = 950
        // for the short all-in, which must end with 1100.
        for (size_t i = 0; i < c.seats.size(); ++i)
            EXPECT_EQ(table.seat(int(i)).getMoney() - (START_MONEY - c.seats[i].committed), c.won[i])
                << "seat " << i;
    }
}

} // namespace
