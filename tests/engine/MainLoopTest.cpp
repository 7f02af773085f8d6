/*
 * Runs the whole program through WinMain on a headless backend with a simulated clock and checks
 * the main loop: pacing, room switches, pointer reports, resource clean-up, title and failure to
 * start. TestGame builds a TestRoom for each room number, and the room's update records every
 * frame, calls the test's onFrame hook, advances the clock and asks to quit after the wanted
 * number of frames. Rooms are made deep inside the program, so they find the test's LoopRecord
 * through the global pointer record, which must be set before play and stay valid until the last
 * room is deleted.
 */
#include "support/EngineTest.h"

#include "engine/InputEvent.h"
#include "engine/ResourceHooks.h"
#include "engine/ResourceLibrary.h"
#include "engine/RoomBase.h"
#include "engine/TickTimer.h"

#include "platform/Clock.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// What the test rooms saw, frame by frame.
struct LoopRecord {
    std::vector<int> ticks;
    std::vector<uint64_t> starts;
    std::vector<int> roomsBuilt;
    int roomsDeleted = 0;
    int mouseMoves = 0;
    std::vector<int> moveXs;
    // Milliseconds that each update adds to the simulated clock, as if the frame's work had taken
    // that long.
    uint64_t workPerFrame = 0;
    // Frames are counted from 0 over the whole run, not per room, so 5 means that frame 4 asks to
    // quit.
    int framesToRun = 5;
    // Called after the frame has been recorded but before its work time passes. It may be empty.
    std::function<void(int frame)> onFrame;
    platform::headless::HeadlessBackend* backend = nullptr;
};
LoopRecord* record = nullptr;

class TestRoom : public RoomBase {
public:
    ~TestRoom() override { ++record->roomsDeleted; }
    // The frame number is the count of ticks recorded so far, so it has to be read before the new
    // one is added.
    void update() override {
        const int frame = static_cast<int>(record->ticks.size());
        record->ticks.push_back(theGame->frameTime());
        record->starts.push_back(frameStartTime);
        if (record->onFrame)
            record->onFrame(frame);
        record->backend->advance(record->workPerFrame);
        if (frame + 1 >= record->framesToRun)
            theGame->requestQuit(1);
    }
    int handleEvent(InputEvent& event) override {
        if (event.type == EVENT_MOUSE_MOVE) {
            ++record->mouseMoves;
            record->moveXs.push_back(event.x);
        }
        return 0;
    }
};

class TestGame : public Game {
public:
    // The base call goes first, because currentRoom is overwritten afterwards and the old room has
    // to be dealt with by then. The new room is made current before init, so code called from init
    // finds it there.
    void changeRoom(int number) override {
        Game::changeRoom(number);
        record->roomsBuilt.push_back(number);
        currentRoom = new TestRoom;
        currentRoom->init();
    }
    static Game* make() { return new TestGame; }
};

class MainLoopTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        provideArchive();
        state.backend = &backend();
        record = &state;
    }
    // Clears the pointer before state goes away. TestRoom's destructor writes through it, so no
    // room may still be alive here.
    void TearDown() override {
        record = nullptr;
        EngineTest::TearDown();
    }
    int play() { return WinMain("", TestGame::make); }

    LoopRecord state;
};

// With 60 ticks a second, ticks 61, 62 and 63 begin at 1017, 1034 and 1050 ms once rounded up to
// whole milliseconds. From 1000 that makes sleeps of 17, 17 and 16, and the pattern repeats every
// three ticks.
TEST_F(MainLoopTest, OneFramePerTickAtTheTicksFirstMillisecondSleepingBetween) {
    state.framesToRun = 8;
    EXPECT_EQ(play(), 0);
    ASSERT_EQ(state.ticks.size(), 8u);
    for (size_t i = 0; i < state.ticks.size(); ++i) {
        EXPECT_EQ(state.ticks[i], 60 + static_cast<int>(i)); // the clock starts at 1000 ms, tick 60
        EXPECT_EQ(state.starts[i], TickTimer::startOfTick(state.ticks[i]));
    }
    // Each frame: one sleep, to the next tick (which comes later than 10 ms after the frame began).
    const std::vector<uint64_t> expected = {17, 17, 16, 17, 17, 16, 17, 17};
    // Only the first eight sleeps are compared; the program may sleep again while it ends.
    ASSERT_GE(backend().sleeps.size(), expected.size());
    EXPECT_EQ(std::vector<uint64_t>(backend().sleeps.begin(), backend().sleeps.begin() + 8), expected);
}

