#include "casino/PokerGame.h"

#include "assets/PngWriter.h"
#include "engine/Game.h"
#include "engine/PokerApp.h"
#include "engine/Startup.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

using platform::MessageBoxAnswer;

class TableBackgroundTest : public EngineTest {
protected:
    // Runs the program on the generated archive until the window is closed and the exit room is
    // cut short; answers the composed frame seen just before the close.
    std::vector<uint8_t> frameOfScheme(int scheme) {
        std::filesystem::copy_file(YARLO_POKER_ARCHIVE, path("poker.prf"),
                                   std::filesystem::copy_options::overwrite_existing);
        writeFile("POKER.INI", "[Settings]\nRoom=9008\nColorScheme=" + std::to_string(scheme) + "\n");
        const uint64_t start = backend().now;
        // The player asked for at the start is chosen first, so that the felt shows whole.
        backend().character(start + 500, 13);
        backend().closeWindow(start + 1000);
        platform::RawEvent escape;
        escape.kind = platform::RawEventKind::Character;
        escape.code = 27;
        backend().scheduleInput(start + 1500, escape);
        platform::scriptMessageBoxAnswer(MessageBoxAnswer::Yes);
        // The frame the table room showed is the one presented before the quit question.
        std::vector<uint8_t> tableFrame;
        backend().onPresent = [&] {
            if (theGame && theGame->currentRoomId() == ROOM_POKER)
                tableFrame = rgbOfLastFrame();
        };
        EXPECT_EQ(WinMain("", PokerGame::create), 0);
        backend().onPresent = nullptr;
        return tableFrame;
    }

    std::vector<uint8_t> rgbOfLastFrame() {
        std::vector<uint8_t> rgb;
        for (uint8_t index : backend().lastFrame) {
            const platform::Color& c = backend().lastPalette[index];
            rgb.insert(rgb.end(), {c.red, c.green, c.blue});
        }
        return rgb;
    }
};

// The table room shows the background of its colour scheme in that background's own colours.
TEST_F(TableBackgroundTest, TheTableShowsItsFeltInItsOwnColours) {
    struct Case {
        int scheme;
        const char* name;
    };
    for (const Case& c : {Case{0, "green-felt"}, Case{1, "red-felt"}}) {
        restartPlatform();
        const std::vector<uint8_t> rgb = frameOfScheme(c.scheme);
        ASSERT_EQ(rgb.size(), size_t(640) * 480 * 3) << c.name;
        assets::writePng(std::string(YARLO_TEST_OUTPUT) + "/table-" + c.name + ".png", 640, 480, rgb);

        // The felt between the seats and the panels in the middle: clearly green on scheme 0, clearly
        // red on scheme 1.
        const size_t centre = (size_t(300) * 640 + 200) * 3;
        const int red = rgb[centre], green = rgb[centre + 1], blue = rgb[centre + 2];
        if (c.scheme == 0) {
            EXPECT_GT(green, red + 40) << c.name;
            EXPECT_GT(green, blue + 20) << c.name;
        } else {
            EXPECT_GT(red, green + 40) << c.name;
            EXPECT_GT(red, blue + 40) << c.name;
        }
    }
}

} // namespace
