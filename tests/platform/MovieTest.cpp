// The movie device on the headless clock: where its window goes, which frame it shows when, what
// the voice hears, and what a file it cannot play leaves behind.

#include "support/HeadlessTest.h"

#include "assets/AviWriter.h"
#include "platform/MessageQueue.h"
#include "platform/Movie.h"
#include "platform/Screen.h"
#include "platform/Window.h"

#include <memory>
#include <vector>

namespace {

using platform::headless::SoundEvent;

void ignore(platform::Window&, const platform::Message&) {}

// 30 frames at 15 a second, each frame filled with its own number, over a 22 kHz 16-bit sound.
std::string movieFile(int frames = 30) {
    // The picture is small and the rate even, so expected values are easy to work out: 30 frames
    // at 15 a second last 2 seconds.
    assets::AviContent movie;
    movie.width = 64;
    movie.height = 48;
    movie.rate = 15;
    for (int i = 0; i < 256; ++i)
        movie.palette[size_t(i)] = {uint8_t(i), 0, uint8_t(255 - i)};
    // Frame f is filled with f + 1, so any single pixel tells which frame is shown, and the first
    // frame differs from a surface of zeros.
    for (int f = 0; f < frames; ++f)
        movie.frames.push_back(assets::Image8(64, 48, uint8_t(f + 1)));
    movie.soundRate = 22050;
    movie.soundBits = 16;
    // Two bytes a sample for as long as the pictures last: 22050 * 2 * 30 / 15 = 88200 bytes, or 2
    // seconds. Multiplying before dividing keeps the whole-number division from dropping part of a
    // second for other frame counts.
    movie.sound.assign(size_t(22050 * 2 * frames / 15), 0x10);
    const std::vector<uint8_t> bytes = assets::writeAvi(movie);
    // The string only serves as a byte container for writeFile. Building it from a range keeps the
    // zero bytes inside.
    return std::string(bytes.begin(), bytes.end());
}

// Opens a screen with a visible main window to act as the movie's parent. Tests write their own
// file and open it themselves.
class MovieTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        ASSERT_TRUE(platform::openScreen(640, 480, "test"));
        main = std::make_unique<platform::Window>(ignore, nullptr, true);
        main->setBounds({0, 0, 640, 480});
        main->setSurface(pixels.data(), 640, 480, 640);
        main->show();
    }
    void TearDown() override {
        // The movie was opened with main as its parent, so it is closed before main goes. This
        // also runs after tests that closed the movie themselves or never opened one.
        platform::closeMovie();
        main.reset();
        HeadlessTest::TearDown();
    }
    // What the game's loop does each frame: read the device (and so the movie), take a message.
    void frameAt(uint64_t ms) {
        // The clock is set outright, not advanced step by step, so a test can jump over many
        // frames. The queue is then emptied, with each message handed to its window.
        backend().now = ms;
        platform::Message message;
        while (platform::takeMessage(message))
            platform::dispatchMessage(message);
    }
    // Needs an open movie, since movieWindow() is null otherwise. The value is the number of the
    // visible frame plus one.
    uint8_t shown() const { return platform::movieWindow()->surface()[0]; }

    std::vector<uint8_t> pixels = std::vector<uint8_t>(640 * 480, 0);
    std::unique_ptr<platform::Window> main;
};

TEST_F(MovieTest, TheMovieOpensCentredAndHiddenAtItsOwnSize) {
    writeFile("poker.avi", movieFile());
    std::string error;
    // The name is given in capitals although the file is written in lower case, so opening has to
    // ignore case.
    ASSERT_TRUE(platform::openMovie("POKER.AVI", *main, error)) << error;
    platform::Window* window = platform::movieWindow();
    ASSERT_NE(window, nullptr);
    const platform::Rect& at = window->bounds();
    // Centred in 640 x 480: (640 - 64) / 2 = 288 and (480 - 48) / 2 = 216.
    EXPECT_EQ(at.left, 288);
    EXPECT_EQ(at.top, 216);
    EXPECT_EQ(at.width(), 64);
    EXPECT_EQ(at.height(), 48);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(platform::movieWidth(), 64);
    EXPECT_EQ(platform::movieHeight(), 48);
    EXPECT_EQ(platform::movieLength(), 30);
    EXPECT_EQ(platform::movieMode(), platform::MOVIE_MODE_STOPPED) << "opened, not yet played";
    EXPECT_EQ(shown(), 1) << "the first frame waits in the window";
}

