/*
 * The tests drive a real game window through a scripted backend: input is queued at a backend
 * time, and pump() lets it arrive. SetUp registers the menus, the class menu and the command
 * handler before a test opens its window, so a chosen item travels from the menu to
 * handleMenuCommand. The first test swaps menu bars and watches the cursor while a menu is open;
 * the second opens help in full screen and checks where it lies and what it paints.
 */
#include "support/ScreenFixture.h"

#include "tableroom/MenuCommands.h"
#include "tableroom/TableMenus.h"

#include "engine/CursorSprite.h"
#include "engine/Plane.h"

#include "platform/HelpWindow.h"
#include "platform/Menu.h"
#include "platform/Screen.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

using namespace screen;

class Room : public RoomBase {
public:
    Room() { setBackground(BACKGROUND); }
};

class MainWindowMenuTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        registerTableMenus();
        platform::setClassMenu(MENU_TABLE);
        platform::setCommandHandler(handleMenuCommand);
    }
};

TEST_F(MainWindowMenuTest, RoomsSetTheMenuBarAndAChosenItemReachesTheCommandsWithTheArrowShown) {
    MainWindow& window = open();
    Room* room = enter(new Room);
    EXPECT_EQ(platform::menuBarResource(), MENU_TABLE);
    setMenuBar(MENU_ATM);
    EXPECT_EQ(platform::menuBarResource(), MENU_ATM);
    setMenuBar(MENU_TABLE);
    EXPECT_EQ(platform::menuBarResource(), MENU_TABLE);

    // The sprite shown over a blank cursor, as the engine can ask.
    CursorSprite* sprite = room->plane->cursor;
    sprite->useSpriteCursor(1);
    EXPECT_EQ(window.window->windowCursor(), platform::CursorShape::Blank);

    // While the menus are open the system's arrow is shown and the sprite hides.
    bool sawArrow = false;
    // The choice is due at once and the look at the cursor 5 later, while the menu is still open.
    // The result goes into a flag because the call runs during the loop below.
    backend().chooseMenuCommand(backend().now, CMD_EXIT);
    backend().scheduleCall(backend().now + 5, [&] {
        sawArrow = platform::isMenuOpen() && !sprite->isVisible() &&
                   window.window->windowCursor() == platform::CursorShape::Arrow;
    });
    // The Exit question takes its answer from this script, so the answer is queued before the loop
    // lets the command through.
    platform::scriptMessageBoxAnswer(platform::MessageBoxAnswer::Ok);
    for (int i = 0; i < 20; ++i) {
        pump();
        backend().advance(10);
    }
    EXPECT_TRUE(sawArrow);
    ASSERT_EQ(platform::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(platform::shownMessageBoxes()[0].caption, "Exit");
    EXPECT_EQ(theGame->nextRoomId, ROOM_EXIT);
    // Afterwards the sprite is asked back.
    EXPECT_EQ(sprite->isVisible(), 1);
    EXPECT_EQ(window.window->windowCursor(), platform::CursorShape::Blank);
}

TEST_F(MainWindowMenuTest, FullScreenTheMenuBarLiesOverTheBorderAndHelpOpensUnderIt) {
    writeFile("POKER.INI", "[Settings]\nFullScreen=Yes\n");
    writeFile("poker.hlp", "Yarlo Poker help 1\n@topic contents Contents\nEverything about the game.\n");
    backend().facts.screenWidth = 800;
    backend().facts.screenHeight = 600;
    MainWindow& window = open();
    enter(new Room);
    // The borders are equal on both sides: 800 - 2 * 80 leaves 640 across, 600 - 2 * 60 leaves 480
    // down.
    EXPECT_EQ(window.playArea.left, 80);
    EXPECT_EQ(window.playArea.top, 60);
    EXPECT_EQ(platform::clientAreaTop(), 0);
    backend().navigationKey(backend().now, platform::KEY_F1);
    pump();
    ASSERT_TRUE(platform::isHelpWindowOpen());
    const platform::HelpWindowLayout layout = platform::helpWindowLayout();
    EXPECT_GE(layout.box.top, platform::menuBarHeight()) << "the bar stays readable above the help";
    // A pixel near the far corner of the text area, away from the short topic, shows the blank
    // page colour.
    EXPECT_EQ(backend().framePixel(layout.text.right - 3, layout.text.bottom - 3), 0xFFFFFFu);
    const char* frames = std::getenv("YARLO_FRAME_DIR");
    EXPECT_TRUE(backend().saveFramePng((frames ? std::string(frames) : folder) + "/help-full-screen.png"));
    backend().character(backend().now, 27);
    pump();
    EXPECT_FALSE(platform::isHelpWindowOpen());
}

} // namespace
