#include "support/EngineTest.h"

#include "casino/PokerGame.h"
#include "casino/RoomEmpty.h"
#include "casino/RoomExit.h"

#include "engine/RoomBase.h"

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
        PokerApp* app = theApp;
        theApp = nullptr;
        delete app;
    }
}

TEST_F(PokerGameTest, RoomsAreBuiltByNumberWithAnEmptyRoomForTheOthers) {
    theApp = new PokerApp(PokerGame::create);
    auto* game = static_cast<PokerGame*>(PokerGame::create());
    game->changeRoom(ROOM_EXIT);
    EXPECT_NE(dynamic_cast<RoomExit*>(game->currentRoom), nullptr);
    game->changeRoom(12345);
    EXPECT_NE(dynamic_cast<RoomEmpty*>(game->currentRoom), nullptr);
    delete game;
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
    writeFile("POKER.INI", "[Settings]\nRoom=9004\n");
    backend().closeWindow(1100);
    platform::scriptMessageBoxAnswer(MessageBoxAnswer::Yes);
    play();
    EXPECT_LT(backend().now, uint64_t{1300});
}

} // namespace
