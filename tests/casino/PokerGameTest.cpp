/*
 * Plays the poker game headless, partly through WinMain with scripted window events and partly on
 * a game object built without its loop. The first kind checks which room opens, how quitting is
 * confirmed and when the program ends, measured on the backend's clock. The second kind checks
 * settings, the choice of rooms, saved tables and the current player. The application, the game
 * and several switches are globals, so the application has to be built before the game, and the
 * tests put the globals back afterwards. Much of what is checked happens when the game object is
 * deleted: settings, changed players and a saved table are written then.
 */
#include "support/EngineTest.h"

#include "casino/PokerGame.h"
#include "casino/RoomAtm.h"
#include "casino/RoomCredits.h"
#include "casino/RoomEmpty.h"
#include "casino/RoomExit.h"
#include "casino/RoomMovie.h"

#include "engine/IniFile.h"
#include "engine/PaletteResource.h"
#include "engine/RoomBase.h"
#include "engine/SoundCue.h"
#include "table/SavedTableRecord.h"
#include "table/TableServices.h"
#include "tableroom/ControlSettings.h"
#include "tableroom/HallMilestone.h"
#include "tableroom/RoomPoker.h"

#include <cstring>
#include <filesystem>

namespace {

using platform::MessageBoxAnswer;

class PokerGameTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        provideArchive();
    }
    int play() { return WinMain("", PokerGame::create); }
};

TEST_F(PokerGameTest, TheFirstRoomComesFromTheSettingsOrTheLaunch) {
    struct Case {
        const char* settings;
        int win32s;
        int netLaunch;
        int room;
    };
    // The rows show what outranks what. Without a SkipMovie line, isWin32s decides whether the
    // movie is skipped; an explicit No wins over it. A Room number wins over SkipMovie, and a net
    // launch wins over Room.
    for (const Case& c :
         {Case{"", 0, 0, ROOM_MOVIE}, Case{"", 1, 0, ROOM_POKER}, Case{"SkipMovie=yes\n", 0, 0, ROOM_POKER},
          Case{"SkipMovie=No\n", 1, 0, ROOM_MOVIE}, Case{"Room=9026\nSkipMovie=Yes\n", 0, 0, ROOM_CREDITS},
          Case{"Room=9026\n", 0, 1, ROOM_POKER_ZARN}}) {
        writeFile("POKER.INI", std::string("[Settings]\n") + c.settings);
        isWin32s = c.win32s;
        netPokerLaunch = c.netLaunch;
        theApp = new PokerApp(PokerGame::create);
        Game* game = PokerGame::create();
        EXPECT_EQ(game->nextRoomId, c.room) << c.settings << " win32s " << c.win32s << " net " << c.netLaunch;
        delete game;
        // The global is cleared before the object goes, and only after the game, which was built
        // on top of it.
        PokerApp* app = theApp;
        theApp = nullptr;
        delete app;
    }
}

TEST_F(PokerGameTest, RoomsAreBuiltByNumberWithTheTableForTheOthers) {
    theApp = new PokerApp(PokerGame::create);
    auto* game = static_cast<PokerGame*>(PokerGame::create());
    theGame = game;
    game->changeRoom(ROOM_EXIT);
    EXPECT_NE(dynamic_cast<RoomExit*>(game->currentRoom), nullptr);
    // No room has this number, and the table is what the factory falls back on.
    game->changeRoom(12345);
    EXPECT_NE(dynamic_cast<RoomPoker*>(game->currentRoom), nullptr);
    delete game;
    theGame = nullptr;
    PokerApp* app = theApp;
    theApp = nullptr;
    delete app;
}

// Closing the window asks; No goes on and a later close asks again; Yes leads to the exit room,
// which ends the program ten seconds later.
TEST_F(PokerGameTest, QuittingAsksAndTheExitRoomEndsTheProgramAfterTenSeconds) {
    backend().closeWindow(2000);
    backend().closeWindow(5000);
    platform::scriptMessageBoxAnswer(MessageBoxAnswer::No);
    platform::scriptMessageBoxAnswer(MessageBoxAnswer::Yes);
    EXPECT_EQ(play(), 0);

    const auto& boxes = platform::shownMessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    for (const platform::MessageBoxRequest& box : boxes) {
        EXPECT_EQ(box.text, "Are you sure you want to quit?");
        EXPECT_EQ(box.caption, "Quitting");
        EXPECT_EQ(box.buttons, platform::MessageBoxButtons::YesNo);
        EXPECT_EQ(box.icon, platform::MessageBoxIcon::Question);
    }
    // The second close is answered within a few frames; the exit room then waits its ten seconds.
    EXPECT_GE(backend().now, uint64_t{5000 + 10000});
    EXPECT_LT(backend().now, uint64_t{5000 + 10000 + 200});
}

