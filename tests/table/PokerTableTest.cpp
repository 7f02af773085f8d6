/*
 * Builds whole poker tables on faked surroundings and checks what they take from the player's
 * profile, a saved game or a network seat, and what they write back on closing. A test sets up the
 * fake casino and room first, because the table reads them during f.build(), and then looks at
 * seats, menu marks and the globals theTable and cardBackPicture. A record handed over through
 * savedGame or resumeTable is not released by the test, while the one returned by buildSavedTable
 * is.
 */
#include "support/TableFakes.h"

#include "support/ScriptedDraws.h"
#include "table/GameList.h"
#include "table/Player.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The start seat, then seven characters 0, 2, 2 (drawn again), 4, 6, 8, 9, 1.
const std::vector<int16_t> FRESH_DRAWS = {3, 0, 2, 2, 4, 6, 8, 9, 1};

TEST(PokerTableTest, AFreshTableFollowsItsSettings) {
    struct Case {
        const char* favoritePoker;
        const char* favoriteTable;
        const char* favoriteSeat;
        GameIndex game;
        TableLevel level;
        int32_t humanSeat;
    };
    // The first three rows show the fallbacks: games 22, -1 and 24 all lead to
    // GAME_FRIDAY_5_CARD_DRAW, levels 4, 11 and 0 become 3, and seats 8 and -1 become 5. The last
    // row is taken as written: game 3, level 7, seat 0.
    const Case cases[] = {
        {"22", "4", "8", GAME_FRIDAY_5_CARD_DRAW, 3, 5},
        {"-1", "11", "-1", GAME_FRIDAY_5_CARD_DRAW, 3, 5},
        {"24", "0", "5", GAME_FRIDAY_5_CARD_DRAW, 3, 5},
        {"3", "7", "0", GAME_7_CARD_STUD, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.favoritePoker);
        TableFixture f;
        f.casino.profile.values = {{"FavoritePoker", c.favoritePoker},
                                   {"FavoritePokerTable", c.favoriteTable},
                                   {"FavoriteSeat", c.favoriteSeat}};
        // The script must be in place before f.build(), which uses up its nine values. Being
        // declared after the fixture, it is destroyed first, so the fixture's own teardown runs
        // without it.
        ScriptedDraws draws(FRESH_DRAWS);
        PokerTable& table = f.build();
        EXPECT_EQ(table.getGame(), c.game);
        EXPECT_EQ(table.getTableLevel(), c.level);
        EXPECT_EQ(table.getStakesMultiplier(), 1);
        EXPECT_EQ(theTable, &table);
        EXPECT_EQ(f.room.lastMark(gameMenuCommand(c.game)), MENU_MARK_CHECK);
        EXPECT_EQ(f.seat(c.humanSeat).getKind(), PLAYER_HUMAN);
        EXPECT_EQ(f.seat(c.humanSeat).getPersonality(), 12);
        EXPECT_EQ(f.seat(c.humanSeat).getMoney(), 1000);
        std::set<int32_t> characters;
        int next = 0;
        // A draw of n gives personality n + 1 and a repeated draw is skipped, so 0, 2, 2, 4, 6, 8,
        // 9, 1 becomes 1, 3, 5, 7, 9, 10, 2. The index next moves on only at computer seats, so
        // the human seat uses up no entry.
        const int32_t expected[7] = {1, 3, 5, 7, 9, 10, 2};
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(table.seatList->at<Player>(i), table.getSeat(i));
            EXPECT_EQ(f.room.buttonX[i], f.seat(i).seatX() + 6);
            EXPECT_EQ(f.room.buttonY[i], f.seat(i).seatY() - 84);
            if (i == c.humanSeat)
                continue;
            EXPECT_EQ(f.seat(i).getKind(), PLAYER_COMPUTER);
            EXPECT_EQ(f.seat(i).getPersonality(), expected[next++]);
            characters.insert(f.seat(i).getPersonality());
        }
        EXPECT_EQ(characters.size(), 7u);
        EXPECT_EQ(table.rotations.startSeat, 3);
        // Zero left means the table drew for the start seat, the seven characters and the one
        // repeat, and stopped there.
        EXPECT_EQ(draws.drawsLeft(), 0u);
        EXPECT_STREQ(f.seat(c.humanSeat).nameLabel.text, "Alice");
    }
}

