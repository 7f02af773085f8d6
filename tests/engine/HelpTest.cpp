/*
 * Tests the help from both ends: the calls that open and close a topic, and the drawn window a
 * player uses with keys, wheel and mouse. SetUp writes a small help file, whose contents page is
 * longer than the window and links to topic 115. Input is queued in the headless backend and
 * handled by pump, after which the tests read the viewer's state, the frame's pixels and the keys
 * that got through to the game. The recurring question is who receives the keys: the help window
 * or a view in the room behind it.
 */
#include "support/ScreenFixture.h"

#include "engine/Help.h"
#include "engine/InputEvent.h"
#include "engine/Plane.h"
#include "engine/Startup.h"
#include "engine/View.h"
#include "platform/HelpViewer.h"
#include "platform/HelpWindow.h"
#include "platform/Message.h"
#include "platform/Screen.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

namespace {

class HelpTest : public screen::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        platform::HelpFile help;
        std::string contents =
            "Welcome to the card room. Pick a topic below; Backspace goes back to the topic before.\n\n"
            "> 115 The Action Panel\n> 116 Betting and raising\n\n";
        // The lines starting with > above become links that the tests can click. These twelve
        // paragraphs make the page long enough for the scrolling checks to have something to move.
        for (int i = 1; i <= 12; ++i)
            contents += "- Paragraph " + std::to_string(i) +
                        " of a long topic, so that the window has something to scroll through.\n";
        help.add({platform::HELP_TOPIC_CONTENTS, "Contents", contents});
        help.add({115, "The Action Panel", "Fold, check, call or raise."});
        std::string error;
        ASSERT_TRUE(help.save("poker.hlp", error)) << error;
    }
    void TearDown() override {
        closeHelpWindow();
        ScreenTest::TearDown();
    }
};

// Context 0 is tried first, while nothing is open, so a window appearing would be noticed. This
// test does not call open, so the viewer works without the game's screen having been set up by it.
TEST_F(HelpTest, OpensTheTopicOfAContextAndNothingForContextZero) {
    openHelp(0);
    EXPECT_FALSE(platform::helpViewer().isOpen());
    openHelp(115);
    ASSERT_TRUE(platform::helpViewer().isOpen());
    EXPECT_EQ(platform::helpViewer().topic().title, "The Action Panel");
    closeHelpWindow();
    EXPECT_FALSE(platform::helpViewer().isOpen());
}

TEST_F(HelpTest, F1OpensTheContentsAndTheMainWindowClosesTheHelpAsItGoes) {
    // The message is built by hand and dispatched directly, which tests the main window's handling
    // of F1 without the input queue.
    open();
    platform::Message f1;
    f1.kind = platform::MessageKind::NavigationKey;
    f1.code = HELP_KEY_CODE;
    f1.window = platform::mainWindow();
    platform::dispatchMessage(f1);
    ASSERT_TRUE(platform::helpViewer().isOpen());
    EXPECT_EQ(platform::helpViewer().topic().context, platform::HELP_TOPIC_CONTENTS);
    delete app->mainWindow;
    // The fixture still holds the application, so the pointer to the deleted window is cleared
    // before anyone can use or delete it again.
    app->mainWindow = nullptr;
    EXPECT_FALSE(platform::helpViewer().isOpen());
}

// Keys that reach the game.
class KeyCatcher : public View {
public:
    explicit KeyCatcher(std::vector<int>& keys) : keys(keys) {}
    // Returns 0 and so leaves the event unclaimed: the view listens without changing what happens
    // to the key.
    int handleEvent(InputEvent& event) override {
        if (event.type == EVENT_KEY)
            keys.push_back(event.key);
        return 0;
    }
    std::vector<int>& keys;
};

class Room : public RoomBase {
public:
    Room() { setBackground(screen::BACKGROUND); }
};