TEST_F(PokerGameTest, AClickOrKeyCutsTheExitRoomShort) {
    for (const bool click : {true, false}) {
        restartPlatform();
        // Times are taken from the restarted clock. Quitting at 100 leads to the exit room, and
        // the input at 1000 has to end the program before 1200, far short of the ten-second wait.
        const uint64_t start = backend().now;
        backend().closeWindow(start + 100);
        platform::RawEvent key;
        key.kind = platform::RawEventKind::Character;
        key.code = 27;
        if (click)
            backend().click(start + 1000, 320, 240, platform::BUTTON_LEFT);
        else
            backend().scheduleInput(start + 1000, key);
        platform::scriptMessageBoxAnswer(MessageBoxAnswer::Yes);
        play();
        EXPECT_LT(backend().now, start + 1200) << (click ? "click" : "key");
    }
}

TEST_F(PokerGameTest, QuitConfirmedInTheExitRoomEndsAtOnce) {
    // Starts straight in the exit room. The close at 1100 is confirmed there and has to end the
    // program within 200 ms, without a new ten-second wait.
    writeFile("POKER.INI", "[Settings]\nRoom=9004\n");
    backend().closeWindow(1100);
    platform::scriptMessageBoxAnswer(MessageBoxAnswer::Yes);
    play();
    EXPECT_LT(backend().now, uint64_t{1300});
}

// The game object as the application builds it, over the settings given, without running the loop.
class PokerGameObjectTest : public EngineTest {
protected:
    // The settings file has to be written first, because it is read while the objects are built.
    // Both objects stand until destroy; a test that builds again has to call destroy in between.
    PokerGame& build(const std::string& settings = "") {
        writeFile("POKER.INI", "[Settings]\n" + settings);
        theApp = new PokerApp(PokerGame::create);
        game = static_cast<PokerGame*>(PokerGame::create());
        theGame = game;
        return *game;
    }
    // Deletes the game while theApp and theGame are still set, since its teardown uses them: a
    // room's destructor may ask for the current game. The application goes last.
    void destroy() {
        delete game;
        game = nullptr;
        theGame = nullptr;
        PokerApp* app = theApp;
        theApp = nullptr;
        delete app;
    }
    // Cleans up for tests that end without destroy. The two switches are globals loaded from the
    // settings, so they go back to 1 for whatever test runs next.
    void TearDown() override {
        if (game || theApp)
            destroy();
        gameSoundsOn = 1;
        estimateAlpha = 1;
        EngineTest::TearDown();
    }
    // A setting as the file holds it after the game object has gone.
    std::string setting(const char* key) {
        // Opens the file afresh, so it shows what was written rather than what the game holds in
        // memory. A key that is absent comes back as "(none)".
        IniFile file(path("POKER.INI").c_str(), "Settings");
        char value[64];
        file.getString(key, "(none)", value, sizeof value);
        return value;
    }
    // The room built for the request, as the main loop asks for it.
    void enter(int room) {
        game->roomId = room;
        game->changeRoom(room);
    }
    PokerGame* game = nullptr;
};

TEST_F(PokerGameObjectTest, SettingsOutsideTheirRangesLoadAsTheirDefaults) {
    struct Case {
        const char* settings;
        int noHelpFile;
        int cardSpeed, attitude, sex, sounds, alpha;
        const char* attitudeAfter;
    };
    // Out of range means the default, not the nearest limit: CardSpeed 12 becomes 2, while 9 is
    // kept. Sounds is taken as it stands, even 7. In the last row there is no help file, so the
    // game plays with attitude 0 but the file still says 8 afterwards.
    for (const Case& c :
         {Case{"", 0, 2, 4, 1, 1, 1, "4"},
          Case{"CardSpeed=12\nAttitude=-1\nSex=5\nSounds=0\n", 0, 2, 4, 1, 0, 1, "4"},
          Case{"CardSpeed=9\nAttitude=0\nSex=0\nSounds=7\nEstimateAlpha=0\n", 0, 9, 0, 0, 7, 0, "0"},
          Case{"Attitude=8\n", 1, 2, 0, 1, 1, 1, "8"}}) {
        noLocalHelpFile = c.noHelpFile;
        PokerGame& g = build(c.settings);
        EXPECT_EQ(g.cardSpeed, c.cardSpeed) << c.settings;
        EXPECT_EQ(g.attitude, c.attitude) << c.settings;
        EXPECT_EQ(g.sex, c.sex) << c.settings;
        EXPECT_EQ(gameSoundsOn, c.sounds) << c.settings;
        EXPECT_EQ(estimateAlpha, c.alpha) << c.settings;
        destroy();
        EXPECT_EQ(setting("CardSpeed"), std::to_string(c.cardSpeed)) << c.settings;
        EXPECT_EQ(setting("Sex"), std::to_string(c.sex)) << c.settings;
        EXPECT_EQ(setting("Attitude"), c.attitudeAfter) << "without a help file it is never written back";
        gameSoundsOn = 1;
        estimateAlpha = 1;
    }
}

