/*
 * Follows a saved game through its life on disk: written beside the player's file, offered once by
 * the database, then removed when a table accepts it or kept when it is refused. The early tests
 * work on the database alone with Alice's files; the last one runs a whole PokerGame and builds
 * real tables from what it offers. Records handed out by takeSavedGame or makeRecord are released
 * by the test, except for a snapshot given to the game.
 */
#include "PlayerFilesFixture.h"

#include "casino/PokerGame.h"
#include "casino/SavedGameFile.h"
#include "support/TableFakes.h"

namespace {

using platform::MessageBoxAnswer;

class SavedGameTest : public PlayerFilesTest {
protected:
    // Alice's file has to be on disk before each test, since several of them read, remove or
    // rescan it.
    void SetUp() override {
        PlayerFilesTest::SetUp();
        alice = db.addPlayer("Alice", 1);
        ASSERT_EQ(db.saveAll(), DB_OK);
    }
    // Alice's saved game on disk, her seat holding the money given.
    void saveGame(const char* name = "Alice", int32_t money = 1000) { saveGameOf(db, name, money); }
    // The slot is always looked up as "Alice"; the name passed in goes only into the record, which
    // lets a test save under another spelling. Seat 5 is the human's, and its money is later
    // compared with her cash. Saving leaves the record with the caller, hence the release.
    void saveGameOf(PlayerDatabase& database, const char* name, int32_t money) {
        SavedTableRecord* record = makeRecord(name);
        record->money[5] = money;
        ASSERT_EQ(database.saveAllWithGame(database.findPlayer("Alice"), record), DB_OK);
        releaseSavedTable(record);
    }
    PlayerDatabase db;
    int16_t alice = -1;
};

TEST_F(SavedGameTest, TheSavedGameStaysOnDiskUntilATableAcceptsIt) {
    std::filesystem::remove(path("Alice1.QVK"));
    // The record's name matches the player's without regard to case.
    saveGame("ALICE");
    EXPECT_TRUE(exists("Alice1.QVK")) << "the player's file is written with the game, changed or not";
    ASSERT_EQ(readFile("Alice1.QVS").size(), 30210u);

    SavedTableRecord* record = db.takeSavedGame(alice);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->stakesMultiplier, 2);
    EXPECT_TRUE(exists("Alice1.QVS"));
    EXPECT_EQ(db.takeSavedGame(alice), nullptr) << "offered once, so that it never replaces a later snapshot";

    // Acceptance goes by the record that was handed out: accepting one that did not come from
    // takeSavedGame leaves the file alone.
    SavedTableRecord* other = makeRecord();
    db.savedGameAccepted(*other);
    EXPECT_TRUE(exists("Alice1.QVS"));
    db.savedGameAccepted(*record);
    EXPECT_FALSE(exists("Alice1.QVS"));
    releaseSavedTable(other);
    releaseSavedTable(record);

    // Another player's table is not Alice's saved game.
    SavedTableRecord* carls = makeRecord("Carl");
    EXPECT_EQ(db.saveAllWithGame(alice, carls), DB_BAD_ARGUMENT);
    EXPECT_FALSE(exists("Alice1.QVS"));
    releaseSavedTable(carls);
}

TEST_F(SavedGameTest, DamagedOrForeignSavedGamesAreKeptAndNotUsed) {
    saveGame();
    const std::string good = readFile("Alice1.QVS");
    std::string lowerTag = good;
    lowerTag.replace(0, 4, "qvks");
    std::string foreign = good;
    // The name field starts after the 4-byte tag and is ten bytes long. The explicit length is
    // needed because the literal contains zero bytes, at which a plain conversion would stop.
    foreign.replace(4, 10, std::string("Carl\0\0\0\0\0\0", 10));
    struct Case {
        const char* what;
        std::string bytes;
    };
    for (const Case& c :
         {Case{"tag in lower case", lowerTag}, Case{"one byte short", good.substr(0, 30209)},
          Case{"one byte long", good + 'x'}, Case{"another player's", foreign}, Case{"empty", ""}}) {
        writeFile("Alice1.QVS", c.bytes);
        // A fresh database reads the altered file for each case, so nothing db remembers about
        // earlier offers can influence the result.
        PlayerDatabase again;
        again.scanFiles();
        EXPECT_EQ(again.takeSavedGame(again.findPlayer("Alice")), nullptr) << c.what;
        EXPECT_EQ(readFile("Alice1.QVS"), c.bytes) << c.what;
    }
}

