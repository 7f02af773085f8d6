/*
 * Runs the player database against real files in a scratch folder: saving and scanning, choosing
 * file numbers, coping with a full disk, and keeping the hall records. Players live in slots, and
 * a changed flag per slot tells saveAll what still has to be written, so a failed save is simply
 * tried again by the next one. Most tests save or lay out files by hand and then look at both the
 * slots and the folder. Where a failure is expected, the answer to its message box is scripted
 * before the call that shows it.
 */
#include "PlayerFilesFixture.h"

#include "casino/SavedGameFile.h"
#include "table/SavedTableRecord.h"
#include "table/TableServices.h"

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

using platform::MessageBoxAnswer;

TEST_F(PlayerFilesTest, PlayersGoToTheirFilesAndComeBackAtTheNextStart) {
    {
        // The block ends this database before a second one scans the folder, so what is checked
        // below can only have come from the files.
        PlayerDatabase db;
        const int16_t jim = db.addPlayer("Big Jim", 0);
        db.addPlayer("Big Jimmy", 1);
        db.addPlayer("a", 1);
        // Besides setting the cash, this books the difference from the starting 100000 as casino
        // winnings: 123456 - 100000 = 23456. The later change to 100 uses WINNINGS_NONE, so the
        // 23456 is still there after the restart.
        db.setCash(jim, 123456, WINNINGS_CASINO);
        db.setBank(jim, -500);
        db.takeLoan(jim, 2);
        db.addTournamentWinnings(jim, 5000, 0);
        db.countTournamentResult(jim, 1, 0);
        ASSERT_EQ(db.saveAll(), DB_OK);
        // Both names shorten to the base Big_J, so the number alone keeps their files apart.
        EXPECT_STREQ(db.fileName[jim], "Big_J1.QVK");
        EXPECT_STREQ(db.fileName[1], "Big_J2.QVK");
        EXPECT_STREQ(db.fileName[2], "a1.QVK");
        EXPECT_FALSE(db.changed[jim]);
        const std::string bytes = readFile("Big_J1.QVK");
        ASSERT_EQ(bytes.size(), 58u);
        EXPECT_EQ(bytes.substr(0, 14), std::string("QVKABig Jim\0\0\0", 14));

        // Later saves overwrite the same file.
        db.setCash(jim, 100, WINNINGS_NONE);
        ASSERT_EQ(db.saveAll(), DB_OK);
        EXPECT_EQ(cashInFile("Big_J1.QVK"), 100);
        EXPECT_FALSE(exists("Big_J3.QVK"));
    }
    PlayerDatabase db;
    ASSERT_EQ(db.scanFiles(), DB_OK);
    const int16_t jim = db.findPlayer("big jim");
    ASSERT_GE(jim, 0);
    EXPECT_EQ(db.getSex(jim), 0);
    EXPECT_EQ(db.getCash(jim), 100);
    EXPECT_EQ(db.getBank(jim), -500);
    EXPECT_EQ(db.winnings[jim][WINNINGS_CASINO], 123456 - 100000);
    EXPECT_EQ(db.hasLoan(jim, 2), 1);
    EXPECT_EQ(db.getLoanCount(jim), 1);
    EXPECT_EQ(db.tournamentWinnings[jim][0], 5000);
    EXPECT_EQ(db.tournamentsWon[jim], 1);
    EXPECT_FALSE(db.changed[jim]);
    EXPECT_GE(db.findPlayer("Big Jimmy"), 0);
    EXPECT_GE(db.findPlayer("a"), 0);
}