// The panels reach the game's settings through its panel services: the controls panel reads the
// file by the game's own rule, so it opens with the values the game plays with, and hands changes back.
TEST_F(PokerGameObjectTest, ThePanelServicesShareTheGamesSettings) {
    noLocalHelpFile = 0;
    // CardSpeed 12 is out of range on purpose: the panel and the game agree only if both turn it
    // into the same default.
    PokerGame& g = build("CardSpeed=12\nAttitude=7\nSex=0\n");
    PanelServices& services = g.panelServices;
    ASSERT_EQ(services.settings(), theApp->settings);
    EXPECT_EQ(storedCardSpeed(services.settings()), g.cardSpeed);
    EXPECT_EQ(storedAttitude(services.settings()), g.attitude);
    EXPECT_EQ(services.sex(), 0);
    services.setCardSpeed(6);
    services.setAttitude(1);
    EXPECT_EQ(g.cardSpeed, 6);
    EXPECT_EQ(g.attitude, 1);
    EXPECT_EQ(services.netGameMaster(), 8);
}

TEST_F(PokerGameObjectTest, TheFactoryBuildsTheTableInItsColourSchemeForEveryOtherNumber) {
    struct Case {
        const char* scheme;
        int room;
        int background;
    };
    // The background is 3100 plus the scheme, so scheme 2 gives 3102. Schemes 7 and -1 are out of
    // range and fall back to 0. Room 12345 gets the table but stays the current room's number.
    for (const Case& c : {Case{"7", ROOM_POKER, 3100}, Case{"-1", ROOM_POKER, 3100},
                          Case{"2", ROOM_POKER, 3102}, Case{"3", 12345, 3103}}) {
        build(std::string("ColorScheme=") + c.scheme + "\n");
        enter(c.room);
        auto* table = dynamic_cast<RoomPoker*>(game->currentRoom);
        ASSERT_NE(table, nullptr) << c.room;
        EXPECT_EQ(table->backgroundId, c.background) << c.scheme << " " << c.room;
        EXPECT_EQ(table->colorScheme(), c.background - 3100) << c.scheme << " " << c.room;
        EXPECT_EQ(game->currentRoomId(), c.room);
        destroy();
    }
    build();
    enter(ROOM_ATM);
    ASSERT_NE(dynamic_cast<RoomAtm*>(game->currentRoom), nullptr);
    EXPECT_EQ(game->currentRoom->backgroundId, RoomAtm::BACKGROUND);
    destroy();
    // The rooms still to come stand empty, with their menus' way back to the table.
    for (int room : {ROOM_POKER_ZARN}) {
        build("ColorScheme=1\n");
        enter(room);
        ASSERT_NE(dynamic_cast<RoomEmpty*>(game->currentRoom), nullptr) << room;
        EXPECT_EQ(game->currentRoom->backgroundId, 0) << room;
        destroy();
    }
    build();
    enter(ROOM_MOVIE);
    EXPECT_NE(dynamic_cast<RoomMovie*>(game->currentRoom), nullptr);
    enter(ROOM_CREDITS);
    ASSERT_NE(dynamic_cast<RoomCredits*>(game->currentRoom), nullptr);
    EXPECT_EQ(game->currentRoom->backgroundId, RoomCredits::BACKGROUND);
    enter(ROOM_EXIT);
    EXPECT_NE(dynamic_cast<RoomExit*>(game->currentRoom), nullptr);
}

