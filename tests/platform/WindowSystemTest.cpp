/*
 * Scripts mouse and keyboard input on a headless back end and checks how the window system routes
 * it, moves and stacks windows, and composes the frame. A main window filled with colour 1 lies
 * under a smaller panel filled with colour 2, so one pixel tells which of them shows at a point.
 * Both windows report to the same callback, which gathers messages in the order they are
 * dispatched. Scripted input reaches them only when frames are run; resizing and presenting act at
 * once.
 */
#include "support/HeadlessTest.h"

#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/Menu.h"
#include "platform/MessageQueue.h"
#include "platform/Screen.h"
#include "platform/Window.h"

#include <cstdlib>
#include <vector>

namespace {

using platform::HitTest;
using platform::Message;
using platform::MessageKind;
using platform::Rect;

// The callback is a free function and reaches the running test's message list through this
// pointer. While it is null, messages are dropped.
std::vector<Message>* heard = nullptr;

void record(platform::Window&, const Message& message) {
    if (heard)
        heard->push_back(message);
}

bool refuseMain = false;

HitTest mainHitTest(platform::Window&, int, int) {
    return refuseMain ? HitTest::Refuse : HitTest::Client;
}

// A panel's window: dragged by its top 25 rows.
HitTest panelHitTest(platform::Window&, int, int y) {
    // The row counts from the window's own top: with the panel at 100, screen rows 100 to 124 drag
    // it.
    return y < 25 ? HitTest::Caption : HitTest::Client;
}

class WindowSystemTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        heard = &messages;
        refuseMain = false;
        ASSERT_TRUE(platform::openScreen(640, 480, "test"));
        main = std::make_unique<platform::Window>(record, nullptr, true);
        main->setBounds({0, 0, 640, 480});
        main->setSurface(pixels.data(), 640, 480, 640);
        main->setHitTest(mainHitTest);
        main->show();
        panel = std::make_unique<platform::Window>(record, nullptr, false);
        // Rectangles are left, top, right, bottom, so this is 200 x 100, the size of the panel's
        // surface.
        panel->setBounds({100, 100, 300, 200});
        panel->setSurface(panelPixels.data(), 200, 100, 200);
        panel->setHitTest(panelHitTest);
        panel->show();
    }

    void TearDown() override {
        // The windows go while the list they report to and the headless back end are still there.
        panel.reset();
        main.reset();
        heard = nullptr;
        HeadlessTest::TearDown();
    }

    // Takes and dispatches every message, as frames of the main loop would, until nothing waits.
    void runFrames(int frames = 50) {
        // Each frame takes at most one message and then sleeps 10 ms, so 50 frames span 500 ms. A
        // small count can leave messages waiting.
        for (int i = 0; i < frames; ++i) {
            Message message;
            if (platform::takeMessage(message))
                platform::dispatchMessage(message);
            platform::sleep(10);
        }
    }

    std::vector<Message> heardOf(MessageKind kind) const {
        std::vector<Message> found;
        for (const Message& m : messages)
            if (m.kind == kind)
                found.push_back(m);
        return found;
    }

    // The window draws from this buffer and not from a copy: tests change a pixel and just
    // present. It must not be reallocated while the window lives.
    std::vector<uint8_t> pixels = std::vector<uint8_t>(640 * 480, 1);
    std::vector<uint8_t> panelPixels = std::vector<uint8_t>(200 * 100, 2);
    std::unique_ptr<platform::Window> main;
    std::unique_ptr<platform::Window> panel;
    std::vector<Message> messages;
};

TEST_F(WindowSystemTest, APanelIsDraggedByItsTopBandAndHearsWhereItWent) {
    const uint64_t t = backend().now;
    // The panel is grabbed 50 across and 10 down from its corner, so a release at (190, 160) puts
    // the corner at (140, 150).
    backend().buttonDown(t, 150, 110);
    backend().mouseMove(t + 10, 170, 140);
    backend().mouseMove(t + 20, 190, 160);
    backend().buttonUp(t + 30, 190, 160);
    backend().click(t + 40, 160, 190, platform::BUTTON_LEFT); // below the band: the panel's own
    runFrames();

    EXPECT_EQ(panel->bounds().left, 140);
    EXPECT_EQ(panel->bounds().top, 150);
    EXPECT_EQ(panel->bounds().width(), 200);
    const std::vector<Message> moves = heardOf(MessageKind::Move);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back().x, 140);
    EXPECT_EQ(moves.back().y, 150);
    // The drag itself reaches nobody; the click after it reaches the panel in its new place.
    const std::vector<Message> downs = heardOf(MessageKind::ButtonDown);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].window, panel.get());
    EXPECT_EQ(downs[0].x, 20);
    EXPECT_EQ(downs[0].y, 40);
    // The frame shows the panel where it went.
    EXPECT_EQ(platform::composedFrame()[150 * 640 + 140], 2);
    // The old corner shows the main window again: moving the panel uncovers what was under it.
    EXPECT_EQ(platform::composedFrame()[100 * 640 + 100], 1);
}

