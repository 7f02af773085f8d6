// The real program starting with the generated movie: it plays at its frame rate with its sound,
// a key or a click on the picture skips it, and without a movie it can play the table follows at
// once. Pictures of its first, middle and last frames are saved for review.

#include "support/EngineTest.h"
#include "support/ResourceFixtures.h"

#include "casino/PokerGame.h"
#include "casino/RoomMovie.h"
#include "engine/Application.h"
#include "engine/RoomBase.h"
#include "engine/WaveSound.h"
#include "platform/Menu.h"
#include "platform/Movie.h"
#include "platform/Screen.h"
#include "platform/Window.h"
#include "tableroom/TableMenus.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

using platform::MessageBoxAnswer;

// Each test puts its observations and its input on the backend's clock first and then calls
// WinMain, which returns only when the scripted quit has ended the program. The scheduled calls
// can therefore write to the test's locals by reference.
class MovieRoomTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::filesystem::copy_file(YARLO_POKER_ARCHIVE, path("poker.prf"));
        withMenus();
    }
    // The main window comes with the table's menu bar, as in the program.
    static void withMenus() {
        registerTableMenus();
        platform::setClassMenu(MENU_TABLE);
    }
    // Prepares another WinMain within one test. The menus are set up again after the platform
    // restart, and rooms is emptied so that an earlier run can't answer for this one. Files in the
    // test folder stay.
    void restart() {
        restartPlatform();
        withMenus();
        rooms.clear();
    }
    // copy_file throws if poker.avi is already there, so a test calls this once, before its loop.
    void provideMovie() const { std::filesystem::copy_file(YARLO_MOVIE_FILE, path("poker.avi")); }

    // Closes the window at the time, answers Yes and cuts the exit room short.
    void quitAt(uint64_t at) {
        // Must be called before WinMain. The answer has no time of its own and waits for the
        // question; 27 is Escape.
        backend().closeWindow(at);
        platform::scriptMessageBoxAnswer(MessageBoxAnswer::Yes);
        backend().character(at + 500, 27);
    }
    // The room on screen at each time, once the program has run.
    void watchRooms(std::initializer_list<uint64_t> times) {
        // The time is copied into each call because the loop variable is gone when the call runs.
        // A time the program never reaches leaves no entry, and rooms[at] then reads as 0.
        for (uint64_t at : times)
            backend().scheduleCall(at, [this, at] { rooms[at] = theGame->currentRoomId(); });
    }
    // The movie's picture on the screen, in frame pixels.
    void clickOnMovie(uint64_t at) {
        // The click's position counts the menu bar too, so its height is added to land on 320, 240
        // of the picture.
        backend().click(at, 320, 240 + platform::menuBarHeight(), platform::BUTTON_LEFT);
    }

    // The movie's sound reached the voice.
    bool moviePlayed() {
        // The movie's sound is told by its length alone: it lasts about 14000 ms, so anything
        // above 13000 ms counts as it.
        for (const platform::headless::SoundEvent* play : backend().sound.plays())
            if (play->passMilliseconds() > 13000)
                return true;
        return false;
    }

    // Keyed by the absolute backend time, so lookups need the same start value as the watchRooms
    // call.
    std::map<uint64_t, int> rooms;
};

TEST_F(MovieRoomTest, TheMoviePlaysToItsEndWithItsSoundThenTheTableFollows) {
    provideMovie();
    const uint64_t start = backend().now;
    // Every default is the opposite of what is expected, or out of range, so the test fails if the
    // scheduled call never runs.
    struct Seen {
        int position = -1;
        bool visible = false;
        bool soundPlayer = true;
        bool palette = true;
        bool menuGreyed = false;
    } seen;
    backend().scheduleCall(start + 5000, [&] {
        // 5000 ms at 15 frames a second is frame 75, which is compared below with a tolerance of
        // two frames.
        seen.position = platform::moviePosition();
        seen.visible = platform::movieWindow() && platform::movieWindow()->isVisible();
        seen.soundPlayer = theApp->soundPlayer != nullptr;
        seen.palette = theApp->palette != nullptr;
        seen.menuGreyed = !platform::isMenuPositionEnabled(0);
    });
    // The sound lasts 14000 ms, so the first time is still inside the movie and the second is past
    // its end.
    watchRooms({start + 13500, start + 15000});
    std::string restored;
    backend().scheduleCall(start + 15100, [&] {
        // One string for all four states, so that a failure shows which of them did not come back.
        restored = std::string(theApp->soundPlayer ? "sound player" : "-") +
                   (theApp->palette ? " palette" : " -") +
                   (platform::isMenuPositionEnabled(0) ? " menu" : " -") +
                   (platform::movieWindow() ? " -" : " window gone");
    });
    quitAt(start + 16000);
    EXPECT_EQ(WinMain("", PokerGame::create), 0);

    // 15 frames a second from the first frame, give or take the frame the loop is in.
    EXPECT_NEAR(seen.position, 75, 2);
    EXPECT_TRUE(seen.visible);
    EXPECT_FALSE(seen.soundPlayer) << "the movie has the voice";
    EXPECT_FALSE(seen.palette) << "the application's palette is held aside";
    EXPECT_TRUE(seen.menuGreyed);
    EXPECT_EQ(rooms[start + 13500], ROOM_MOVIE);
    EXPECT_EQ(rooms[start + 15000], ROOM_POKER);
    EXPECT_EQ(restored, "sound player palette menu window gone");

    const std::vector<const platform::headless::SoundEvent*> plays = backend().sound.plays();
    ASSERT_FALSE(plays.empty());
    EXPECT_LT(plays[0]->at, start + 100);
    EXPECT_EQ(plays[0]->format.rate, 22050);
    EXPECT_EQ(plays[0]->format.bitsPerSample, 16);
    EXPECT_NEAR(plays[0]->passMilliseconds(), 14000, 1);
}