TEST_F(PokerGameObjectTest, APlayerDueForTheHallGoesToTheTableInsteadOfTheAtm) {
    enum Fame { NONE, BROKE, LOST };
    struct Case {
        bool chosen;
        Fame fame;
        int requested;
        int room;
        int16_t milestone;
    };
    // Being due for the hall matters only on the way to the table or the ATM, and both then lead
    // to the table with the milestone set. The other rooms open as asked and leave the milestone
    // at 0.
    const Case cases[] = {
        {false, NONE, ROOM_ATM, ROOM_ATM, 0},
        {true, NONE, ROOM_ATM, ROOM_ATM, 0},
        {true, BROKE, ROOM_ATM, ROOM_POKER, FAME_BROKE_THE_BANK},
        {true, BROKE, ROOM_POKER, ROOM_POKER, FAME_BROKE_THE_BANK},
        {true, LOST, ROOM_ATM, ROOM_POKER, FAME_LOST_IT_ALL},
        {true, BROKE, ROOM_CREDITS, ROOM_CREDITS, 0},
        {true, LOST, ROOM_MOVIE, ROOM_MOVIE, 0},
        {true, BROKE, ROOM_EXIT, ROOM_EXIT, 0},
        {true, LOST, ROOM_POKER_ZARN, ROOM_POKER_ZARN, 0},
    };
    for (const Case& c : cases) {
        PokerGame& g = build();
        if (c.chosen) {
            const int16_t slot = g.choosePlayer("Bob");
            ASSERT_GE(slot, 0);
            if (c.fame == BROKE)
                g.playerDatabase.setBank(slot, 501000000);
            // Being broke takes all three together here: little cash, an empty bank and a loan
            // from each of the three companies.
            if (c.fame == LOST) {
                g.playerDatabase.setCash(slot, 9999, WINNINGS_NONE);
                g.playerDatabase.setBank(slot, 0);
                for (int company = 0; company < 3; ++company)
                    g.playerDatabase.takeLoan(slot, company);
            }
        }
        // Reset for each row, so that a milestone left by the row before cannot pass for this
        // one's.
        hallMilestone = 0;
        enter(c.requested);
        EXPECT_EQ(g.currentRoomId(), c.room) << c.requested << " fame " << c.fame;
        EXPECT_EQ(hallMilestone, c.milestone) << c.requested << " fame " << c.fame;
        if (c.room == ROOM_POKER) {
            EXPECT_EQ(g.currentRoom->backgroundId, PokerGame::TABLE_BACKGROUND);
        }
        destroy();
        // Keeps one row's balances from reaching the next. Rows without a player have no such
        // file, and remove then just returns false.
        std::filesystem::remove(path("Bob1.QVK"));
    }
    hallMilestone = 0;
}

TEST_F(PokerGameObjectTest, SnapshotsAreHandedOverOnceAndAReplacedOneIsReleased) {
    PokerGame& g = build();
    auto* first = new SavedTableRecord;
    auto* second = new SavedTableRecord;
    // Counted with both records alive, so releasing the replaced one brings the count down by
    // exactly one.
    const int32_t live = liveObjectCount;
    g.keepResumeTable(first, 1);
    g.keepResumeTable(second, 1);
    EXPECT_EQ(liveObjectCount, live - 1) << "the snapshot replaced was released";
    EXPECT_EQ(g.services.takeResumeTable(), second);
    EXPECT_EQ(g.resumeTable, nullptr);
    EXPECT_EQ(g.services.takeResumeTable(), nullptr);
    EXPECT_TRUE(g.services.takeBackFromAtm());
    EXPECT_FALSE(g.services.takeBackFromAtm());
    // Taking the snapshot handed it to the caller, so the game no longer releases it.
    releaseSavedTable(second);

    // A snapshot no table took goes with the game object.
    g.keepResumeTable(new SavedTableRecord, 0);
    EXPECT_FALSE(g.services.takeBackFromAtm());
    g.keepExitSavedGame(new SavedTableRecord);
    g.keepExitSavedGame(new SavedTableRecord);
}

// A saved table made for the player given.
SavedTableRecord* tableOf(const char* name) {
    // The record passes to whoever keeps it; here keepExitSavedGame takes it over.
    auto* record = new SavedTableRecord;
    std::snprintf(record->playerName, sizeof record->playerName, "%s", name);
    record->kind[0] = 1;
    record->personality[0] = 3;
    return record;
}

