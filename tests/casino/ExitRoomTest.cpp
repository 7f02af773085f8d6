// The exit room cut short by input that comes before its wait has begun.

#include "support/EngineTest.h"

#include "casino/PokerGame.h"

namespace {

class ExitRoomTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        provideArchive();
        writeFile("POKER.INI", "[Settings]\nRoom=9004\n");
    }
};

TEST_F(ExitRoomTest, AClickOrKeyOnTheFirstFrameStillEndsTheWait) {
    for (const bool click : {true, false}) {
        restartPlatform();
        const uint64_t start = backend().now;
        if (click)
            backend().click(start, 320, 240, platform::BUTTON_LEFT);
        else
            backend().character(start, 27);
        EXPECT_EQ(WinMain("", PokerGame::create), 0);
        EXPECT_LT(backend().now, start + 500) << (click ? "click" : "key");
    }
}

} // namespace