TEST_F(PlayerFilesTest, ANewFileTakesTheFirstNumberNoFileOrPlayerHolds) {
    struct Case {
        const char* what;
        int taken; // Big_J1.QVK to Big_J<taken>.QVK exist already
        const char* also;
        const char* expected;
    };
    // The taken numbers are found whatever the case of the existing file, so big_j1.qvk blocks
    // number 1. Only files with the same extension count: Big_J1.QVR leaves Big_J1.QVK free. With
    // 1 to 998 taken, 999 is the last number that can still be given.
    for (const Case& c :
         {Case{"none", 0, nullptr, "Big_J1.QVK"}, Case{"another case", 0, "big_j1.qvk", "Big_J2.QVK"},
          Case{"998 taken", 998, nullptr, "Big_J999.QVK"},
          Case{"a record's number is free", 0, "Big_J1.QVR", "Big_J1.QVK"}}) {
        clearFolder();
        for (int n = 1; n <= c.taken; ++n)
            writeFile("Big_J" + std::to_string(n) + ".QVK", "keep");
        if (c.also)
            writeFile(c.also, "keep");
        PlayerDatabase db;
        const int16_t slot = db.addPlayer("Big Jim", 1);
        ASSERT_EQ(db.saveAll(), DB_OK) << c.what;
        EXPECT_STREQ(db.fileName[slot], c.expected) << c.what;
        EXPECT_EQ(cashInFile(c.expected), 100000) << c.what;
        if (c.taken) {
            EXPECT_EQ(readFile("Big_J1.QVK"), "keep") << c.what;
        }
    }

    // A player not yet saved does not take a number that another player's file name holds.
    clearFolder();
    PlayerDatabase db;
    const int16_t first = db.addPlayer("Big Jim", 1);
    const int16_t second = db.addPlayer("Big Jimbo", 1);
    std::strcpy(db.fileName[first], "Big_J1.QVK"); // its file was removed behind the game's back
    ASSERT_EQ(db.saveAll(), DB_OK);
    EXPECT_STREQ(db.fileName[second], "Big_J2.QVK");
}

TEST_F(PlayerFilesTest, WhenEveryNumberIsTakenTheSaveFailsAndTellsThePlayer) {
    // Even an empty file holds its number; its contents do not matter.
    for (int n = 1; n <= 999; ++n)
        writeFile("Big_J" + std::to_string(n) + ".QVK", "");
    PlayerDatabase db;
    const int16_t slot = db.addPlayer("Big Jim", 1);
    platform::scriptMessageBoxAnswer(MessageBoxAnswer::Ok);
    EXPECT_EQ(db.saveAll(), DB_FILE_ERROR);
    EXPECT_EQ(lastBoxText(),
              "Big Jim could not be saved: the file names Big_J1.QVK to Big_J999.QVK are all taken.");
    EXPECT_STREQ(db.fileName[slot], "");
    EXPECT_TRUE(db.changed[slot]) << "the next save tries again";

    // One gap is enough. The player is still marked as changed, so the same saveAll now finds 500
    // and succeeds.
    std::filesystem::remove(path("Big_J500.QVK"));
    ASSERT_EQ(db.saveAll(), DB_OK);
    EXPECT_STREQ(db.fileName[slot], "Big_J500.QVK");
}

TEST_F(PlayerFilesTest, NamesThatLookLikePathsStayInTheFolder) {
    PlayerDatabase db;
    for (const char* name : {"../../etc", "C:\\Win", "/tmp/x", "a.b:c", "\xC3\xA9t\xC3\xA9"})
        ASSERT_GE(db.addPlayer(name, 1), 0) << name;
    ASSERT_EQ(db.saveAll(), DB_OK);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    // The list is in byte order: capitals, then the underscore, then small letters. "/tmp/x" is
    // cut to "/tmp/" and gives _tmp_; the full name is kept inside the file, which is why the scan
    // below finds it again.
    EXPECT_EQ(files, (std::vector<std::string>{"C__Wi1.QVK", "_____1.QVK", "__t__1.QVK", "_tmp_1.QVK",
                                               "a_b_c1.QVK"}));
    PlayerDatabase again;
    again.scanFiles();
    EXPECT_GE(again.findPlayer("../../etc"), 0);
    EXPECT_GE(again.findPlayer("/tmp/x"), 0);
}