TEST_F(SavedGameTest, ADeletedResetOrRetiredPlayerLosesTheSavedGame) {
    struct Case {
        const char* what;
        int16_t (*drop)(PlayerDatabase&, int16_t);
    };
    // Deletion comes last because reset and retirement leave Alice findable, and saveGame needs
    // her to write a new file for each round.
    const Case cases[] = {
        {"reset", [](PlayerDatabase& d, int16_t s) { return d.resetPlayer(s); }},
        {"retired", [](PlayerDatabase& d, int16_t s) { return d.retirePlayer(s, FILE_HALL_OF_SHAME); }},
        {"deleted", [](PlayerDatabase& d, int16_t s) { return d.deletePlayer(s); }},
    };
    for (const Case& c : cases) {
        saveGame();
        ASSERT_EQ(c.drop(db, alice), DB_OK) << c.what;
        EXPECT_FALSE(exists("Alice1.QVS")) << c.what;
    }
    EXPECT_FALSE(exists("Alice1.QVK")) << "the deleted player's file went with it";
}

TEST_F(SavedGameTest, ASavedGameThatCannotBeWrittenIsToldAndTheOldOneStays) {
    saveGame("Alice", 700);
    const std::string old = readFile("Alice1.QVS");
    SavedTableRecord* record = makeRecord();
    // A changed cash value makes it possible to see below that the player's file was written
    // although the game was not.
    db.setCash(alice, 5, WINNINGS_NONE);
    {
        // The limit holds only inside this block; the saved game needs 30210 bytes, far above
        // 1000.
        FullDisk full(1000); // room for a player file, not for a saved game
        platform::scriptMessageBoxAnswer(MessageBoxAnswer::Ok);
        EXPECT_EQ(db.saveAllWithGame(alice, record), DB_FILE_ERROR);
    }
    releaseSavedTable(record);
    EXPECT_EQ(platform::shownMessageBoxes().back().caption, "Save Game");
    // Finding the text at position 0 is a starts-with test; the reason that follows the file name
    // is left open.
    EXPECT_EQ(lastBoxText().rfind("The current game could not be saved (Alice1.QVS: ", 0), 0u)
        << lastBoxText();
    EXPECT_EQ(readFile("Alice1.QVS"), old);
    EXPECT_EQ(cashInFile("Alice1.QVK"), 5) << "the player is saved all the same";
}

// The table takes the current player's saved game when it is built; only a game it keeps leaves the
// disk, and a refused one is not offered again in place of the next snapshot.
TEST_F(SavedGameTest, ATableTakesTheSavedGameAndOnlyAnAcceptedOneLeavesTheDisk) {
    // The game has a player database of its own, so the saves below go through that one and not
    // through db.
    PokerGame game;
    ASSERT_EQ(game.choosePlayer("alice"), 0);
    EXPECT_STREQ(game.currentPlayerName, "Alice");
    FakeRoom room;
    // Each call builds a table, lets it take whatever game is on offer and destroys it again. The
    // multiplier tells the source: 2 comes from makeRecord, 1 from a table that started afresh.
    auto tableStakes = [&] {
        PokerTable table(room, game.services);
        table.init();
        return table.getStakesMultiplier();
    };

    saveGameOf(game.playerDatabase, "Alice", 1000);
    EXPECT_EQ(tableStakes(), 2);
    EXPECT_FALSE(exists("Alice1.QVS"));

    // A new player's cash puts 1000 at the seat, so a record with 999 is refused and the table
    // starts with multiplier 1.
    saveGameOf(game.playerDatabase, "Alice", 999); // her seat's money is not her cash
    EXPECT_EQ(tableStakes(), 1);
    EXPECT_TRUE(exists("Alice1.QVS"));
    SavedTableRecord* snapshot = makeRecord();
    snapshot->stakesMultiplier = 3;
    // The game takes over the snapshot, so it is not released here. The next table uses it up,
    // while the file on disk is still the refused one and stays.
    game.keepResumeTable(snapshot, 0);
    EXPECT_EQ(tableStakes(), 3);
    EXPECT_EQ(game.resumeTable, nullptr);
    EXPECT_TRUE(exists("Alice1.QVS"));
}

} // namespace