TEST(PokerTableTest, ModeSettingsAndTheirMenuMarks) {
    TableFixture f;
    f.casino.profile.values = {{"TutorialMode", "1"},
                               {"ShowHandsMode", "1"},
                               {"TutorialCharacter", "11"},
                               {"AutoAnte", "0"},
                               {"Sex", "0"}};
    PokerTable& table = f.build();
    // Both modes are switched on in the profile, but they exclude each other and the tutorial
    // wins, so the hand values entry ends up unchecked.
    EXPECT_EQ(table.showHandsMode, 0);
    // Tutor 11 is refused and 5 stands in, which also moves the check mark to CMD_TUTOR_BASE + 5.
    EXPECT_EQ(table.tutorialCharacter, 5);
    EXPECT_EQ(table.getAutoAnte(), 0);
    EXPECT_EQ(f.room.lastMark(CMD_MODE_TUTORIAL), MENU_MARK_CHECK);
    EXPECT_EQ(f.room.lastMark(CMD_DISPLAY_HAND_VALUES), MENU_MARK_UNCHECK);
    EXPECT_EQ(f.room.lastMark(CMD_TUTOR_BASE + 5), MENU_MARK_CHECK);
    EXPECT_EQ(f.room.lastMark(CMD_TUTOR_BASE + 1), MENU_MARK_UNCHECK);
    // Sex 0 gives the human personality 11; a table built without that setting gives 12.
    EXPECT_EQ(f.seat(5).getPersonality(), 11);
}

TEST(PokerTableTest, TheDestructorWritesTheTableSettingsAndTheBankroll) {
    TableFixture f;
    f.casino.cash = 100042;
    f.casino.profile.values = {{"CardBack", "2933"}, {"FavoritePoker", "8"}};
    PokerTable& table = f.build();
    EXPECT_EQ(cardBackPicture, 2933);
    table.setTableLevel(7);
    f.seat(5).setMoney(1500);
    // The settings are written by the table's destructor, so the profile and the cash can only be
    // checked after this call.
    f.destroy();
    EXPECT_EQ(f.casino.profile.values["FavoritePoker"], "8");
    EXPECT_EQ(f.casino.profile.values["FavoritePokerTable"], "7");
    EXPECT_EQ(f.casino.profile.values["CardBack"], "2933");
    // The profile held no tutor, so this 5 is the table's own default being stored.
    EXPECT_EQ(f.casino.profile.values["TutorialCharacter"], "5");
    // Cash counts cents and seat money whole dollars. The 1500 dollars at the seat become 150000
    // cents, and the 42 odd cents that never reached the table are kept.
    EXPECT_EQ(f.casino.cash, 150042);
    EXPECT_EQ(f.casino.lastCategory, WINNINGS_FRIDAY_NIGHT);
    EXPECT_EQ(theTable, nullptr);
}

TEST(PokerTableTest, AnInvalidCardBackLeavesTheCurrentOne) {
    TableFixture f;
    // The picture is a global that outlives a single table, so it gets a known value here; build()
    // must leave it alone when it refuses 2915.
    cardBackPicture = 2911;
    f.casino.profile.values = {{"CardBack", "2915"}};
    f.build();
    EXPECT_EQ(cardBackPicture, 2911);
}

TEST(PokerTableTest, ATableFromASavedGameTakesItsSeatsAndKeepsTheCardBack) {
    TableFixture f;
    f.casino.profile.values = {{"CardBack", "2942"}};
    // The name differs from the fixture's Alice only in upper and lower case, and the record must
    // still be accepted.
    SavedTableRecord* record = makeRecord("ALICE");
    record->kind[2] = PLAYER_EMPTY;
    record->personality[2] = 0;
    record->money[2] = 0;
    record->observations[4][0] = 3; // seat 4's count of hands dealt about seat 0 at two players
    f.casino.savedGame = record;
    PokerTable& table = f.build();
    // After building, the table no longer holds on to the record; the checks below read the table
    // and its seats.
    EXPECT_EQ(table.savedRecord, nullptr);
    EXPECT_EQ(table.getGame(), GAME_FRIDAY_TEXAS_HOLDEM);
    EXPECT_EQ(table.getTableLevel(), 5);
    EXPECT_EQ(table.getStakesMultiplier(), 2);
    EXPECT_EQ(table.getDealer(), 3);
    EXPECT_EQ(table.rotations.fridayRotationSeat, 2);
    EXPECT_EQ(table.rotations.mainRotationSeat, -1);
    EXPECT_EQ(table.rotations.startSeat, 6);
    EXPECT_EQ(f.seat(3).getAutoAnte(), 1);
    EXPECT_EQ(f.seat(5).getKind(), PLAYER_HUMAN);
    EXPECT_EQ(f.seat(5).getMoney(), 1000);
    EXPECT_EQ(f.seat(2).getKind(), PLAYER_EMPTY);
    // An empty seat is stored with personality 0 but carries -1 once it is at the table.
    EXPECT_EQ(f.seat(2).getPersonality(), -1);
    EXPECT_EQ(f.seat(7).getMoney(), 3007);
    EXPECT_EQ(f.seat(7).getPersonality(), 8);
    EXPECT_EQ(f.seat(4).observationBlock().bytes()[0], 3);
    // The record has no field for the card back, so it comes from the profile even when the rest
    // is resumed.
    EXPECT_EQ(cardBackPicture, 2942);
}