// With 9 ms of work, the first frame ends at 1009 and sleeps 8 to reach 1017, the next ends at
// 1026 and sleeps 8 to 1034, and the third ends at 1043 and sleeps 7 to 1050. No tick is missed.
TEST_F(MainLoopTest, PacingSkipsASleepUnderTwoMillisecondsAndLongFramesSkipTicks) {
    state.workPerFrame = 9; // leaves 1 ms of the 10: not slept
    state.framesToRun = 4;
    play();
    ASSERT_GE(backend().sleeps.size(), 3u);
    EXPECT_EQ(std::vector<uint64_t>(backend().sleeps.begin(), backend().sleeps.begin() + 3),
              (std::vector<uint64_t>{8, 8, 7}));
    EXPECT_EQ(state.ticks, (std::vector<int>{60, 61, 62, 63}));

    LoopRecord slow;
    // Taken before restartPlatform and used after it, so the restart has to keep the same backend
    // object.
    slow.backend = &backend();
    slow.workPerFrame = 40;
    slow.framesToRun = 4;
    record = &slow;
    restartPlatform();
    backend().sleeps.clear();
    play();
    // Each frame starts at once where the last one ended, on whatever tick that is.
    for (size_t i = 1; i < slow.ticks.size(); ++i) {
        // Starting at 1000, the frames would begin at 1040, 1080 and 1120, which are ticks 62, 64
        // and 67. The ticks in between are dropped, not caught up.
        EXPECT_EQ(slow.starts[i], slow.starts[i - 1] + 40);
        EXPECT_EQ(slow.ticks[i], TickTimer::tickOf(slow.starts[i]));
        EXPECT_GT(slow.ticks[i] - slow.ticks[i - 1], 1);
    }
    EXPECT_TRUE(backend().sleeps.empty());
    // slow is about to go out of scope, so the global must not keep pointing to it.
    record = &state;
}

// Does nothing; its address is the marker that tells whether the earlier hook is back in place.
void errorBoxBeforeTheProgram(const char*, const char*) {}

// The program installs its own hooks for the run and afterwards restores what was there: the
// marker for showError and null for defaultLibrary.
TEST_F(MainLoopTest, TheProgramTakesItsResourceHooksAwayWhenItEnds) {
    resourceHooks.showError = errorBoxBeforeTheProgram;
    // Has to be noted during the run, because theApp and its library are only there then. Each
    // frame overwrites it, so the last one decides.
    bool hooksAnsweredTheApplication = false;
    state.onFrame = [&](int) {
        hooksAnsweredTheApplication = defaultResourceLibrary() == theApp->resourceLibrary &&
                                      resourceHooks.showError != errorBoxBeforeTheProgram;
    };
    play();
    EXPECT_TRUE(hooksAnsweredTheApplication);
    EXPECT_EQ(resourceHooks.showError, errorBoxBeforeTheProgram);
    EXPECT_EQ(resourceHooks.defaultLibrary, nullptr);

    // A library made afterwards belongs to its maker alone, even while another application exists:
    // that application must not take it into its list and delete it a second time.
    PokerApp later(nullptr);
    theApp = &later;
    auto* library = new ResourceLibrary("nothing here");
    EXPECT_EQ(later.libraries.count(), 0);
    // Unhooks the local application before the library and the application itself are destroyed.
    theApp = nullptr;
    delete library;
}

