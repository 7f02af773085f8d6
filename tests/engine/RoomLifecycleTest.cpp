/*
 * Runs rooms frame by frame and checks that views, scripts and panels can be deleted in the middle
 * of a frame or an event, and that a room change or the program's end leaves none behind. at sets
 * the tick, and room->update or a view's doit then runs one frame at it. Actor carries a step that
 * its ActorScript calls each time it runs, and tests use it to delete things during the walk.
 * Further tests cover cyclers, movers and the placing of the play area in full screen and in a
 * window.
 */
#include "support/ScreenFixture.h"

#include "engine/Cycler.h"
#include "engine/InputEvent.h"
#include "engine/MovableView.h"
#include "engine/Plane.h"
#include "engine/Script.h"
#include "engine/ViewMover.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace screen;

// Shared by Actor and Room: constructors raise it, destructors lower it, and a leaked object
// leaves it above zero.
int liveProbes = 0;

// A view whose script runs a step every frame.
class Actor : public MovableView {
public:
    explicit Actor(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {
        ++liveProbes;
    }
    ~Actor() override { --liveProbes; }
    std::vector<std::string>& log;
    std::string name;
    std::function<void(Actor&)> step;
};

class ActorScript : public Script {
public:
    void run(int newState) override {
        Script::run(newState);
        auto* actor = static_cast<Actor*>(client);
        actor->log.push_back(actor->name);
        // Must come before the step, after which this script may no longer exist.
        waitTicks(1);
        if (actor->step) {
            // The step may delete the actor and with it this script.
            const std::function<void(Actor&)> act = actor->step;
            // Calls a copy, because deleting the actor destroys actor->step and what it captured
            // while the call is still running. Nothing after this may touch the actor or the
            // script.
            act(*actor);
        }
    }
};

class Room : public RoomBase {
public:
    Room() {
        setBackground(BACKGROUND);
        ++liveProbes;
    }
    ~Room() override { --liveProbes; }
};

class RoomLifecycleTest : public ScreenTest {
protected:
    void TearDown() override {
        // The base goes first: it deletes the game object and with it the last room, and only then
        // can the counts be zero.
        ScreenTest::TearDown();
        EXPECT_EQ(liveProbes, 0);
        EXPECT_EQ(pendingObjects.count(), 0);
    }
    // With no plane given, the actor lands on the room's own plane. It is not shown; a test that
    // needs it visible calls show.
    Actor* actor(const std::string& name, Plane* on = nullptr) {
        auto* a = new Actor(log, name);
        a->plane = on;
        a->setPicture(RED);
        a->init();
        a->setScript(new ActorScript);
        return a;
    }
    Plane* panel(int modal) {
        auto* p = new Plane(nullptr, modal);
        p->setBackground(PANEL_BACKGROUND);
        return p;
    }
    std::vector<std::string> log;
};

TEST_F(RoomLifecycleTest, ViewsThatDeleteThemselvesOrOthersWhileAnimatedSkipNobody) {
    open();
    Room* room = enter(new Room);
    Actor* c = actor("c");
    Actor* b = actor("b");
    Actor* a = actor("a"); // animated from the head: a, b, c
    a->step = [&b](Actor&) {
        delete b;
        // a's step runs again at tick 101, and deleting a null pointer then does nothing.
        b = nullptr;
    };
    c->step = [](Actor& self) { delete &self; };
    room->update();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
    // Each script waits one tick after a run, so the clock has to move before a can log again.
    at(101);
    room->update();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "a"}));
    EXPECT_EQ(room->plane->animated.count(), 1);
}

