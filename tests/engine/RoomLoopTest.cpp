#include "support/ScreenFixture.h"

#include "engine/Plane.h"
#include "engine/Script.h"
#include "engine/View.h"

#include <gtest/gtest.h>

namespace {

using namespace screen;

// The program's own loop, archives, window and teardown: rooms with views, scripts and modal
// panels, switched by number and left at the end with a panel up.
struct LoopRecord {
    std::vector<int> built;
    std::vector<int> viewXs;
    std::vector<int> screenUnderView;
    int framesInSecondRoom = 0;
};
LoopRecord* seen = nullptr;

// Moves its view 40 pixels right each second; after three moves it asks for the second room.
class Walk : public Script {
public:
    void run(int newState) override {
        Script::run(newState);
        auto* view = static_cast<View*>(client);
        if (newState > 0) {
            view->moveTo(view->x() + 40, view->y());
            seen->viewXs.push_back(view->x());
        }
        if (newState == 3) {
            theGame->setNextRoom(2);
            return;
        }
        waitSeconds(1);
    }
};

// Counts the frames of the second room's panel and ends the program after a few.
class Ending : public Script {
public:
    void run(int newState) override {
        Script::run(newState);
        // What the first repaint showed of the view placed under the panel.
        seen->screenUnderView.push_back(platform::composedFrame()[size_t(50) * 640 + 500]);
        if (++seen->framesInSecondRoom == 5)
            theGame->requestQuit(1);
        waitTicks(1);
    }
};

class Room : public RoomBase {
public:
    explicit Room(int number) : number(number) { setBackground(BACKGROUND); }
    void init() override {
        RoomBase::init();
        auto* view = new View;
        view->setPicture(number == 1 ? RED : GREEN);
        view->moveTo(number == 1 ? 100 : 500, 50);
        view->init();
        view->show();
        auto* modal = new Plane(nullptr, 1);
        modal->setBackground(PANEL_BACKGROUND);
        modal->moveTo(200, 300, 1);
        modal->show();
        auto* panelView = new View;
        panelView->plane = modal;
        panelView->setPicture(BLUE);
        panelView->init();
        panelView->show();
        // In the first room the panel goes at once; in the second it stays up to the end.
        if (number == 1) {
            delete modal;
            view->setScript(new Walk);
        } else {
            panelView->setScript(new Ending);
        }
    }
    int number;
};

class Game2 : public Game {
public:
    Game2() { nextRoomId = 1; }
    void changeRoom(int number) override {
        Game::changeRoom(number);
        seen->built.push_back(number);
        currentRoom = new Room(number);
        currentRoom->init();
    }
};

class RoomLoopTest : public EngineTest {};

TEST_F(RoomLoopTest, RoomsDrawChangeAndEndInTheProgramsOwnLoop) {
    ASSERT_TRUE(assets::writeFileAtomically(path("poker.prf"), archive()));
    LoopRecord record;
    seen = &record;
    EXPECT_EQ(WinMain("", [] { return static_cast<Game*>(new Game2); }), 0);
    seen = nullptr;

    EXPECT_EQ(record.built, (std::vector<int>{1, 2}));
    EXPECT_EQ(record.viewXs, (std::vector<int>{140, 180, 220}));
    ASSERT_FALSE(record.screenUnderView.empty());
    EXPECT_EQ(record.screenUnderView.back(), 11) << "the second room's view was painted";
    EXPECT_EQ(record.framesInSecondRoom, 5);
    EXPECT_EQ(pendingObjects.count(), 0);
}

} // namespace