TEST_F(PokerGameObjectTest, QuittingAfterSaveAndExitWritesTheCurrentPlayersGame) {
    struct Case {
        const char* savedFor; // null: no "Save Current Game and Exit"
        bool savedGame;
    };
    // The table is written only if it was made for the current player, whatever the case of the
    // name: alice matches Alice, Carl does not.
    for (const Case& c : {Case{"alice", true}, Case{nullptr, false}, Case{"Carl", false}}) {
        PokerGame& g = build();
        const int16_t slot = g.choosePlayer("Alice");
        // Saved once before the cash changes, so that the 4242 found later can only have been
        // written when the game object was deleted.
        g.playerDatabase.saveAll();
        g.playerDatabase.setCash(slot, 4242, WINNINGS_NONE);
        if (c.savedFor)
            g.keepExitSavedGame(tableOf(c.savedFor));
        destroy();
        EXPECT_EQ(std::filesystem::exists(path("Alice1.QVS")), c.savedGame)
            << (c.savedFor ? c.savedFor : "-");
        if (c.savedGame) {
            EXPECT_EQ(readFile("Alice1.QVS").size(), 30210u);
        }
        PlayerDatabase saved;
        saved.scanFiles();
        EXPECT_EQ(saved.getCash(saved.findPlayer("Alice")), 4242)
            << "the changed player is saved in any case";
        // Otherwise the next row would find this row's saved game and take it for its own.
        std::filesystem::remove(path("Alice1.QVS"));
        std::filesystem::remove(path("Alice1.QVK"));
    }
}

// The last room's teardown saves through the database (the table writes the human's seat), so the
// room goes before the database does.
TEST_F(PokerGameObjectTest, TheLastRoomIsTornDownWhileTheDatabaseStillStands) {
    // Stands in for the table: its destructor reaches the game through currentPokerGame and saves.
    // If the database were torn down before the room, this would use a dead object and the 777
    // would not reach the file.
    struct SavingRoom : RoomEmpty {
        ~SavingRoom() override {
            PokerGame* owner = currentPokerGame();
            owner->playerDatabase.setCash(owner->currentPlayer, 777, WINNINGS_CASINO);
            owner->playerDatabase.saveAll();
        }
    };
    PokerGame& g = build();
    g.choosePlayer("Alice");
    // The game owns its current room, so deleting the game runs the destructor above.
    g.currentRoom = new SavingRoom;
    destroy();
    PlayerDatabase saved;
    saved.scanFiles();
    EXPECT_EQ(saved.getCash(saved.findPlayer("Alice")), 777);
}

TEST_F(PokerGameObjectTest, ChoosingAPlayerAddsANewOneAndRefusalsLeaveTheCurrentPlayer) {
    PokerGame& g = build();
    g.sex = 0;
    ASSERT_EQ(g.choosePlayer("Bob"), 0);
    EXPECT_EQ(g.currentPlayer, 0);
    EXPECT_STREQ(g.currentPlayerName, "Bob");
    EXPECT_EQ(g.playerDatabase.getSex(0), 0);
    EXPECT_EQ(playerNotChosen, 0);
    EXPECT_EQ(setting("LastPlayer"), "Bob");
    EXPECT_EQ(g.choosePlayer("BOB"), 0);
    EXPECT_STREQ(g.currentPlayerName, "Bob") << "the stored name, whatever case it was typed in";

    // Bob holds slot 0, so P1 to P19 fill the other nineteen and leave none for Newbie.
    for (int i = 1; i < 20; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "P%d", i);
        ASSERT_GE(g.playerDatabase.addPlayer(name, 1), 0);
    }
    struct Case {
        const char* name;
        const char* text;
    };
    for (const Case& c : {Case{"Newbie", "No more room for new players.  Try deleting some first."},
                          Case{"Al\nice", "That name cannot be used for a player."},
                          Case{"", "That name cannot be used for a player."}}) {
        // Frees the last slot for the unusable names, so that their refusal comes from the name
        // and not from a full database.
        if (std::strcmp(c.name, "Newbie") != 0)
            g.playerDatabase.deletePlayer(19);
        platform::scriptMessageBoxAnswer(MessageBoxAnswer::Ok);
        EXPECT_LT(g.choosePlayer(c.name), 0) << c.name;
        EXPECT_EQ(platform::shownMessageBoxes().back().text, c.text);
        EXPECT_EQ(platform::shownMessageBoxes().back().caption, "New Player");
        EXPECT_EQ(g.currentPlayer, 0);
        EXPECT_STREQ(g.currentPlayerName, "Bob");
    }
    EXPECT_EQ(setting("LastPlayer"), "Bob");
    // Written as it stands, "Al\nice" would break over two lines and leave "ice" as a line of its
    // own in the settings.
    EXPECT_EQ(readFile("POKER.INI").find("ice"), std::string::npos);
}

} // namespace
