/*
 * Plays tournaments on a table of fakes, from the buy-in to the award or to quitting, and checks
 * the money, labels and stored high scores on the way. Starting sets part of the human's money
 * aside and remembers the stakes; the tests then set the tournament's own stakes, count hands and
 * ask after each whether there is a winner. Ending gives the money back and restores the stakes.
 * The human sits in seat 5, and the fake casino holds cash in hundredths of a chip. The last tests
 * work on high score tables directly.
 */
#include "support/TableFakes.h"

#include "support/ScriptedDraws.h"
#include "table/HighScoreTable.h"
#include "table/Player.h"

#include <gtest/gtest.h>

namespace {

// Eight distinct characters for a reseat, the last two of them drawn again once.
const std::vector<int16_t> RESEAT_DRAWS = {9, 8, 7, 6, 5, 4, 4, 3, 3, 2};

// The cash of 300000 is 3000 chips: 1000 go to the seat as the buy-in and the other 2000 become
// the reserve, out of play until the tournament is over.
TEST(TournamentTest, StartingSetsTheHumansMoneyAsideAndSeatsFreshOpponents) {
    struct Case {
        GameIndex game;
        int leaveEmpty;
        int computers;
    };
    const Case cases[] = {
        {GAME_FRIDAY_OMAHA, 0, 7}, {GAME_FRIDAY_7_CARD_STUD, 1, 6}, {GAME_DEALERS_CHOICE, 1, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        TableFixture f;
        f.casino.cash = 300000;
        PokerTable& table = f.build();
        table.selectGame(c.game);
        table.setTableLevel(5);
        {
            // The block ends the script's life before the stakes are set. All ten draws are used
            // whether or not a seat stays empty, so eight characters are picked either way.
            ScriptedDraws draws(RESEAT_DRAWS);
            table.startTournament(16, 1000, c.leaveEmpty);
            EXPECT_EQ(draws.drawsLeft(), 0u);
        }
        // The tournament's stakes must be set after the start, which saves the level to return to.
        // Set earlier, level 3 would be saved in place of 5.
        table.setStakesMultiplier(1);
        table.setTableLevel(3);
        EXPECT_EQ(table.isTournament(), 1);
        EXPECT_EQ(table.savedLevel, 5);
        EXPECT_EQ(f.seat(5).getMoney(), 1000);
        EXPECT_EQ(f.seat(5).getReserve(), 2000);
        int computers = 0;
        for (int i = 0; i < 8; ++i) {
            if (f.seat(i).getKind() != PLAYER_COMPUTER)
                continue;
            ++computers;
            EXPECT_EQ(f.seat(i).getMoney(), 1000);
            EXPECT_TRUE(f.seat(i).namePlate.shown);
        }
        EXPECT_EQ(computers, c.computers);
        // Seats are filled from 7 down, so the empty one is seat 7.
        EXPECT_EQ(f.seat(7).getPersonality(), c.leaveEmpty ? -1 : 10);
        EXPECT_STREQ(table.tournamentLabel.text, "Tournament 0/16");
        EXPECT_EQ(f.room.dealVenue, "Tournament");
        EXPECT_FALSE(f.room.atmEnabled);
    }
}

TEST(TournamentTest, ATournamentRunsToItsWinnerAndTheHighScores) {
    TableFixture f;
    f.casino.cash = 300000;
    PokerTable& table = f.build();
    table.selectGame(GAME_FRIDAY_OMAHA);
    table.startTournament(16, 1000, 0);
    table.setStakesMultiplier(1);
    table.setTableLevel(3);

    int16_t place = -1;
    int32_t money = -1;
    for (int hand = 1; hand <= 15; ++hand) {
        table.countTournamentHand();
        table.updateTournamentLabel();
        // The result -1 means that play simply goes on; a winner is reported by seat number, from
        // 0 up.
        EXPECT_EQ(table.checkTournamentEnd(place, money), -1) << hand;
    }
    // Hand 16 ends with seats 2 and 5 tied on the most chips: no winner, play goes on.
    table.countTournamentHand();
    f.seat(2).setMoney(3000);
    f.seat(5).setMoney(3000);
    // A tie at the hand limit has its own result, -2, so that it differs from a hand before the
    // limit.
    EXPECT_EQ(table.checkTournamentEnd(place, money), -2);
    EXPECT_EQ(place, 0);
    table.countTournamentHand();
    table.updateTournamentLabel();
    // Seventeen hands have been counted by now, but the label stops at the limit.
    EXPECT_STREQ(table.tournamentLabel.text, "Tournament 16/16");

    // Breaking the tie, 3500 against 3000, is enough to end the tournament in the extra hand.
    f.seat(5).setMoney(3500);
    EXPECT_EQ(table.checkTournamentEnd(place, money), 5);
    EXPECT_EQ(place, 1);
    EXPECT_EQ(money, 3500);
    // The last number in the key is the rank, the middle one the buy-in class. The score is stored
    // by the check for a winner, before any award is paid.
    EXPECT_EQ(f.casino.profile.values["PokerHighScore_2_1_1"], "3500");
    EXPECT_EQ(f.casino.profile.values["PokerHighName_2_1_1"], "Alice");
    EXPECT_EQ(f.casino.profile.values["PokerHighName_2_1_2"], "Empty");

    // The award adds the buy-in before the result is recorded, as tournament winnings.
    table.awardTournament();
    EXPECT_EQ(f.casino.lastCategory, WINNINGS_TOURNAMENT);
    // The 3500 chips won, the buy-in of 1000 and the reserve of 2000 make 6500 chips, held as
    // 650000.
    EXPECT_EQ(f.casino.cash, (3500 + 1000 + 2000) * 100);
    EXPECT_EQ(table.isTournament(), 0);
    EXPECT_EQ(f.seat(5).getMoney(), 6500);
    EXPECT_EQ(f.seat(5).getReserve(), 0);
    EXPECT_EQ(table.getTableLevel(), 3);
    EXPECT_FALSE(table.tournamentLabel.shown);
    EXPECT_TRUE(f.room.atmEnabled);
    EXPECT_EQ(f.room.dealVenue, "Friday Night");
}

TEST(TournamentTest, QuittingGivesTheHumanTheChipsAndTheReserve) {
    TableFixture f;
    f.casino.cash = 300000;
    PokerTable& table = f.build();
    table.selectGame(GAME_FRIDAY_OMAHA);
    table.setTableLevel(9);
    table.setStakesMultiplier(2);
    table.startTournament(16, 1000, 0);
    table.setStakesMultiplier(1);
    table.setTableLevel(3);
    f.seat(5).setMoney(1700);
    table.endTournament();
    // Quitting returns the 1700 chips in the seat plus the reserve of 2000. The buy-in is not
    // added on top, as it is for a winner.
    EXPECT_EQ(f.seat(5).getMoney(), 3700);
    EXPECT_EQ(table.getTableLevel(), 9);
    EXPECT_EQ(table.getStakesMultiplier(), 2);
    // The new opponents bring the bankroll of the restored stakes.
    for (int i = 0; i < 8; ++i)
        if (f.seat(i).getKind() == PLAYER_COMPUTER) {
            EXPECT_EQ(f.seat(i).getMoney(), 100000);
        }
}

TEST(TournamentTest, OneSeatLeftWithChipsEndsItEarly) {
    TableFixture f;
    PokerTable& table = f.build();
    table.selectGame(GAME_CRISS_CROSS);
    table.startTournament(16, 5000, 0);
    // No hand has been counted, so only the lack of opponents with chips can end the tournament
    // here.
    for (int i = 0; i < 8; ++i)
        f.seat(i).setMoney(i == 3 ? 40000 : 0);
    int16_t place = 0;
    int32_t money = 0;
    EXPECT_EQ(table.checkTournamentEnd(place, money), 3);
    EXPECT_EQ(place, 1);
    // The buy-in of 5000 selects the second class of this game, where 1000 selected the first.
    EXPECT_EQ(f.casino.profile.values["PokerHighScore_8_2_1"], "40000");
    EXPECT_EQ(f.casino.profile.values["PokerHighName_8_2_1"], f.seat(3).character->name());
}

TEST(TournamentTest, AWinnerOfAGameWithoutHighScoresEntersNone) {
    TableFixture f;
    PokerTable& table = f.build();
    table.selectGame(GAME_BASEBALL);
    table.startTournament(16, 1000, 0);
    for (int i = 0; i < 8; ++i)
        f.seat(i).setMoney(i == 0 ? 8000 : 0);
    int16_t place = -1;
    int32_t money = 0;
    EXPECT_EQ(table.checkTournamentEnd(place, money), 0);
    // The winner is still reported by seat, here 0; place 0 says only that no high score was
    // entered. The two values must be read separately, since a tie also leaves place 0.
    EXPECT_EQ(place, 0);
    EXPECT_FALSE(f.casino.profile.has("PokerHighScore_1_1_1"));
}

TEST(TournamentTest, SeatStandings) {
    TableFixture f;
    PokerTable& table = f.build();
    const int32_t money[8] = {500, 900, 0, 900, 100, 300, 0, 50};
    for (int i = 0; i < 8; ++i)
        f.seat(i).setMoney(money[i]);
    f.seat(2).setKind(PLAYER_EMPTY);
    // Set last and higher than all the others, so that counting the empty seat would change both
    // standings below.
    f.seat(2).setMoney(5000); // an empty seat does not count
    int16_t place = 0;
    int32_t behind = 0;
    // Seats 1 and 3 share the lead with 900, and a shared lead still counts as first with nothing
    // to make up.
    table.getSeatStanding(1, place, behind);
    EXPECT_EQ(place, 1);
    EXPECT_EQ(behind, 0);
    // Seats 1 and 3 with 900 and seat 0 with 500 are ahead of 300, which makes fourth place, 900 -
    // 300 = 600 behind the leader.
    table.getSeatStanding(5, place, behind);
    EXPECT_EQ(place, 4);
    EXPECT_EQ(behind, 600);
}

TEST(HighScoreTableTest, AScoreEntersBelowEqualScoresAndPushesTheRestDown) {
    HighScoreTable scores(1, 1);
    const int32_t stored[5] = {9000, 7500, 7500, 2000, 0};
    for (int p = 0; p < 5; ++p) {
        scores.scores[p] = stored[p];
        std::snprintf(scores.names[p], HighScoreTable::NAME_SIZE, "P%d", p + 1);
    }
    // The score goes below 9000 and both 7500s, so it takes rank 4; the 2000 moves to rank 5 and
    // the old last entry drops out.
    EXPECT_EQ(scores.insert(7500, "Alice"), 4);
    EXPECT_EQ(scores.scores[3], 7500);
    EXPECT_STREQ(scores.names[3], "Alice");
    EXPECT_EQ(scores.scores[4], 2000);
    EXPECT_STREQ(scores.names[4], "P4");
    // A return of 0 means that the score did not enter.
    EXPECT_EQ(scores.insert(0, "Zero"), 0);
    EXPECT_EQ(scores.insert(9001, "Twelve chars"), 1);
    EXPECT_STREQ(scores.names[0], "Twelve char"); // 11 characters kept
}

TEST(HighScoreTableTest, ShowingAndClearingOneTable) {
    TableFixture f;
    PokerTable& table = f.build();
    // The second score has no name stored, so the view must fill in "Empty" for it. The entry of
    // class 6 belongs to another table and serves to show that clearing leaves it alone.
    f.casino.profile.values = {{"PokerHighScore_3_5_1", "1234567"},
                               {"PokerHighName_3_5_1", "Zed"},
                               {"PokerHighScore_3_5_2", "999"},
                               {"PokerHighScore_3_6_1", "77"}};
    table.showHighScores(3, 5);
    EXPECT_STREQ(f.room.highScores.title, "Omaha Hold'em Hi-Lo");
    EXPECT_STREQ(f.room.highScores.buyInText, "$100,000 Tournament");
    EXPECT_STREQ(f.room.highScores.names[0], "Zed");
    EXPECT_STREQ(f.room.highScores.amounts[0], "$1,234,567");
    EXPECT_STREQ(f.room.highScores.amounts[1], "$999");
    EXPECT_STREQ(f.room.highScores.names[1], "Empty");
    table.showHighScores(10, 9);
    EXPECT_STREQ(f.room.highScores.buyInText, "$500,000 Tournament");

    // clearHighScores takes no arguments and works on the table shown last, so table 3, 5 has to
    // be shown again after 10, 9.
    table.showHighScores(3, 5);
    table.clearHighScores();
    table.refreshHighScores();
    EXPECT_STREQ(f.room.highScores.amounts[0], "$0");
    EXPECT_EQ(f.casino.profile.values["PokerHighScore_3_5_1"], "0");
    EXPECT_EQ(f.casino.profile.values["PokerHighName_3_5_1"], "Empty");
    EXPECT_EQ(f.casino.profile.values["PokerHighScore_3_6_1"], "77");
}

} // namespace