TEST_F(MovieTest, PlayingShowsTheFrameTheClockHasReachedAndEndsStopped) {
    writeFile("poker.avi", movieFile());
    std::string error;
    ASSERT_TRUE(platform::openMovie("poker.avi", *main, error)) << error;
    // Steps are counted from here, as the clock need not stand at zero when play begins.
    const uint64_t start = backend().now;
    ASSERT_TRUE(platform::playMovie());
    // Entry 7 of the test palette has red 7 and blue 255 - 7 = 248.
    EXPECT_EQ(platform::palette()[7].red, 7) << "the movie's palette is on the screen";
    EXPECT_EQ(platform::palette()[7].blue, 248);
    // The frame is the elapsed time times 15 / 1000, rounded down. 66 ms gives 0.99 and so frame
    // 0, 67 ms gives 1.005 and so frame 1, and 1999 ms gives 29. At 2000 ms the position reaches
    // the length, 30, and the mode changes to stopped.
    const struct {
        uint64_t after;
        int frame;
        int mode;
    } steps[] = {
        {0, 0, platform::MOVIE_MODE_PLAYING},     {66, 0, platform::MOVIE_MODE_PLAYING},
        {67, 1, platform::MOVIE_MODE_PLAYING},    {1000, 15, platform::MOVIE_MODE_PLAYING},
        {1999, 29, platform::MOVIE_MODE_PLAYING}, {2000, 30, platform::MOVIE_MODE_STOPPED},
        {9000, 30, platform::MOVIE_MODE_STOPPED},
    };
    for (const auto& step : steps) {
        frameAt(start + step.after);
        EXPECT_EQ(platform::moviePosition(), step.frame) << step.after << " ms";
        EXPECT_EQ(platform::movieMode(), step.mode) << step.after << " ms";
        // Position 30 lies past the last picture, so the window goes on showing frame 29, whose
        // pixels are 30.
        EXPECT_EQ(shown(), std::min(step.frame, 29) + 1) << step.after << " ms";
    }
}

TEST_F(MovieTest, TheMovieStaysCentredWhenItsParentChangesSize) {
    writeFile("poker.avi", movieFile());
    std::string error;
    ASSERT_TRUE(platform::openMovie("poker.avi", *main, error)) << error;
    ASSERT_TRUE(platform::playMovie());
    // The new centre is (960 - 64) / 2 = 448 and (540 - 48) / 2 = 246. The movie moves but is not
    // scaled, so its width stays 64.
    main->setBounds({0, 0, 960, 540}); // full screen on a 1920 x 1080 display
    frameAt(backend().now + 10);
    EXPECT_EQ(platform::movieWindow()->bounds().left, 448);
    EXPECT_EQ(platform::movieWindow()->bounds().top, 246);
    EXPECT_EQ(platform::movieWindow()->bounds().width(), 64);
}

TEST_F(MovieTest, TheSoundPlaysOnceAtItsRateFromTheStartAndStopsWithTheMovie) {
    writeFile("poker.avi", movieFile());
    std::string error;
    ASSERT_TRUE(platform::openMovie("poker.avi", *main, error)) << error;
    ASSERT_TRUE(platform::playMovie());
    const std::vector<const SoundEvent*> plays = backend().sound.plays();
    ASSERT_EQ(plays.size(), 1u);
    // The clock has not moved since playMovie, so an equal time means that the sound started
    // together with the pictures.
    EXPECT_EQ(plays[0]->at, backend().now);
    EXPECT_EQ(plays[0]->format.rate, 22050);
    EXPECT_EQ(plays[0]->format.bitsPerSample, 16);
    EXPECT_EQ(plays[0]->format.channels, 1);
    // Zero loops stands for a single pass.
    EXPECT_EQ(plays[0]->loops, 0);
    EXPECT_NEAR(plays[0]->passMilliseconds(), 2000.0, 1.0) << "as long as the pictures";
    platform::closeMovie();
    // Closing in the middle of play has to silence the voice as well as remove the window.
    EXPECT_EQ(backend().sound.sounding(), nullptr);
    EXPECT_EQ(platform::movieWindow(), nullptr);
    EXPECT_EQ(platform::movieMode(), platform::MOVIE_MODE_NOT_READY);
}

TEST_F(MovieTest, AFileItCannotPlayLeavesNoWindowAndSaysWhy) {
    // Half of this valid file serves as the cut-short case.
    std::string whole = movieFile();
    const struct {
        const char* name;
        std::string contents;
        const char* says;
    } cases[] = {
        {"missing", "", "cannot open"},
        {"cut short", whole.substr(0, whole.size() / 2), "truncated"},
        {"not a movie", "RIFF\x04\0\0\0WAVE", "not an AVI"},
    };
    for (const auto& c : cases) {
        // Clears away the previous case's file, so that no case opens an old one. Empty contents
        // mean that no file is written at all.
        std::filesystem::remove(path("poker.avi"));
        if (!c.contents.empty())
            writeFile("poker.avi", c.contents);
        std::string error;
        EXPECT_FALSE(platform::openMovie("poker.avi", *main, error)) << c.name;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(platform::movieWindow(), nullptr) << c.name;
        // Only main may remain; a window created before the failure was noticed would make this 2.
        EXPECT_EQ(platform::windows().size(), 1u) << c.name;
        EXPECT_FALSE(platform::playMovie()) << c.name;
    }
}

TEST_F(MovieTest, ABackEndWithoutTheDeviceSaysSo) {
    EXPECT_TRUE(platform::movieDeviceAvailable());
    // Availability is read from the back end at each call, so the change shows at once.
    backend().movieDevice = false;
    EXPECT_FALSE(platform::movieDeviceAvailable());
}

} // namespace
