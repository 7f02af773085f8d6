/*
 * Checks the two hint lines shown for a board: what low is possible in Omaha Hi-Lo, which card
 * splits the pot in Cincinnati, and the rule reminders of Criss Cross. HintTable lays out given
 * cards without playing a hand, and the round is passed in directly, so the cards and the round
 * must be chosen to match.
 */
#include "support/GivenCards.h"
#include "support/TableFakes.h"

#include "table/Player.h"
#include "tableroom/BoardTableHints.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct HintCase {
    const char* name;
    GameIndex game;
    const char* board; // the board seat's cards in the order dealt
    int32_t round;
    // Null leaves the first line unchecked; an empty text demands an empty line.
    const char* first;
    const char* second;
};

struct HintTable : TableFixture {
    HintTable(GameIndex game, const char* cards) {
        PokerTable& t = build();
        t.selectGame(game);
        giveCards(t, *t.boardSeat, cards);
    }
};

TEST(BoardTableHints, TheLinesNameWhatTheBoardAllows) {
    // A low needs three board cards of 8 or less. Ace, 4, 7 has them, and a 2 and 3 in the hand
    // make the best one; king, 7, 2 has two and can still get there; king, queen, 9 has none with
    // only two cards to come.
    const HintCase cases[] = {
        {"Hold'em before the flop at a Casino table", GAME_TEXAS_HOLDEM, "", 0,
         "Blind Open and Raise in First Round", ""},
        {"Hold'em before the flop at Friday Night", GAME_FRIDAY_TEXAS_HOLDEM, "", 0, "", ""},
        {"Omaha Hi-Lo: a flop of ace, 4, 7 allows a low", GAME_OMAHA_HI_LO, "Ah 4c 7d", 3, nullptr,
         "Low Hand Possible (Best: 7-4-3-2-A)"},
        {"Omaha Hi-Lo: king, queen, 9 allows none", GAME_OMAHA_HI_LO, "Kh Qc 9d", 3, nullptr,
         "Low Hand Not Possible"},
        {"Omaha Hi-Lo: king, 7, 2 needs one more card", GAME_OMAHA_HI_LO, "Kh 7c 2d", 3, nullptr,
         "Low Hand Needs One More Card"},
        {"Omaha before the flop", GAME_FRIDAY_OMAHA, "", 0, "Must Use Exactly 2 Cards From Hand",
         "Must Use Exactly 3 Cards From Board"},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.name);
        HintTable table(c.game, c.board);
        // Lent to the call for building text, so it has to stay alive until both lines are
        // compared.
        char scratch[48] = {};
        const BoardHintLines lines =
            boardHintLines(*table.table, table.table->boardSeat->handCards(), c.round, scratch);
        if (c.first) {
            EXPECT_STREQ(lines.first, c.first);
        }
        EXPECT_STREQ(lines.second, c.second);
    }
}

TEST(BoardTableHints, TheCincinnatiSplitCardIsNamedOnceTurned) {
    // Laid out 9h, Ts, 8s, Kh: the third card, the eight of spades, is marked.
    HintTable table(GAME_CINCINNATI, "9h Ts 8s Kh");
    // The marker counts from 1, so 3 is the eight of spades. Round 2 names only its position,
    // round 3 its suit.
    table.table->placeSplitMarker(3);
    char scratch[48] = {};
    const CardList none;
    EXPECT_STREQ(boardHintLines(*table.table, none, 2, scratch).first, "3rd Board Card Determines Pot Split");
    EXPECT_STREQ(boardHintLines(*table.table, none, 3, scratch).first, "High Spade Splits Pot");
}

TEST(BoardTableHints, CrissCrossRuleLinesCycleAcrossHands) {
    HintTable table(GAME_CRISS_CROSS, "");
    char scratch[48] = {};
    const CardList none;
    const std::string bestLow = "               5-4-3-2-A Best Low Hand";
    const std::string mustWin = "                    Hi/Lo Declare must win both";
    const std::string oneLine = "                    Use row or column, not both";
    // Each pair leaves out one of three lines, and the fourth pair repeats the first. The calls
    // are identical, so the change comes from a position kept between them: an extra call before
    // the loop would shift every pair.
    const std::string expected[4][2] = {
        {bestLow, oneLine}, {bestLow, mustWin}, {mustWin, oneLine}, {bestLow, oneLine}};
    for (const auto& pair : expected) {
        const BoardHintLines lines = boardHintLines(*table.table, none, 0, scratch);
        EXPECT_EQ(lines.first, pair[0]);
        EXPECT_EQ(lines.second, pair[1]);
    }
    EXPECT_STREQ(boardHintLines(*table.table, none, 2, scratch).first, "");
}

} // namespace