TEST(PokerTableTest, SavedGamesOfAnotherPlayerOrWithOtherMoneyAreDropped) {
    struct Case {
        const char* name;
        int32_t cash;
        bool used;
    };
    // A saved game is used only if the name fits and money plus reserve equals the cash in whole
    // dollars. 100099 cents count as 1000 dollars and match 900 + 100, while 100100 cents count as
    // 1001 and do not. Bob's cash does match, so his row fails on the name alone.
    const Case cases[] = {
        {"Alice", 100099, true}, // $900 money and $100 reserve against $1,000.99
        {"Alice", 100100, false},
        {"Bob", 100000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cash);
        TableFixture f;
        f.casino.cash = c.cash;
        SavedTableRecord* record = makeRecord(c.name);
        record->money[5] = 900;
        record->reserve[5] = 100;
        record->tournamentOn = 1;
        record->tournamentLength = 16;
        record->tournamentHandsPlayed = 9;
        record->tournamentBuyIn = 1000;
        record->savedLevel = 3;
        record->savedMultiplier = 1;
        f.casino.savedGame = record;
        PokerTable& table = f.build();
        EXPECT_EQ(table.isTournament(), c.used ? 1 : 0);
        EXPECT_EQ(f.seat(5).getReserve(), c.used ? 100 : 0);
        // A resumed tournament must also restore its surroundings: the label shows hands played
        // out of the length, the ATM is closed and the start command is greyed.
        if (c.used) {
            EXPECT_EQ(table.getTournamentHandsPlayed(), 9);
            EXPECT_STREQ(table.tournamentLabel.text, "Tournament 9/16");
            EXPECT_EQ(f.room.dealVenue, "Tournament");
            EXPECT_FALSE(f.room.atmEnabled);
            EXPECT_EQ(f.room.lastMark(CMD_START_TOURNAMENT), MENU_MARK_GREY);
        }
    }
}

TEST(PokerTableTest, ComingBackFromTheAtmPutsTheCashIntoTheSnapshot) {
    TableFixture f;
    f.casino.cash = 250075;
    f.casino.backFromAtm = true;
    f.casino.resumeTable = makeRecord();
    f.build();
    // Only the human's seat takes the new cash, 250075 cents cut down to 2500 dollars; seat 0
    // keeps the amount from the snapshot.
    EXPECT_EQ(f.seat(5).getMoney(), 2500);
    EXPECT_EQ(f.seat(0).getMoney(), 3000);
    // Flag and pointer are both cleared, so a table built later does not resume the same snapshot
    // again.
    EXPECT_FALSE(f.casino.backFromAtm);
    EXPECT_EQ(f.casino.resumeTable, nullptr);
}

TEST(PokerTableTest, ADamagedSavedGameStillGivesATableThatDeals) {
    TableFixture f;
    SavedTableRecord* record = makeRecord();
    // Bad fields are replaced one by one instead of dropping the whole record. The game, level and
    // multiplier get defaults, the dealer goes to seat 0, and seats 1 and 4 are emptied.
    record->game = -1;
    record->dealer = 40;
    record->kind[1] = PLAYER_HUMAN; // a second human, before the one that counts
    record->personality[4] = 99;
    record->stakesMultiplier = 0x10005; // low word 5: outside 1..4
    record->tableLevel = 4;
    f.casino.savedGame = record;
    PokerTable& table = f.build();
    EXPECT_EQ(table.getGame(), GAME_FRIDAY_5_CARD_DRAW);
    EXPECT_EQ(table.getStakesMultiplier(), 1);
    EXPECT_EQ(table.getTableLevel(), 3);
    EXPECT_EQ(f.seat(1).getKind(), PLAYER_EMPTY);
    EXPECT_EQ(f.seat(5).getKind(), PLAYER_HUMAN);
    EXPECT_EQ(f.seat(4).getKind(), PLAYER_EMPTY);
    table.advanceDealer();
    EXPECT_EQ(table.getDealer(), 2); // from 0, seat 1 is empty
    table.deck->shuffle();
    // Dealing one card to each occupied seat shows that the mended state is good enough to play
    // on, not merely to load.
    for (int i = 0; i < 8; ++i)
        if (f.seat(i).getKind() != PLAYER_EMPTY) {
            EXPECT_EQ(table.dealCard(table.getSeat(i), 5, 0, nullptr, 0, 0, 0), DEALT_PLAIN);
        }
}