// The INI file chooses the first room. Of the two requests in frame 0 only 9008 is built, and
// asking for the current room in frame 1 builds it once more. The third deletion is that of the
// last room, at the end of the program.
TEST_F(MainLoopTest, RoomSwitchesHappenAtTheStartOfTheNextFrameAndOnlyTheLastCounts) {
    writeFile("POKER.INI", "[Settings]\nRoom=9026\n");
    state.framesToRun = 4;
    state.onFrame = [](int frame) {
        if (frame == 0) {
            theGame->setNextRoom(9022);
            theGame->setNextRoom(9008);
        }
        if (frame == 1)
            theGame->setNextRoom(theGame->currentRoomId()); // the same room is built anew
        // Checked after the requests, so frame 0 still reporting 9026 shows that the switch waits.
        EXPECT_EQ(theGame->currentRoomId(), frame == 0 ? 9026 : 9008);
    };
    play();
    EXPECT_EQ(state.roomsBuilt, (std::vector<int>{9026, 9008, 9008}));
    EXPECT_EQ(state.roomsDeleted, 3);
}

// Moves come in every second frame. The idle frame after each one would reveal a report repeated
// for a pointer that only rests outside: 700 and 650 appear twice each, not once more per frame.
TEST_F(MainLoopTest, APointerRestingOutsideThePlayAreaIsReportedOnce) {
    state.framesToRun = 6;
    state.onFrame = [](int frame) {
        if (frame == 0)
            record->backend->mouseMove(0, 100, 100); // inside: the device's move only
        if (frame == 2)
            record->backend->mouseMove(0, 700, 100); // outside: the device's move, then one of ours
        if (frame == 4)
            record->backend->mouseMove(0, 650, -5);
    };
    play();
    EXPECT_EQ(state.moveXs, (std::vector<int>{100, 700, 700, 650, 650}));
}

// Global, because the library is deleted inside the program and cannot be asked afterwards.
int strayLibrariesDeleted = 0;

class StrayLibrary : public ResourceLibrary {
public:
    StrayLibrary() : ResourceLibrary("stray") {}
    ~StrayLibrary() override { ++strayLibrariesDeleted; }
};

TEST_F(MainLoopTest, ALibraryLeftAliveIsDeletedWithTheApplication) {
    strayLibrariesDeleted = 0;
    state.framesToRun = 2;
    state.onFrame = [](int frame) {
        if (frame == 0) {
            auto* stray = new StrayLibrary;
            // A library made while the program runs is entered in the application's list by its
            // constructor, and that list is what gets it deleted at the end.
            EXPECT_TRUE(theApp->libraries.contains(stray));
        }
    };
    play();
    EXPECT_EQ(strayLibrariesDeleted, 1);
}

} // namespace

namespace {

// The whole title is cut to 63 characters, counting the two-byte sign as one: 15 come before the
// room's text, which leaves 48 of its own.
TEST_F(MainLoopTest, TheWindowShowsABlackPlayAreaUnderTheProductTitle) {
    state.framesToRun = 3;
    state.onFrame = [](int frame) {
        if (frame == 1)
            theGame->setTitle("Texas Hold'em with a name far longer than any title bar would want to show");
    };
    play();
    EXPECT_GT(backend().presentedFrames, 0);
    EXPECT_EQ(backend().frameWidth, 640);
    EXPECT_EQ(backend().frameHeight, 480);
    // Counts the zero pixels, which must make up the full 640 by 480 frame.
    EXPECT_EQ(std::count(backend().lastFrame.begin(), backend().lastFrame.end(), 0), 640 * 480);
    EXPECT_EQ(backend().title, "Yarlo\xC2\xAE Poker - Texas Hold'em with a name far longer than any ti");
    EXPECT_FALSE(backend().screenOpen); // closed with the window at the end
}

// The answer to the message box is supplied in advance, before the program runs and asks. The exit
// code is then 1 and the loop is not reached, so no room is built.
TEST_F(MainLoopTest, WithoutAScreenTheProgramSaysSoAndEnds) {
    backend().screenAvailable = false;
    platform::scriptMessageBoxAnswer(platform::MessageBoxAnswer::Ok);
    EXPECT_EQ(play(), 1);
    EXPECT_TRUE(state.roomsBuilt.empty());
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"Yarlo Poker cannot open its window."});
}

} // namespace