TEST_F(RoomLifecycleTest, APanelDeletedByOneOfItsViewsEndsTheWalkOverItsViews) {
    open();
    Room* room = enter(new Room);
    int runs = 0;
    room->setScript(new Counter(runs));

    // While it is up, the modal panel alone runs; one of its views closes it from its script.
    Plane* modal = panel(1);
    actor("stays");
    actor("deleted with it", modal);
    Actor* closer = actor("closes", modal); // animated first
    closer->step = [modal](Actor&) { delete modal; };
    room->update();
    EXPECT_EQ(log, (std::vector<std::string>{"closes"}));
    EXPECT_EQ(room->modal(), nullptr);
    // The panel is gone before the frame ends, but the room's script does not start within that
    // same frame.
    EXPECT_EQ(runs, 0);
    at(101);
    room->update();
    EXPECT_EQ(runs, 1) << "the room's script runs again at the next frame";

    // A view that deletes its panel while it is offered an event, and takes nothing.
    Plane* side = panel(0);
    side->show();
    class Closer : public View {
    public:
        int handleEvent(InputEvent&) override {
            // Takes this view along with its panel, so no member may be used afterwards.
            delete plane;
            return 0;
        }
    };
    auto* first = new Closer;
    first->plane = side;
    first->init();
    actor("under", side);
    InputEvent key;
    key.type = EVENT_KEY;
    key.key = 'x';
    // A key aimed at the room's own plane is passed on to the panels as well, which is how it
    // reaches the view on side.
    key.target = room->plane;
    EXPECT_EQ(room->handleEvent(key), 0);
    EXPECT_EQ(room->children.count(), 0);
}

TEST_F(RoomLifecycleTest, ACyclerThatEndsWakesItsScriptAndIsGoneAndALoopCyclerWraps) {
    open();
    enter(new Room);
    Actor* view = actor("v");
    view->setPicture(THREE_CELS);
    Script* waiting = view->script;
    // Cleared so that the frame time found here later can only come from the ending cycler.
    waiting->wakeTick = 0;
    // A cycler with no step of its own ends at its first update.
    class Ending : public Cycler {
    public:
        using Cycler::Cycler;
        void update() override { end(); }
    };
    view->setCycler(new Ending(waiting));
    view->doit();
    EXPECT_EQ(view->cycler, nullptr);
    EXPECT_EQ(waiting->wakeTick, theGame->frameTime());

    view->setScript(nullptr);
    view->setCycler(new LoopCycler);
    std::vector<int> cels;
    for (int tick = 101; tick <= 116; ++tick) {
        at(tick);
        view->doit();
        cels.push_back(view->cel());
    }
    // Each cel lasts four ticks: 1 from tick 104, 2 from 108, back to 0 at 112 and 1 again at 116.
    EXPECT_EQ(cels, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 0, 0, 0, 0, 1}));
}

TEST_F(RoomLifecycleTest, AMoverGlidesInStepsOfAboutTwentyFivePixelsThenWakesItsScript) {
    open();
    enter(new Room);
    Actor* view = actor("v");
    view->show();
    Script* waiting = view->script;
    view->setScript(nullptr);
    // This script is attached to no view, so the test owns it and deletes it at the end.
    waiting = new Script;
    waiting->wakeTick = 0;
    auto* mover = new ViewMover(waiting);
    mover->setTarget(100, 0);
    view->setMover(mover);
    std::vector<int> xs;
    for (int tick = 104; tick <= 116; tick += 4) {
        at(tick);
        view->doit();
        xs.push_back(view->x());
    }
    // 100 pixels make four steps of 25, one every four ticks from 104 to 116, and the last lands
    // exactly on the target.
    EXPECT_EQ(xs, (std::vector<int>{25, 50, 75, 100}));
    EXPECT_EQ(waiting->wakeTick, 116);
    // A finished mover only turns inactive and can still be read, whereas the view drops a
    // finished cycler.
    EXPECT_EQ(mover->active, 0);

    auto* shortMove = new ViewMover;
    shortMove->setTarget(124, 0); // 24 pixels: one step straight there
    view->setMover(shortMove);
    at(120);
    view->doit();
    EXPECT_EQ(view->x(), 124);
    delete waiting;
}

TEST_F(RoomLifecycleTest, ARoomChangeWithAModalPanelUpDeletesEverythingOnceAndTheWaitingObjects) {
    MainWindow& window = open();
    Room* room = enter(new Room);
    actor("background view");
    Plane* side = panel(0);
    actor("side view", side);
    side->show();
    Plane* modal = panel(1);
    actor("modal view", modal);
    modal->show();
    ASSERT_EQ(room->modal(), modal);
    // Without init it belongs to no plane and waits in pendingObjects, so deleting the planes
    // alone would miss it.
    new Actor(log, "never placed");
    EXPECT_EQ(pendingObjects.count(), 1);
    pump();

    theGame->changeRoom(ROOM_POKER); // the base teardown: builds nothing
    EXPECT_EQ(theGame->currentRoom, nullptr);
    // Five were alive before the change: the room, the three placed actors and the one never
    // placed.
    EXPECT_EQ(liveProbes, 0);
    EXPECT_EQ(pendingObjects.count(), 0);
    EXPECT_EQ(window.plane, nullptr) << "the main window keeps no plane of a room that is gone";
    EXPECT_EQ(platform::windows().size(), 1u) << "the panels' windows are gone";
    pump(); // a paint now draws nothing of the old room
    EXPECT_EQ(screenAt(320, 240), 0);
}

