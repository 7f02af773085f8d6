// The credits and the closing screen in the real program on the generated archive, saved as
// pictures for review: the credits rising, their last page during the pause, the closing picture.

#include "support/EngineTest.h"

#include "casino/PokerGame.h"
#include "casino/RoomCreditsScript.h"
#include "engine/PictureView.h"
#include "engine/RoomBase.h"
#include "tableroom/TableMenus.h"

#include "platform/Menu.h"

#include <filesystem>
#include <string>

namespace {

class ShellRoomPicturesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::filesystem::copy_file(YARLO_POKER_ARCHIVE, path("poker.prf"));
        registerTableMenus();
        platform::setClassMenu(MENU_TABLE);
    }
    void jumpAt(uint64_t at, int y) {
        backend().scheduleCall(at, [y] {
            if (auto* script = dynamic_cast<RoomCreditsScript*>(currentGameRoom()->script))
                script->y = y;
        });
    }
    void saveAt(uint64_t at, const std::string& name) {
        backend().scheduleCall(at, [this, name] {
            const std::string file = std::string(YARLO_TEST_OUTPUT) + "/" + name + ".png";
            EXPECT_TRUE(backend().saveFramePng(file)) << file;
        });
    }
};

TEST_F(ShellRoomPicturesTest, TheCreditsRisingAndTheirLastPage) {
    writeFile("POKER.INI", "[Settings]\nRoom=9026\n");
    const uint64_t start = backend().now;
    saveAt(start + 6000, "credits-rising");
    // Straight on to the middle, then to the step before the pause.
    jumpAt(start + 6100, -1000);
    saveAt(start + 6500, "credits-middle");
    jumpAt(start + 6600, RoomCreditsScript::PAUSE_Y + RoomCreditsScript::STEP);
    saveAt(start + 7500, "credits-last-page");
    int pausedAt = 0;
    backend().scheduleCall(start + 20000, [&] {
        if (auto* script = dynamic_cast<RoomCreditsScript*>(currentGameRoom()->script))
            pausedAt = script->scrolling ? script->scrolling->y() : 0;
    });
    int room = 0;
    backend().character(start + 21000, 27);
    backend().scheduleCall(start + 21500, [&] { room = theGame->currentRoomId(); });
    backend().closeWindow(start + 22000);
    platform::scriptMessageBoxAnswer(platform::MessageBoxAnswer::Yes);
    backend().character(start + 22500, 27);
    EXPECT_EQ(WinMain("", PokerGame::create), 0);
    EXPECT_EQ(pausedAt, RoomCreditsScript::PAUSE_Y + RoomCreditsScript::STEP) << "still in its pause";
    EXPECT_EQ(room, ROOM_POKER);
}

TEST_F(ShellRoomPicturesTest, TheClosingPicture) {
    writeFile("POKER.INI", "[Settings]\nRoom=9004\n");
    const uint64_t start = backend().now;
    saveAt(start + 1000, "closing");
    EXPECT_EQ(WinMain("", PokerGame::create), 0);
    EXPECT_GE(backend().now, start + 10000);
}

} // namespace