// Follows one help session from F1 to Esc. The catcher's list has to stay empty all the way, and
// the 'a' at the end proves that it was able to hear keys, so its silence came from the help
// window.
TEST_F(HelpTest, F1OpensADrawnHelpWindowThatTakesTheKeysUntilEscClosesIt) {
    open();
    enter(new Room);
    std::vector<int> keys;
    (new KeyCatcher(keys))->init();
    pump();
    backend().navigationKey(backend().now, platform::KEY_F1);
    pump();
    ASSERT_TRUE(platform::isHelpWindowOpen());
    // A reference to the one viewer, so the later checks read its current state after each pump.
    const platform::HelpViewer& viewer = platform::helpViewer();
    EXPECT_EQ(viewer.topic().title, "Contents");
    EXPECT_GT(int(viewer.lines().size()), viewer.visibleLines()) << "the topic is longer than a page";

    // The window is drawn over the game: its page is white where the game's picture was.
    const platform::Rect page = platform::helpWindowLayout().text;
    // Taken 3 pixels inside the page's bottom right corner, while (5, 5) lies outside the help and
    // still shows the game.
    EXPECT_EQ(backend().framePixel(page.right - 3, page.bottom - 3), 0xFFFFFFu);
    EXPECT_NE(backend().framePixel(5, 5), 0xFFFFFFu);
    // An environment variable may choose where the picture goes; otherwise it lands in the test's
    // own folder.
    const char* frames = std::getenv("YARLO_FRAME_DIR");
    ASSERT_TRUE(backend().saveFramePng((frames ? std::string(frames) : folder) + "/help-contents.png"));

    // Keys are the help window's: Down scrolls and the game hears nothing.
    backend().navigationKey(backend().now, platform::KEY_DOWN);
    backend().wheel(backend().now, page.left + 10, page.top + 10, 1);
    pump();
    // One Down and one wheel notch, queued together, move the page by 4 lines in total.
    EXPECT_EQ(viewer.firstLine(), 4);
    EXPECT_EQ(keys, std::vector<int>{});

    // A click on a link opens its topic; Backspace goes back.
    backend().navigationKey(backend().now, platform::KEY_HOME);
    pump();
    int link = 0;
    // Without a match the search stops at the line count, and the check for an empty rectangle
    // below ends the test before a click goes astray.
    while (link < int(viewer.lines().size()) && viewer.lines()[size_t(link)].link != 115)
        ++link;
    const platform::Rect at = platform::helpLineRect(link);
    ASSERT_FALSE(at.isEmpty());
    backend().click(backend().now, at.left + 20, (at.top + at.bottom) / 2, platform::BUTTON_LEFT);
    pump();
    EXPECT_EQ(viewer.topic().title, "The Action Panel");
    backend().character(backend().now, 8);
    pump();
    EXPECT_EQ(viewer.topic().title, "Contents");

    backend().character(backend().now, 27);
    pump();
    EXPECT_FALSE(platform::isHelpWindowOpen());
    EXPECT_EQ(keys, std::vector<int>{}) << "Esc closed the help and went no further";
    // The room's picture has the same colour at both points, so equal pixels mean that the game
    // was redrawn under the closed window.
    EXPECT_EQ(backend().framePixel(page.right - 3, page.bottom - 3), backend().framePixel(5, 5))
        << "the game shows again where the help was";
    backend().character(backend().now, 'a');
    pump();
    EXPECT_EQ(keys, std::vector<int>{'a'});
}

TEST_F(HelpTest, AClickOnTheGameGivesItTheKeysAndStoppingThePlatformForgetsTheHelp) {
    open();
    enter(new Room);
    std::vector<int> keys;
    (new KeyCatcher(keys))->init();
    openHelp(115);
    ASSERT_TRUE(platform::helpWindowHasKeys());
    // The point lies outside the help window. The click is queued before the 'x', and the order
    // matters: it is the click that moves the keys from the help to the game.
    backend().click(backend().now, 5, 5, platform::BUTTON_LEFT);
    backend().character(backend().now, 'x');
    pump();
    EXPECT_TRUE(platform::isHelpWindowOpen());
    EXPECT_EQ(keys, std::vector<int>{'x'});
    // The Close button closes it.
    const platform::Rect close = platform::helpWindowLayout().buttons[platform::HELP_BUTTON_CLOSE];
    // The layout gives the button in screen coordinates, so 5 pixels in from its corner is a point
    // on it.
    backend().click(backend().now, close.left + 5, close.top + 5, platform::BUTTON_LEFT);
    pump();
    EXPECT_FALSE(platform::isHelpWindowOpen());

    openHelp(115);
    delete theGame;
    // Game and main window are taken down before the platform restarts, and both pointers are
    // cleared so that the fixture does not delete them a second time.
    theGame = nullptr;
    delete app->mainWindow;
    app->mainWindow = nullptr;
    restartPlatform();
    EXPECT_FALSE(platform::isHelpWindowOpen());
    // A closed window alone would not show that the topic was dropped, so the viewer's lines are
    // checked as well.
    EXPECT_EQ(platform::helpViewer().lines().size(), 0u);
}

} // namespace
