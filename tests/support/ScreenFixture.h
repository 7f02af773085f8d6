#pragma once

// A headless program without its main loop: the application's settings, a main window on the
// headless screen, a game object whose frame tick the test sets, and a default library over an
// archive of small pictures built here. Rooms are made current by hand.

#include "support/EngineTest.h"

#include "assets/ArchiveWriter.h"
#include "assets/ResourceEncoders.h"
#include "engine/DibBitmap.h"
#include "engine/Game.h"
#include "engine/MainWindow.h"
#include "engine/RoomBase.h"
#include "engine/Script.h"
#include "support/ResourceFixtures.h"

#include "platform/MessageQueue.h"
#include "platform/Screen.h"
#include "platform/Window.h"

#include <string>
#include <vector>

namespace screen {

// Pictures of the archive.
constexpr int BACKGROUND = 5000;       // 640 x 480 of colour 1, with its palette
constexpr int PANEL_BACKGROUND = 5100; // 200 x 100 of colour 2
constexpr int RED = 100;               // 20 x 20 of colour 10
constexpr int GREEN = 101;             // 20 x 20 of colour 11
constexpr int BLUE = 102;              // 20 x 20 of colour 12
constexpr int THREE_CELS = 103;        // 10 x 10, cels of colours 20, 21, 22
constexpr int PLACED = 104;            // a layout record: picture RED at (300, 200)

inline assets::Palette256 distinctColours() {
    assets::Palette256 palette{};
    for (int i = 0; i < 256; ++i)
        palette[size_t(i)] = assets::Rgb{uint8_t(i), uint8_t(255 - i), uint8_t(i / 2)};
    return palette;
}

inline std::vector<uint8_t> solid(int width, int height, uint8_t colour) {
    return assets::encodeTexture(assets::Image8(width, height, colour), distinctColours());
}

inline std::vector<uint8_t> archive() {
    assets::ArchiveWriter writer;
    writer.add("TEX ", BACKGROUND, solid(640, 480, 1));
    writer.add("PAL ", BACKGROUND, assets::encodePalette(distinctColours()));
    writer.add("TEX ", PANEL_BACKGROUND, solid(200, 100, 2));
    writer.add("TEX ", RED, solid(20, 20, 10));
    writer.add("TEX ", GREEN, solid(20, 20, 11));
    writer.add("TEX ", BLUE, solid(20, 20, 12));
    std::vector<assets::TextureCelImage> cels;
    for (uint8_t colour : {20, 21, 22})
        cels.push_back({assets::Image8(10, 10, colour), {}});
    writer.add("TEX ", THREE_CELS, assets::encodeTexture({cels}, distinctColours()));
    const int16_t record[5] = {300, 200, 20, 20, RED};
    writer.add("CW  ", PLACED,
               std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(record),
                                    reinterpret_cast<const uint8_t*>(record) + sizeof record));
    return writer.bytes();
}

// A script that counts its steps, one a frame.
class Counter : public Script {
public:
    explicit Counter(int& runs) : runs(runs) {}
    void run(int newState) override {
        Script::run(newState);
        ++runs;
        waitTicks(1);
    }
    int& runs;
};

// A game object that builds no rooms: the test makes them current.
class StillGame : public Game {
public:
    void changeRoom(int number) override { Game::changeRoom(number); }
};

class ScreenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        hooks.library = memory.library({archive()});
        app = new PokerApp(nullptr);
        theApp = app;
    }

    void TearDown() override {
        if (theGame) {
            Game* game = theGame;
            delete game;
            theGame = nullptr;
        }
        delete app->mainWindow;
        app->mainWindow = nullptr;
        theApp = nullptr;
        delete app;
        delete hooks.library;
        EngineTest::TearDown();
    }

    // The main window and the game object; settings written before take effect.
    MainWindow& open() {
        app->mainWindow = new MainWindow;
        app->mainWindow->create();
        theGame = new StillGame;
        at(100);
        return *app->mainWindow;
    }

    void at(int tick) { theGame->frameTick = tick; }

    // The room becomes current and builds its background plane.
    template <typename R> R* enter(R* room) {
        theGame->currentRoom = room;
        room->init();
        return room;
    }

    // Takes and dispatches every waiting message, paints included.
    void pump() {
        platform::Message message;
        int guard = 0;
        while (platform::takeMessage(message) && ++guard < 1000)
            platform::dispatchMessage(message);
    }

    // The composed screen's index at (x, y).
    int screenAt(int x, int y) const {
        return platform::composedFrame()[size_t(y) * size_t(platform::screenWidth()) + size_t(x)];
    }

    // The main window's back buffer at (x, y) of the play area (rows are stored from the bottom).
    static int bufferAt(const MainWindow& window, int x, int y) {
        const DibBitmap& b = *window.backBuffer;
        return b.pixels[size_t(b.height() - 1 - y) * b.stride + size_t(x)];
    }

    fixtures::MemoryArchives memory;
    fixtures::TestApplication hooks;
    PokerApp* app = nullptr;
};

} // namespace screen
