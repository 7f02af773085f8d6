#include "support/ScreenFixture.h"

#include "engine/CursorSprite.h"
#include "engine/InputEvent.h"
#include "engine/Plane.h"
#include "engine/Script.h"
#include "engine/View.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace screen;

// A view that records the events offered to it, takes them when told, and may act on them.
class Probe : public View {
public:
    Probe(std::string name, std::vector<std::string>& log, int takes)
        : name(std::move(name)), log(log), takes(takes) {}
    int handleEvent(InputEvent& event) override {
        log.push_back(name + ":" + std::to_string(event.type) + "@" + std::to_string(event.x) + "," +
                      std::to_string(event.y) +
                      (event.type == EVENT_KEY ? "#" + std::to_string(event.key) : ""));
        if (onEvent) {
            // It may delete the probe: nothing of it is touched afterwards.
            const std::function<void(Probe&)> act = onEvent;
            act(*this);
            return 0;
        }
        if (takes)
            event.handled = 1;
        return takes;
    }
    std::string name;
    std::vector<std::string>& log;
    int takes;
    std::function<void(Probe&)> onEvent;
};

class Room : public RoomBase {
public:
    Room() { setBackground(BACKGROUND); }
};

class RoomInputTest : public ScreenTest {
protected:
    Probe* probe(const std::string& name, int x, int y, int priority, int takes, Plane* on = nullptr) {
        auto* p = new Probe(name, log, takes);
        p->plane = on;
        p->setPicture(RED);
        p->moveTo(x, y);
        p->setPriority(priority);
        p->init();
        p->show();
        return p;
    }
    Plane* panel(int modal, int x, int y) {
        auto* p = new Plane(nullptr, modal);
        p->moveTo(x, y, 1);
        p->setBackground(PANEL_BACKGROUND);
        return p;
    }
    void click(int x, int y) {
        backend().click(backend().now, x, y, platform::BUTTON_LEFT);
        pump();
    }
    void key(platform::RawEventKind kind, int code) {
        platform::RawEvent event;
        event.kind = kind;
        event.code = code;
        platform::injectInput(event);
        pump();
    }
    std::vector<std::string> log;
};

TEST_F(RoomInputTest, ViewsAreOfferedMouseEventsFrontToBackUntilOneTakesIt) {
    open();
    enter(new Room);
    probe("back", 100, 100, 1, 1);
    Probe* middle = probe("middle", 105, 105, 2, 0);
    probe("front", 110, 110, 3, 0);
    // Every view sees the event whether or not the point is inside it; the view decides.
    click(112, 113);
    EXPECT_EQ(log, (std::vector<std::string>{"front:0@112,113", "middle:0@112,113", "back:0@112,113",
                                             "front:1@112,113", "middle:1@112,113", "back:1@112,113"}));

    // A view that deletes itself while it is offered the event: the one behind it still gets it.
    log.clear();
    middle->onEvent = [](Probe& self) { delete &self; };
    click(1, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"front:0@1,2", "middle:0@1,2", "back:0@1,2", "front:1@1,2",
                                             "back:1@1,2"}));
}

TEST_F(RoomInputTest, MouseMovesThatArriveWhileOneIsHandledAreDropped) {
    open();
    enter(new Room);
    Probe* view = probe("view", 0, 0, 0, 0);
    // The handler pumps the queue itself, as a message box's loop does.
    int nested = 0;
    view->onEvent = [this, &nested](Probe&) {
        if (nested++)
            return;
        backend().mouseMove(backend().now, 30, 40);
        backend().click(backend().now, 31, 41, platform::BUTTON_RIGHT);
        pump();
    };
    backend().mouseMove(backend().now, 10, 20);
    pump();
    EXPECT_EQ(log, (std::vector<std::string>{"view:2@10,20", "view:0@31,41", "view:1@31,41"}));
}

