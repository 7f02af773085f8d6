#pragma once

// The screen fixture with button pictures: the three standard panel buttons, the ATM's Enter key
// and a plain button, each four cels of one colour (30 normal, 31 pressed, 32 disabled, 33 hover),
// and a panel background of 300 x 120.

#include "support/RoomInput.h"
#include "support/ScreenFixture.h"

#include "engine/Button.h"
#include "engine/InputEvent.h"
#include "engine/Plane.h"

#include <string>
#include <vector>

namespace panels {

using namespace screen;

constexpr int PLAIN_BUTTON = 200;
constexpr int WIDE_PANEL = 5200; // 300 x 120 of colour 2
constexpr int BUTTON_WIDTH = 73;
constexpr int BUTTON_HEIGHT = 24;
// The colour of each visual state's cel.
constexpr int STATE_COLOUR = 30;

inline std::vector<uint8_t> fourCels(int width, int height) {
    std::vector<assets::TextureCelImage> cels;
    for (int state = 0; state < 4; ++state)
        cels.push_back({assets::Image8(width, height, uint8_t(STATE_COLOUR + state)), {}});
    return assets::encodeTexture({cels}, distinctColours());
}

inline std::vector<uint8_t> buttonArchive() {
    assets::ArchiveWriter writer;
    for (int number : {8301, 8303, 8305, 2722, PLAIN_BUTTON})
        writer.add("TEX ", number, fourCels(BUTTON_WIDTH, BUTTON_HEIGHT));
    writer.add("TEX ", WIDE_PANEL, solid(300, 120, 2));
    return writer.bytes();
}

// A button that logs its actions with the frame tick.
class LoggingButton : public Button {
public:
    explicit LoggingButton(std::vector<std::string>& log) : Button(0, 0), log(log) {}
    void primaryAction(int) override { log.push_back("primary@" + std::to_string(theGame->frameTime())); }
    void secondaryAction() override { log.push_back("secondary@" + std::to_string(theGame->frameTime())); }
    std::vector<std::string>& log;
};

class PanelTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        delete hooks.library;
        hooks.library = memory.library({archive(), buttonArchive()});
    }

    class Room : public RoomBase {
    public:
        Room() { setBackground(BACKGROUND); }
    };

    Room* room = nullptr;

    void openRoom() {
        open();
        room = enter(new Room);
    }

    // A mouse or key event offered to the room as a window procedure would: answers whether it was taken.
    int send(int type, int x, int y, int modifiers, Plane* target = nullptr) {
        return sendMouse(*room, target, type, x, y, modifiers);
    }
    int typeKey(int key, Plane* target = nullptr) { return sendKey(*room, target, key); }
    // Frames from the current tick up to the given one.
    void runTo(int tick) {
        for (int t = theGame->frameTime() + 1; t <= tick; ++t) {
            at(t);
            room->update();
        }
    }
};

} // namespace panels