TEST_F(RoomLifecycleTest, AtProgramEndAModalPanelGoesWithTheLastRoom) {
    open();
    enter(new Room);
    Plane* modal = panel(1);
    actor("modal view", modal);
    modal->show();
    // A hidden panel beside the modal one has to go as well; TearDown makes the checks for this
    // test.
    panel(0);
    // The fixture's teardown deletes the game object, which deletes the room.
}

TEST_F(RoomLifecycleTest, FullScreenCentresThePlayAreaAndTakesClicksInItsCoordinates) {
    // The settings file and the screen size must be in place before open, which chooses the mode
    // and lays out the window.
    writeFile("POKER.INI", "[Settings]\nFullScreen=Yes\n");
    backend().facts.screenWidth = 800;
    backend().facts.screenHeight = 600;
    MainWindow& window = open();
    EXPECT_EQ(window.fullScreen, 1);
    EXPECT_TRUE(platform::isFullScreen());
    EXPECT_TRUE(backend().fullScreen);
    // The window learnt its size from the window system.
    EXPECT_EQ(window.clientRect.right, 800);
    EXPECT_EQ(window.clientRect.bottom, 600);
    EXPECT_EQ(platform::screenWidth(), 800);
    // The margins are half of what is left over: (800 - 640) / 2 is 80 and (600 - 480) / 2 is 60.
    EXPECT_EQ(window.playArea.left, 80);
    EXPECT_EQ(window.playArea.top, 60);
    EXPECT_EQ(window.playArea.right, 720);
    EXPECT_EQ(window.playArea.bottom, 540);
    Room* room = enter(new Room);
    pump();
    EXPECT_EQ(screenAt(79, 60), 0);
    EXPECT_EQ(screenAt(80, 59), 0);
    EXPECT_EQ(screenAt(80, 60), 1);
    EXPECT_EQ(screenAt(719, 539), 1);
    EXPECT_EQ(screenAt(720, 539), 0);

    std::vector<int> clicks;
    class Catcher : public View {
    public:
        explicit Catcher(std::vector<int>& clicks) : clicks(clicks) {}
        int handleEvent(InputEvent& event) override {
            // A click also sends a button up event, which would record each point twice.
            if (event.type == EVENT_MOUSE_DOWN) {
                clicks.push_back(event.x);
                clicks.push_back(event.y);
            }
            return 0;
        }
        std::vector<int>& clicks;
    };
    auto* catcher = new Catcher(clicks);
    catcher->init();
    backend().click(backend().now, 80, 60, platform::BUTTON_LEFT);
    backend().click(backend().now, 10, 5, platform::BUTTON_LEFT); // on the border
    pump();
    // The play area's origin is subtracted: 10 - 80 is -70 and 5 - 60 is -55. Clicks on the border
    // are not dropped, so a view can be offered negative coordinates.
    EXPECT_EQ(clicks, (std::vector<int>{0, 0, -70, -55}));
    (void)room;
}

TEST_F(RoomLifecycleTest, AScreenSixHundredAndFortyWideIsAlwaysFullScreen) {
    backend().facts.screenWidth = 640;
    backend().facts.screenHeight = 480;
    MainWindow& window = open();
    EXPECT_EQ(window.fullScreen, 1);
    // The play area is as wide as the screen, so no margin is left, and no settings file was
    // needed for full screen.
    EXPECT_EQ(window.playArea.left, 0);
}

TEST_F(RoomLifecycleTest, WindowedThePlayAreaIsTheWholeClientArea) {
    MainWindow& window = open();
    EXPECT_EQ(window.fullScreen, 0);
    // In a window these give the size of the play area, while in full screen they give that of the
    // whole screen.
    EXPECT_EQ(platform::screenWidth(), 640);
    EXPECT_EQ(platform::screenHeight(), 480);
    EXPECT_EQ(window.playArea.left, 0);
}

} // namespace