TEST_F(PlayerFilesTest, TheScanPassesOverDamagedAndLongNamedFilesAndMovesDuplicatesAside) {
    // The scan takes files in byte order of their names, capitals first. Bob1.QVK therefore comes
    // before bob2.QVK and keeps the name, and carl1.qvk comes after Zed1.QVK, which puts Carl last
    // in the slots.
    writeFile("Bob1.QVK", playerBytes("Bob", 111));
    writeFile("bob2.QVK", playerBytes("BOB", 222)); // the same name, found second
    writeFile("carl1.qvk", playerBytes("Carl"));
    writeFile("Dora1.Qvk", playerBytes("Dora"));
    writeFile("LongName12345.QVK", playerBytes("Long")); // longer than the 12-character field
    // The tag inside is that of a hall record, so the file is refused although its extension is
    // right.
    writeFile("Eve1.QVK", playerBytes("Eve", 1, FILE_HALL_OF_FAME));
    writeFile("Fay1.QVK", playerBytes("Fay").substr(0, 57));
    writeFile("Gil1.QVK", std::string(58, '\0').replace(0, 4, "QVKA")); // an empty name
    writeFile("Zed1.QVK", playerBytes("Zed"));
    writeFile("Zed1.QVK.new", "left by a crash");

    PlayerDatabase db;
    EXPECT_EQ(db.scanFiles(), DB_OK);
    EXPECT_EQ(namesIn(db), (std::vector<std::string>{"Bob", "Dora", "Zed", "Carl"}));
    EXPECT_EQ(db.getCash(db.findPlayer("bob")), 111);
    EXPECT_STREQ(db.fileName[db.findPlayer("Carl")], "carl1.qvk");

    // Nothing is deleted: the damaged files stay, the duplicate is moved where no scan looks.
    for (const char* kept : {"Bob1.QVK", "LongName12345.QVK", "Eve1.QVK", "Fay1.QVK", "Gil1.QVK"})
        EXPECT_TRUE(exists(kept)) << kept;
    EXPECT_FALSE(exists("bob2.QVK"));
    EXPECT_EQ(readFile("bob2.QVK.dup"), playerBytes("BOB", 222));

    // A later duplicate finds the first aside name taken.
    writeFile("bob2.QVK", playerBytes("bOb", 333));
    PlayerDatabase again;
    again.scanFiles();
    EXPECT_EQ(again.getCash(again.findPlayer("bob")), 111);
    EXPECT_EQ(readFile("bob2.QVK.dup"), playerBytes("BOB", 222));
    EXPECT_EQ(readFile("bob2.QVK.dup2"), playerBytes("bOb", 333));
}

TEST_F(PlayerFilesTest, TheScanStopsAtTwentyPlayers) {
    // Makes P00 to P20 in files P001.QVK to P201.QVK. The first twenty fill the slots; P20 is
    // reported as having no slot, and its file stays on disk.
    for (int i = 0; i < 21; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "P%02d", i);
        writeFile(std::string(name) + "1.QVK", playerBytes(name));
    }
    PlayerDatabase db;
    EXPECT_EQ(db.scanFiles(), DB_NO_FREE_SLOT);
    EXPECT_GE(db.findPlayer("P19"), 0);
    EXPECT_EQ(db.findPlayer("P20"), DB_NOT_FOUND);
    EXPECT_EQ(db.addPlayer("New", 1), DB_NO_FREE_SLOT);
    EXPECT_TRUE(exists("P201.QVK"));
}

TEST_F(PlayerFilesTest, AFullDiskKeepsTheOldFileWholeAndIsTold) {
    PlayerDatabase db;
    const int16_t bob = db.addPlayer("Bob", 1);
    const int16_t carl = db.addPlayer("Carl", 1);
    const int16_t dora = db.addPlayer("Dora", 1);
    ASSERT_EQ(db.saveAll(), DB_OK);
    const std::string before = readFile("Bob1.QVK");
    db.setCash(bob, 5, WINNINGS_CASINO);
    db.setCash(carl, 6, WINNINGS_CASINO);
    {
        // A record needs 58 bytes, so a limit of 16 makes each write fail partway. The limit is
        // lifted at the end of the block, before the saves that must succeed.
        FullDisk full(16);
        platform::scriptMessageBoxAnswer(MessageBoxAnswer::Ok);
        EXPECT_EQ(db.saveAll(), DB_FILE_ERROR);
        // A player new on a full disk keeps no name for a file that was never made.
        const int16_t eve = db.addPlayer("Eve", 1);
        platform::scriptMessageBoxAnswer(MessageBoxAnswer::Ok);
        // Written directly, because saveAll would stop at Bob again and never reach Eve.
        EXPECT_EQ(db.writeFile(eve, FILE_PLAYER, nullptr), DB_FILE_ERROR);
        EXPECT_STREQ(db.fileName[eve], "");
    }
    const auto& boxes = platform::shownMessageBoxes();
    ASSERT_EQ(boxes.size(), 2u) << "the save stops at the first failure";
    EXPECT_EQ(boxes[0].caption, "Save Player");
    EXPECT_EQ(boxes[0].text.rfind("Bob could not be saved (Bob1.QVK: ", 0), 0u) << boxes[0].text;
    EXPECT_NE(boxes[0].text.find("The last saved copy is kept."), std::string::npos);
    EXPECT_EQ(readFile("Bob1.QVK"), before);
    EXPECT_STREQ(db.fileName[bob], "Bob1.QVK");
    EXPECT_TRUE(db.changed[bob]);
    EXPECT_TRUE(db.changed[carl]);
    EXPECT_FALSE(db.changed[dora]);

    // Bob, Carl and Eve kept their changed flags through the failures, so one ordinary save
    // catches up on all three.
    ASSERT_EQ(db.saveAll(), DB_OK);
    EXPECT_EQ(cashInFile("Bob1.QVK"), 5);
    EXPECT_EQ(cashInFile("Carl1.QVK"), 6);
    EXPECT_TRUE(exists("Eve1.QVK"));
}