TEST(PokerTableTest, TheSavedTableRoundTripsThroughTheFile) {
    TableFixture first;
    first.casino.cash = 123400;
    PokerTable& table = first.build();
    table.selectGame(GAME_CRISS_CROSS);
    table.setStakesMultiplier(3);
    table.setTableLevel(9);
    table.emptySeat(1);
    // The test sets kind and personality itself after emptySeat, so that the record is built from
    // a seat that counts as empty.
    first.seat(1).setKind(PLAYER_EMPTY);
    first.seat(1).setPersonality(-1);
    first.seat(3).observationBlock().countHandDealt(OBSERVED_DRAW, 5, 4);
    table.advanceDealer();
    SavedTableRecord* record = table.buildSavedTable();
    EXPECT_EQ(record->kind[1], PLAYER_EMPTY);
    // The seat's -1 is written as 0, and building the second table turns it back into -1. That is
    // why the loop below can compare personalities for the empty seat too.
    EXPECT_EQ(record->personality[1], 0);
    EXPECT_EQ(record->savedLevel, 0);
    MemoryRecordFile file;
    ASSERT_EQ(record->write(file), 1);
    releaseSavedTable(record);

    TableFixture second;
    // This differs from the first casino's 123400 only in the cents. Both are 1234 whole dollars,
    // so the second table accepts the record.
    second.casino.cash = 123456;
    second.casino.savedGame = new SavedTableRecord;
    ASSERT_EQ(second.casino.savedGame->read(file), 1);
    PokerTable& again = second.build();
    EXPECT_EQ(again.getGame(), GAME_CRISS_CROSS);
    EXPECT_EQ(again.getStakesMultiplier(), 3);
    EXPECT_EQ(again.getTableLevel(), 9);
    EXPECT_EQ(again.getDealer(), table.getDealer());
    EXPECT_EQ(again.rotations.startSeat, table.rotations.startSeat);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(second.seat(i).getKind(), first.seat(i).getKind()) << i;
        EXPECT_EQ(second.seat(i).getPersonality(), first.seat(i).getPersonality()) << i;
        if (first.seat(i).getKind() != PLAYER_EMPTY) {
            EXPECT_EQ(second.seat(i).getMoney(), first.seat(i).getMoney()) << i;
        }
    }
    EXPECT_EQ(second.seat(3).observationBlock().handsDealt(OBSERVED_DRAW, 5, 4), 1);
}

TEST(PokerTableTest, EmptyingASeatForgetsWhatItAndTheOthersObserved) {
    TableFixture f;
    PokerTable& table = f.build();
    // The second argument is the seat being observed. Emptying seat 4 must clear what seat 2 noted
    // about it and what seat 4 itself noted about seat 2, while seat 6's count about seat 2 stays
    // at 1.
    f.seat(2).observationBlock().countHandDealt(OBSERVED_HOLDEM, 4, 3);
    f.seat(4).observationBlock().countHandDealt(OBSERVED_CRISS_CROSS, 2, 3);
    f.seat(6).observationBlock().countHandDealt(OBSERVED_HOLDEM, 2, 3);
    table.emptySeat(4);
    EXPECT_EQ(f.seat(2).observationBlock().handsDealt(OBSERVED_HOLDEM, 4, 3), 0);
    EXPECT_EQ(f.seat(4).observationBlock().handsDealt(OBSERVED_CRISS_CROSS, 2, 3), 0);
    EXPECT_EQ(f.seat(6).observationBlock().handsDealt(OBSERVED_HOLDEM, 2, 3), 1);
    EXPECT_FALSE(f.seat(4).namePlate.shown);
}

TEST(PokerTableTest, ANetworkTableSeatsRemotePlayersAndStartsFromTheCardBack) {
    TableFixture f;
    f.room.online = true;
    f.casino.net = true;
    f.casino.myPlace = 2;
    f.casino.chips = 7000;
    f.casino.profile.values = {{"CardBack", "2921"}};
    f.build();
    EXPECT_EQ(cardBackPicture, 2921);
    for (int i = 0; i < 8; ++i) {
        // The player's own place 2 is a remote seat like the others; it differs in its money,
        // which comes from the casino's chips, and in its label.
        EXPECT_EQ(f.seat(i).getKind(), PLAYER_REMOTE);
        EXPECT_EQ(f.seat(i).getPersonality(), 12);
        EXPECT_EQ(f.seat(i).getMoney(), i == 2 ? 7000 : 5000);
    }
    EXPECT_EQ(f.seat(0).getAutoAnte(), 1);
    EXPECT_STREQ(f.seat(2).nameLabel.text, "Me");
    // Money taken from the player's own seat is passed on to the casino's chips at once: 7000 -
    // 500 = 6500.
    f.seat(2).subtractMoney(500);
    EXPECT_EQ(f.casino.chips, 6500);
    f.destroy();
    EXPECT_EQ(f.casino.cashWrites, 0); // a network seat never writes the bankroll
}

} // namespace
