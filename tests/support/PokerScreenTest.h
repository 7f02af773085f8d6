#pragma once

// The headless screen on the generated archive: a room on the green felt with the game's own
// cards, chips, table pictures and fonts. Frames can be saved as PNG files in the archive's colours.

#include "support/ScreenFixture.h"

#include "assets/Art.h"
#include "assets/PngWriter.h"
#include "engine/RoomBase.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace pokerscreen {

constexpr int GREEN_FELT = 3100;

class FeltRoom : public RoomBase {
public:
    FeltRoom() { setBackground(GREEN_FELT); }
};

class PokerScreenTest : public screen::ScreenTest {
protected:
    void SetUp() override {
        screen::ScreenTest::SetUp();
        std::ifstream file(YARLO_POKER_ARCHIVE, std::ios::binary);
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        ASSERT_FALSE(bytes.empty()) << YARLO_POKER_ARCHIVE;
        hooks.library->addArchive(memory.open(std::move(bytes)));
    }

    // The main window and the felt room, current.
    FeltRoom* openTable() {
        open();
        return enter(new FeltRoom);
    }

    // One frame at the tick: the room's scripts and every animated view.
    void frame(int tick) {
        at(tick);
        theGame->currentRoom->update();
    }

    // Paints what changed and writes the composed play area in the archive's colours.
    bool savePng(const std::string& name) {
        pump();
        const uint8_t* frame = platform::composedFrame();
        const assets::Palette256& palette = assets::masterPalette();
        std::vector<uint8_t> rgb;
        rgb.reserve(size_t(PLAY_WIDTH) * PLAY_HEIGHT * 3);
        for (int y = 0; y < PLAY_HEIGHT; ++y)
            for (int x = 0; x < PLAY_WIDTH; ++x) {
                const assets::Rgb& c =
                    palette[frame[size_t(y) * size_t(platform::screenWidth()) + size_t(x)]];
                rgb.insert(rgb.end(), {c.r, c.g, c.b});
            }
        return assets::writePng(std::string(YARLO_TEST_OUTPUT) + "/" + name, PLAY_WIDTH, PLAY_HEIGHT, rgb);
    }
};

} // namespace pokerscreen