TEST_F(MovieRoomTest, AKeyOrAClickOnThePictureSkipsTheMovie) {
    provideMovie();
    for (const bool click : {false, true}) {
        restart();
        const uint64_t start = backend().now;
        if (click)
            clickOnMovie(start + 2000);
        else
            backend().character(start + 2000, ' ');
        // 100 ms before the input the movie must still be on; 300 ms after it the table must be
        // there.
        watchRooms({start + 1900, start + 2300});
        quitAt(start + 3000);
        EXPECT_EQ(WinMain("", PokerGame::create), 0);
        const char* how = click ? "click" : "key";
        EXPECT_EQ(rooms[start + 1900], ROOM_MOVIE) << how;
        EXPECT_EQ(rooms[start + 2300], ROOM_POKER) << how << ": within the next poll";
        EXPECT_EQ(backend().sound.sounding(), nullptr) << how;
    }
}

TEST_F(MovieRoomTest, TheRoomAfterTheMovieIsTheSettingReadWhenItEnds) {
    provideMovie();
    const struct {
        const char* room; // written while the movie plays; null: no such key
        int next;
    } cases[] = {{nullptr, ROOM_POKER}, {"9026", ROOM_CREDITS}, {"9002", ROOM_POKER}};
    for (const auto& c : cases) {
        restart();
        // Removes what the previous case or run left. With no setting at the start, "9026" can
        // lead to the credits only if the file is read after the call at 1000 ms has written it.
        std::filesystem::remove(path("POKER.INI"));
        const uint64_t start = backend().now;
        backend().scheduleCall(start + 1000, [&] {
            if (c.room)
                writeFile("POKER.INI", std::string("[Settings]\nRoom=") + c.room + "\n");
        });
        backend().character(start + 1500, 27);
        watchRooms({start + 2000});
        quitAt(start + 2500);
        EXPECT_EQ(WinMain("", PokerGame::create), 0);
        EXPECT_EQ(rooms[start + 2000], c.next) << (c.room ? c.room : "no setting");
    }
}

TEST_F(MovieRoomTest, WithoutAMovieItCanPlayTheTableFollowsAtOnce) {
    std::string whole;
    {
        std::ifstream in(YARLO_MOVIE_FILE, std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string wrongDepth = whole;
    // Skips the chunk's four-letter name and four-byte size, then 14 bytes of the bitmap header,
    // to reach the low byte of its bit count. This needs the first "strf" chunk to be the picture
    // stream's.
    wrongDepth[wrongDepth.find("strf") + 8 + 14] = 24;
    const struct {
        const char* name;
        std::string file; // empty: none
        bool device;
        const char* traced;
    } cases[] = {
        {"no movie", "", true, nullptr},
        {"a damaged movie", whole.substr(0, whole.size() / 3), true, "truncated"},
        {"a movie of 24-bit pictures", wrongDepth, true, "not 8-bit"},
        {"no movie device", whole, false, nullptr},
    };
    for (const auto& c : cases) {
        restart();
        backend().movieDevice = c.device;
        // The file of the case before would otherwise still be there for a case that writes none.
        std::filesystem::remove(path("poker.avi"));
        if (!c.file.empty())
            writeFile("poker.avi", c.file);
        // Made anew in each round, so a trace from one case can't satisfy the next.
        fixtures::TraceCapture traces;
        const uint64_t start = backend().now;
        watchRooms({start + 100});
        quitAt(start + 1000);
        EXPECT_EQ(WinMain("", PokerGame::create), 0) << c.name;
        EXPECT_EQ(rooms[start + 100], ROOM_POKER) << c.name;
        EXPECT_FALSE(moviePlayed()) << c.name;
        if (c.traced) {
            EXPECT_TRUE(traces.contains(c.traced)) << c.name;
        }
    }
}

TEST_F(MovieRoomTest, PicturesOfTheMovie) {
    provideMovie();
    const uint64_t start = backend().now;
    // At 15 frames a second these times fall near frames 13, 105 and 193.
    const struct {
        const char* name;
        uint64_t at;
    } shots[] = {{"first", 900}, {"middle", 7000}, {"last", 12900}};
    bool saved[3] = {};
    // i is copied because the calls run long after this loop has ended; the arrays outlive WinMain
    // and can be captured by reference.
    for (int i = 0; i < 3; ++i)
        backend().scheduleCall(start + shots[i].at, [&, i] {
            saved[i] =
                backend().saveFramePng(std::string(YARLO_TEST_OUTPUT) + "/movie-" + shots[i].name + ".png");
        });
    quitAt(start + 13500);
    EXPECT_EQ(WinMain("", PokerGame::create), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(saved[i]) << shots[i].name;
}

} // namespace
