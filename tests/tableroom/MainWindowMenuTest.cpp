#include "engine/ScreenFixture.h"

#include "tableroom/MenuCommands.h"
#include "tableroom/TableMenus.h"

#include "engine/CursorSprite.h"
#include "engine/Plane.h"

#include "platform/Menu.h"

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
    backend().chooseMenuCommand(backend().now, CMD_EXIT);
    backend().scheduleCall(backend().now + 5, [&] {
        sawArrow = platform::isMenuOpen() && !sprite->isVisible() &&
                   window.window->windowCursor() == platform::CursorShape::Arrow;
    });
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

} // namespace