class HallListTest : public PlayerFilesTest {
protected:
    // Record files R1f.QVR, R2f.QVR, ... (R1s.QVR, ... for the Hall of Shame) with the names and stamps.
    void records(const std::vector<std::pair<const char*, int32_t>>& list, int16_t kind) {
        int n = 0;
        for (const auto& [name, stamp] : list) {
            char file[24];
            std::snprintf(file, sizeof file, "R%d%s.QVR", ++n, kind == FILE_HALL_OF_FAME ? "f" : "s");
            writeFile(file, playerBytes(name, 100000, kind, stamp));
        }
    }
    // Counts rows up to the first empty name. The bound is tested first, so a full list of
    // HALL_ROWS is not read past its end.
    int rowCount(const HallRecordEntry* rows) const {
        int n = 0;
        while (n < PlayerDatabase::HALL_ROWS && rows[n].name[0])
            ++n;
        return n;
    }
    PlayerDatabase db;
    HallRecordEntry rows[PlayerDatabase::HALL_ROWS];
};

TEST_F(HallListTest, TheNewestFiftyOfTheKindAreListedAndTheOlderFilesDeleted) {
    std::vector<std::pair<const char*, int32_t>> fame;
    // The pairs hold only pointers, so each name needs a buffer of its own.
    static char names[51][8];
    for (int i = 0; i < 51; ++i) {
        std::snprintf(names[i], sizeof names[i], "F%02d", i);
        fame.push_back({names[i], 1000 + i});
    }
    // File Rn holds player F(n-1), so R1f is F00, the oldest. With Lower added, 52 readable
    // records compete for 50 rows and F00 and F01 drop out. The shame record (5000) and the
    // long-named one (9999) carry newer stamps and would top the list if they were counted.
    records(fame, FILE_HALL_OF_FAME);
    records({{"Shamed", 5000}}, FILE_HALL_OF_SHAME);
    writeFile("LongRecord123.QVR", playerBytes("Long", 1, FILE_HALL_OF_FAME, 9999));
    writeFile("lower1.qvr", playerBytes("Lower", 1, FILE_HALL_OF_FAME, 1025));

    db.listHallOfFame(rows);
    ASSERT_EQ(rowCount(rows), 50);
    EXPECT_STREQ(rows[0].name, "F50");
    EXPECT_EQ(rows[0].dateStamp, 1050);
    // Not strictly falling: F25 and Lower both carry stamp 1025.
    for (int i = 1; i < 50; ++i)
        EXPECT_GE(rows[i - 1].dateStamp, rows[i].dateStamp) << i;
    EXPECT_STREQ(rows[49].name, "F02");
    EXPECT_TRUE(std::any_of(rows, rows + 50, [](const HallRecordEntry& row) {
        return std::strcmp(row.name, "Lower") == 0;
    })) << "the extension matches whatever its case";
    // The two oldest fell out: their files are gone, and so the folder holds the newest 50.
    EXPECT_FALSE(exists("R1f.QVR"));
    EXPECT_FALSE(exists("R2f.QVR"));
    EXPECT_TRUE(exists("R3f.QVR"));
    EXPECT_TRUE(exists("LongRecord123.QVR")) << "a name too long is never read nor deleted";
    EXPECT_TRUE(exists("R1s.QVR")) << "a record of the other kind is passed over";

    db.listHallOfShame(rows);
    ASSERT_EQ(rowCount(rows), 1);
    EXPECT_STREQ(rows[0].name, "Shamed");
    EXPECT_STREQ(rows[0].fileName, "R1s.QVR");
    EXPECT_EQ(rows[0].netWorth, 0);
}