TEST_F(RoomInputTest, APanelThatClosesOnItsOwnMouseEventsLeavesNothingBehind) {
    open();
    Room* room = enter(new Room);
    for (platform::RawEventKind kind :
         {platform::RawEventKind::MouseMove, platform::RawEventKind::ButtonUp}) {
        Plane* closing = panel(0, 100, 100);
        closing->show();
        Probe* button = probe("button", 0, 0, 0, 0, closing);
        button->onEvent = [](Probe& self) { delete self.plane; };
        platform::RawEvent event;
        event.kind = kind;
        event.x = 150;
        event.y = 150;
        event.button = platform::BUTTON_LEFT;
        platform::injectInput(event);
        pump();
        EXPECT_EQ(room->children.count(), 0);
    }
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(RoomInputTest, NavigationKeysAndCharactersArriveAsOneByteCodes) {
    open();
    enter(new Room);
    probe("view", 0, 0, 0, 0);
    key(platform::RawEventKind::NavigationKey, platform::KEY_PAGE_UP);
    key(platform::RawEventKind::Character, '!');
    key(platform::RawEventKind::NavigationKey, platform::KEY_DOWN);
    key(platform::RawEventKind::NavigationKey, 0x1C);
    key(platform::RawEventKind::NavigationKey, 0x2E); // not one of the game's keys
    key(platform::RawEventKind::NavigationKey, 0x20);
    key(platform::RawEventKind::Character, 0x1E9); // a byte each
    EXPECT_EQ(log, (std::vector<std::string>{"view:3@0,0#33", "view:3@0,0#33", "view:3@0,0#40",
                                             "view:3@0,0#28", "view:3@0,0#233"}));
}

TEST_F(RoomInputTest, AModalPanelStopsTheRoomTakesTheMouseAndTheMainWindowRefusesIt) {
    MainWindow& window = open();
    Room* room = enter(new Room);
    int runs = 0;
    room->setScript(new Counter(runs));
    probe("main", 0, 0, 0, 0);
    room->update();
    EXPECT_EQ(runs, 1);

    // Built and not yet shown, the panel is already modal: the room's script stops and the
    // panel, hidden, ignores the mouse that is now its own.
    Plane* modal = panel(1, 300, 200);
    probe("panel", 0, 0, 0, 0, modal);
    ASSERT_EQ(room->modal(), modal);
    at(101);
    room->update();
    EXPECT_EQ(runs, 1);
    InputEvent aimed;
    aimed.type = EVENT_MOUSE_DOWN;
    aimed.target = room->plane;
    room->handleEvent(aimed);
    EXPECT_EQ(log, std::vector<std::string>{});

    modal->show();
    click(10, 10); // on the main window: refused by the window system
    EXPECT_EQ(window.window->hitTest(10, 10), platform::HitTest::Refuse);
    EXPECT_EQ(log, std::vector<std::string>{});
    click(310, 240); // on the panel: in its own coordinates
    EXPECT_EQ(log, (std::vector<std::string>{"panel:0@10,40", "panel:1@10,40"}));
    log.clear();
    click(310, 205); // the top band drags the panel instead
    EXPECT_EQ(log, std::vector<std::string>{});

    // Keys typed into the main window reach the background plane, then every panel.
    platform::setActiveWindow(window.window);
    key(platform::RawEventKind::Character, 'a');
    EXPECT_EQ(log, (std::vector<std::string>{"main:3@0,0#97", "panel:3@0,0#97"}));

    // Hidden, it gives the room back at the next frame; shown again, it is modal again.
    modal->hide();
    EXPECT_EQ(room->modal(), nullptr);
    at(102);
    room->update();
    EXPECT_EQ(runs, 2);
    modal->show();
    EXPECT_EQ(room->modal(), modal);
    delete modal;
    EXPECT_EQ(room->modal(), nullptr);
    EXPECT_EQ(room->children.count(), 0);
    EXPECT_EQ(window.hitTest(10, 10), HIT_CLIENT);
    at(103);
    room->update();
    EXPECT_EQ(runs, 3);
}

TEST_F(RoomInputTest, APanelThatIsNotModalLeavesTheRoomRunningAndTheMainWindowTheActivation) {
    MainWindow& window = open();
    Room* room = enter(new Room);
    int runs = 0;
    room->setScript(new Counter(runs));
    Plane* side = panel(0, 10, 300);
    side->show();
    EXPECT_EQ(room->modal(), nullptr);
    EXPECT_EQ(platform::activeWindow(), window.window);
    room->update();
    EXPECT_EQ(runs, 1);
    // The panel's picture is on the screen where the panel is.
    pump();
    EXPECT_EQ(side->bounds.left, 10);
    EXPECT_EQ(side->bounds.bottom, 400);
    EXPECT_EQ(screenAt(10, 300), 2);
    EXPECT_EQ(screenAt(209, 399), 2);
    EXPECT_EQ(screenAt(210, 399), 1);

    // Dragged by its top band, the window moves and the plane follows; the drag reaches no view.
    log.clear();
    probe("panel", 0, 0, 0, 0, side);
    const uint64_t t = backend().now;
    backend().buttonDown(t, 50, 310);
    backend().mouseMove(t, 60, 280);
    backend().mouseMove(t, 70, 260);
    backend().buttonUp(t, 70, 260);
    pump();
    EXPECT_EQ(side->window->window->bounds().left, 30);
    EXPECT_EQ(side->window->window->bounds().top, 250);
    EXPECT_EQ(side->bounds.left, 30);
    EXPECT_EQ(side->bounds.top, 250);
    EXPECT_EQ(side->bounds.right, 230);
    EXPECT_EQ(side->window->positionX, 30);
    EXPECT_EQ(log, std::vector<std::string>{});
    EXPECT_EQ(screenAt(30, 250), 10) << "the panel's view came along";
    EXPECT_EQ(screenAt(60, 280), 2);
    EXPECT_EQ(screenAt(10, 300), 1) << "the main window shows where the panel was";

    // Closing the panel's window asks to quit, as closing the main one does.
    platform::Message close;
    close.kind = platform::MessageKind::Close;
    close.window = side->window->window;
    platform::dispatchMessage(close);
    platform::Message posted;
    ASSERT_TRUE(platform::takeMessage(posted));
    EXPECT_EQ(posted.kind, platform::MessageKind::Quit);
}

TEST_F(RoomInputTest, TheCursorSpriteFollowsThePointerAndParksOffThePlayArea) {
    open();
    Room* room = enter(new Room);
    CursorSprite* cursor = room->plane->cursor;
    EXPECT_EQ(cursor->isVisible(), 0) << "the arrow is the cursor the user sees";
    InputEvent move;
    move.type = EVENT_MOUSE_MOVE;
    move.x = 50;
    move.y = 60;
    EXPECT_EQ(cursor->handleEvent(move), 0);
    EXPECT_EQ(cursor->x(), 49);
    EXPECT_EQ(cursor->y(), 60);
    move.x = 700;
    move.y = 10;
    cursor->handleEvent(move);
    EXPECT_EQ(cursor->x(), 640);
    EXPECT_EQ(cursor->y(), 480);
    cursor->useSpriteCursor(0);
    EXPECT_EQ(cursor->isVisible(), 0) << "the plane forced the system cursor";
    cursor->useSpriteCursor(1);
    EXPECT_EQ(cursor->isVisible(), 1);
    EXPECT_EQ(room->plane->window->classCursor, CURSOR_BLANK);
}

} // namespace