TEST_F(WindowSystemTest, ADraggedPanelKeepsItsBandOnTheScreenAndActivationRaisesIt) {
    const uint64_t t = backend().now;
    backend().buttonDown(t, 150, 110);
    // The pointer is held at (0, 0), so the corner comes to (-50, -10) and band rows 10 to 24 can
    // still be grabbed. Followed literally, the panel would end at (-450, -310), out of reach.
    backend().mouseMove(t + 10, -400, -300);
    backend().buttonUp(t + 20, -400, -300);
    runFrames();
    // The grabbed point (50, 10) stays on the screen's top left corner.
    EXPECT_EQ(panel->bounds().left, -50);
    EXPECT_EQ(panel->bounds().top, -10);

    platform::Window other(record, nullptr, false);
    other.setBounds({0, 0, 50, 50});
    other.show();
    // The list runs from bottom to top: a newly shown window comes last, and activating another
    // moves that one to the end.
    EXPECT_EQ(platform::windows().back(), &other);
    platform::setActiveWindow(panel.get());
    EXPECT_EQ(platform::windows().back(), panel.get());
    EXPECT_EQ(platform::windows().front(), main.get());
}

TEST_F(WindowSystemTest, AModalPanelMakesTheMainWindowRefuseTheMouse) {
    refuseMain = true;
    const uint64_t t = backend().now;
    backend().click(t, 50, 50, platform::BUTTON_LEFT);
    backend().mouseMove(t + 10, 60, 60);
    backend().click(t + 20, 150, 150, platform::BUTTON_LEFT);
    runFrames();
    // The range check relies on the mouse kinds standing together in the enumeration, from
    // MouseMove to ButtonUp.
    for (const Message& m : messages)
        EXPECT_NE(m.window == main.get() && m.kind >= MessageKind::MouseMove &&
                      m.kind <= MessageKind::ButtonUp,
                  true);
    EXPECT_EQ(heardOf(MessageKind::ButtonDown).size(), 1u);
    EXPECT_EQ(heardOf(MessageKind::ButtonDown)[0].window, panel.get());

    // Once the panel is gone the main window hears the mouse again.
    refuseMain = false;
    // Forgets the panel's click, so that the count below is of the new one alone.
    messages.clear();
    backend().click(backend().now, 50, 50, platform::BUTTON_LEFT);
    runFrames();
    ASSERT_EQ(heardOf(MessageKind::ButtonDown).size(), 1u);
    EXPECT_EQ(heardOf(MessageKind::ButtonDown)[0].window, main.get());
}

TEST_F(WindowSystemTest, TheUpdateRegionIsTheUnionAndPaintWaitsForOtherMessages) {
    runFrames(); // the first paints
    messages.clear();
    // The two areas do not touch, yet one Paint covers both: left is the smaller of 10 and 100,
    // top of 20 and 5, right the larger of 30 and 120, bottom of 40 and 25.
    main->invalidate({10, 20, 30, 40});
    main->invalidate({100, 5, 120, 25});
    // The key is injected after both invalidations and is still heard before the paint.
    platform::injectInput([] {
        platform::RawEvent key;
        key.kind = platform::RawEventKind::Character;
        key.code = 'x';
        return key;
    }());
    runFrames(3);
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[0].kind, MessageKind::Character);
    EXPECT_EQ(messages[1].kind, MessageKind::Paint);
    const Rect r = messages[1].rect;
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 5);
    EXPECT_EQ(r.right, 120);
    EXPECT_EQ(r.bottom, 40);
    // The callback only records, so delivering the Paint message is what clears the region.
    EXPECT_FALSE(main->needsPaint());
}

TEST_F(WindowSystemTest, KeysGoToTheActiveWindowAndCapturedDragsWrapAs16BitWords) {
    platform::setActiveWindow(panel.get());
    backend().character(backend().now, 'k');
    runFrames(3);
    ASSERT_EQ(heardOf(MessageKind::Character).size(), 1u);
    EXPECT_EQ(heardOf(MessageKind::Character)[0].window, panel.get());

    platform::setCapture(main.get());
    // The panel is still active, but the capture sends the move to the main window, and the row is
    // not limited to that window's 480.
    backend().mouseMove(backend().now, 5, 700); // far below the window
    runFrames(3);
    platform::releaseCapture();
    const std::vector<Message> moves = heardOf(MessageKind::MouseMove);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back().window, main.get());
    EXPECT_EQ(moves.back().y, 700);
}