TEST_F(HallListTest, EqualStampsGoByNameAndTheLaterNameFallsOut) {
    // Three records share stamp 5 below 48 newer ones, so 51 compete for 50 rows. Ties ignore
    // case, giving Ann, bob, Cid; plain byte order would put Cid before bob and drop bob instead.
    // Cid is written first, as R1f.QVR, so that is the file deleted.
    std::vector<std::pair<const char*, int32_t>> fame = {{"Cid", 5}, {"bob", 5}, {"Ann", 5}};
    static char names[48][8];
    for (int i = 0; i < 48; ++i) {
        std::snprintf(names[i], sizeof names[i], "N%02d", i);
        fame.push_back({names[i], 10 + i});
    }
    records(fame, FILE_HALL_OF_FAME);
    db.listHallOfFame(rows);
    ASSERT_EQ(rowCount(rows), 50);
    EXPECT_STREQ(rows[47].name, "N00");
    EXPECT_STREQ(rows[48].name, "Ann");
    EXPECT_STREQ(rows[49].name, "bob");
    EXPECT_FALSE(exists("R1f.QVR")) << "Cid, the later name of the oldest stamp";
}

TEST_F(PlayerFilesTest, ARetiredPlayerLeavesARecordAndStartsAgain) {
    PlayerDatabase db;
    const int16_t jim = db.addPlayer("Big Jim", 1);
    db.setCash(jim, 1000000, WINNINGS_CASINO);
    db.setBank(jim, 500000000);
    ASSERT_EQ(db.saveAll(), DB_OK);
    // The stamp is taken before and after, because the clock may pass into the next stamp while
    // the player is being retired.
    const int32_t before = recordDateStamp(std::time(nullptr));
    ASSERT_EQ(db.retirePlayer(jim, FILE_HALL_OF_FAME), DB_OK);
    const int32_t after = recordDateStamp(std::time(nullptr));
    EXPECT_EQ(db.getCash(jim), 100000);
    EXPECT_EQ(db.getBank(jim), 900000);
    EXPECT_TRUE(db.changed[jim]);
    EXPECT_EQ(readFile("Big_J1.QVR").substr(0, 4), "QVKR");

    HallRecordEntry rows[PlayerDatabase::HALL_ROWS];
    db.listHallOfFame(rows);
    EXPECT_STREQ(rows[0].name, "Big Jim");
    // The gain over the starting 1000000 appears in hundredths: (1000000 + 500000000 - 1000000) /
    // 100 = 5000000. Likewise the casino winnings are (1000000 - 100000) / 100 = 9000.
    EXPECT_EQ(rows[0].netWorth, 5000000);
    EXPECT_EQ(rows[0].casinoWinnings, 9000);
    EXPECT_TRUE(rows[0].dateStamp == before || rows[0].dateStamp == after) << rows[0].dateStamp;

    // Each record gets a file of its own; a record that cannot be written changes nothing.
    db.setCash(jim, 7, WINNINGS_NONE);
    // Cleared by hand, so that a flag set by the failed retirement below would show.
    db.changed[jim] = 0;
    {
        FullDisk full(16);
        platform::scriptMessageBoxAnswer(MessageBoxAnswer::Ok);
        EXPECT_EQ(db.retirePlayer(jim, FILE_HALL_OF_SHAME), DB_FILE_ERROR);
    }
    EXPECT_EQ(platform::shownMessageBoxes().back().caption, "Hall Record");
    EXPECT_EQ(db.getCash(jim), 7);
    EXPECT_FALSE(db.changed[jim]);
    ASSERT_EQ(db.retirePlayer(jim, FILE_HALL_OF_SHAME), DB_OK);
    // The Hall of Fame record holds number 1, and the failed attempt used up none, so this one
    // gets 2.
    EXPECT_EQ(readFile("Big_J2.QVR").substr(0, 4), "QVKP");
}

} // namespace