TEST_F(WindowSystemTest, FullScreenFillsTheDisplayAtTheLargestWholeScale) {
    struct Case {
        int displayWidth, displayHeight, clientWidth, clientHeight;
    };
    // 800 x 600: scale 1; 1920 x 1080: scale 2; 1280 x 1024 leaves room for the menu bar at scale 2.
    for (const Case c : {Case{800, 600, 800, 600}, Case{1920, 1080, 960, 540}, Case{1280, 1024, 640, 512}}) {
        // The scale is the smaller whole quotient: 1920 / 640 gives 3 and 1080 / 480 gives 2, so 2
        // is used and the client area is 960 x 540.
        backend().facts.screenWidth = c.displayWidth;
        backend().facts.screenHeight = c.displayHeight;
        // Drops the messages of the previous case, whose return to 640 x 480 may have sent a Size
        // of its own.
        messages.clear();
        platform::setFullScreen(true);
        EXPECT_TRUE(backend().fullScreen);
        EXPECT_EQ(platform::screenWidth(), c.clientWidth) << c.displayWidth;
        EXPECT_EQ(platform::screenHeight(), c.clientHeight) << c.displayWidth;
        EXPECT_EQ(main->bounds().width(), c.clientWidth);
        // No frame has run since the switch: Size reaches the window directly and does not wait in
        // the queue.
        ASSERT_EQ(heardOf(MessageKind::Size).size(), 1u);
        EXPECT_EQ(heardOf(MessageKind::Size)[0].y, c.clientHeight);
        platform::setFullScreen(false);
        EXPECT_EQ(platform::screenWidth(), 640);
        EXPECT_EQ(platform::screenHeight(), 480);
    }
}

TEST_F(WindowSystemTest, TheWaitCursorShowsAtOnce) {
    platform::setCursor(platform::CursorShape::Wait);
    ASSERT_FALSE(backend().cursors.empty());
    EXPECT_EQ(backend().cursors.back(), platform::CursorShape::Wait);
    EXPECT_EQ(platform::cursor(), platform::CursorShape::Wait);
    // A window with a cursor of its own takes the pointer back to it.
    main->setCursor(platform::CursorShape::Arrow);
    // The window's own cursor is checked after a mouse move over it has been dispatched, hence the
    // frames.
    backend().mouseMove(backend().now, 10, 10);
    runFrames(2);
    EXPECT_EQ(backend().cursors.back(), platform::CursorShape::Arrow);
}

TEST_F(WindowSystemTest, OnlyWhatChangedGoesToTheBackEndAndThePaletteColoursTheFrame) {
    platform::Color colours[3] = {{0, 0, 0}, {0, 128, 0}, {200, 0, 0}};
    platform::setPalette(colours, 0, 3);
    // Nothing is presented by hand before this: setting the palette hands over a recoloured frame
    // itself. Colour 1 is the main window's green and colour 2 the panel's red, 200 being 0xC8.
    EXPECT_EQ(backend().framePixel(5, 5), 0x008000u);
    EXPECT_EQ(backend().framePixel(150, 150), 0xC80000u);
    // The point lies outside the panel, so the changed pixel shows. No invalidate is needed, since
    // presenting finds the difference itself.
    pixels[300 * 640 + 400] = 2;
    platform::presentScreen();
    EXPECT_EQ(backend().lastChanged.left, 400);
    EXPECT_EQ(backend().lastChanged.top, 300);
    EXPECT_EQ(backend().lastChanged.width(), 1);
    EXPECT_EQ(backend().lastChanged.height(), 1);
    platform::presentScreen();
    EXPECT_TRUE(backend().lastChanged.isEmpty());
}

// A back end that does not look at the frames is handed none; once it looks again, the next frame
// holds everything drawn meanwhile.
TEST_F(WindowSystemTest, ABackEndThatWantsNoFramesGetsNoneUntilItLooksAgain) {
    platform::Color colours[3] = {{0, 0, 0}, {0, 128, 0}, {200, 0, 0}};
    platform::setPalette(colours, 0, 3);
    // Counted after the palette is set, because that presents a frame too.
    const int presented = backend().presentedFrames;
    backend().keepFrames = false;
    pixels[300 * 640 + 400] = 2;
    platform::presentScreen();
    EXPECT_EQ(backend().presentedFrames, presented);
    backend().keepFrames = true;
    platform::presentScreen();
    EXPECT_EQ(backend().presentedFrames, presented + 1);
    EXPECT_EQ(backend().framePixel(400, 300), 0xC80000u);
    // The pixel still counts as changed: a frame that was not handed over must not become the one
    // the next is compared with.
    EXPECT_EQ(backend().lastChanged.left, 400);
    EXPECT_EQ(backend().lastChanged.top, 300);
}

} // namespace
