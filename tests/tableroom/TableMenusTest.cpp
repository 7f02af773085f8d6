/*
 * Checks the table's menus and message boxes through the platform layer, from the state of single
 * items to the room change that Exit asks for. The fixture registers the menus, names the table's
 * menu and installs the command handler before it opens the screen and a plain window. Some tests
 * call the handler directly with a scripted answer; others queue clicks, keys and calls at times
 * counted from the backend's clock, and nothing of that happens until messages are pumped, by
 * runFrames or by an open message box. Tests that need a Game put it in theGame and take it away
 * again.
 */
#include "support/EngineTest.h"

#include "tableroom/MenuCommands.h"
#include "tableroom/TableMenus.h"

#include "engine/Game.h"

#include "platform/Clock.h"
#include "platform/Menu.h"
#include "platform/MessageQueue.h"
#include "platform/Screen.h"
#include "platform/Window.h"

#include <cstdlib>
#include <fstream>

namespace {

using platform::Rect;

// The window needs a message function, but these tests look only at menus and boxes.
void ignore(platform::Window&, const platform::Message&) {}

class TableMenusTest : public EngineTest {
protected:
    // The menus must be registered before one of them can be named as the class menu.
    void SetUp() override {
        EngineTest::SetUp();
        registerTableMenus();
        platform::setClassMenu(MENU_TABLE);
        platform::setCommandHandler(handleMenuCommand);
        ASSERT_TRUE(platform::openScreen(640, 480, "Yarlo Poker"));
        main = std::make_unique<platform::Window>(ignore, nullptr, true);
        main->setBounds({0, 0, 640, 480});
        // One byte a pixel, with rows of 640 bytes. The window draws from felt itself, so the
        // vector has to stay as long as the window does.
        main->setSurface(felt.data(), 640, 480, 640);
        main->show();
        platform::Color green{0, 96, 40};
        // Sets the one palette entry, 7, with which felt is filled, so that saved frames show a
        // green table behind the menus.
        platform::setPalette(&green, 7, 1);
    }

    // The window goes before the base class takes down what it was built on.
    void TearDown() override {
        main.reset();
        EngineTest::TearDown();
    }

    // Handles at most one message a pass and then sleeps for 10. The usual 40 passes come to 400,
    // well past the latest input queued here, at t + 160.
    void runFrames(int frames = 40) {
        for (int i = 0; i < frames; ++i) {
            platform::Message message;
            if (platform::takeMessage(message))
                platform::dispatchMessage(message);
            platform::sleep(10);
        }
    }

    // Frames for a person to look at go to YARLO_FRAME_DIR when it is set.
    void keepFrame(const char* name) {
        const char* folderName = std::getenv("YARLO_FRAME_DIR");
        const std::string file = (folderName ? std::string(folderName) : folder) + "/" + name;
        ASSERT_TRUE(backend().saveFramePng(file));
        std::ifstream in(file, std::ios::binary);
        // A PNG file starts with one byte that is no letter and then "PNG", hence the comparison
        // from the second byte. A file too short leaves zeros here and fails.
        char signature[4] = {};
        in.read(signature, 4);
        EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    }

    std::vector<uint8_t> felt = std::vector<uint8_t>(640 * 480, 7);
    std::unique_ptr<platform::Window> main;
};

TEST_F(TableMenusTest, TheTableMenuHoldsItsItemsWithTheirStates) {
    EXPECT_EQ(platform::menuBarResource(), MENU_TABLE);
    // The bar has seven menus, at positions 0 to 6; a position past the end answers an empty
    // rectangle.
    for (int position = 0; position < 7; ++position)
        EXPECT_FALSE(platform::menuBarItemRect(position).isEmpty()) << position;
    EXPECT_TRUE(platform::menuBarItemRect(7).isEmpty());
    for (int command : {40214, 48006, 40001, 48001, 44051, 48014, 47010, 48018, 44172, 40200, 40069, 44077})
        EXPECT_TRUE(platform::isMenuCommandEnabled(command)) << command;
    for (int command : {40201, 40011, 44144, 44150, 44153 + 1000})
        EXPECT_FALSE(platform::isMenuCommandEnabled(command)) << command;
    EXPECT_TRUE(platform::isMenuCommandChecked(44141));
    // High scores: slot s of game g is 46011 + 6 (g - 1) + (s - 1); slot 4 has none.
    EXPECT_TRUE(platform::isMenuCommandEnabled(46030)); // 7 Card Stud, $5,000
    // By the formula above, 46070 - 46011 = 59 = 6 * 9 + 5, which is game 10, slot 6.
    EXPECT_TRUE(platform::isMenuCommandEnabled(46070)); // Dealer's Choice, $500,000
    // Game 1, slot 4: 46011 + 0 + 3.
    EXPECT_FALSE(platform::isMenuCommandEnabled(46014));
    for (int menu : {MENU_NETWORK, MENU_CREDITS, MENU_ATM})
        EXPECT_TRUE(platform::hasMenuResource(menu));
}

TEST_F(TableMenusTest, ExitAsksFirstAndOkGoesToTheExitRoom) {
    theGame = new Game;
    ASSERT_NE(theGame, nullptr);
    // A value that is no room, so that any room change shows.
    theGame->nextRoomId = -1;
    // The box opens and closes within the handler's call, so its answer has to be scripted
    // beforehand.
    platform::scriptMessageBoxAnswer(platform::MessageBoxAnswer::Cancel);
    handleMenuCommand(main.get(), CMD_EXIT);
    EXPECT_EQ(theGame->nextRoomId, -1);
    ASSERT_EQ(platform::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(platform::shownMessageBoxes()[0].caption, "Exit");
    EXPECT_EQ(platform::shownMessageBoxes()[0].text,
              "Note: \"Exit\" saves bankroll and statistics (does not save "
              "current game).  Are you sure you want to exit?");
    EXPECT_EQ(platform::shownMessageBoxes()[0].buttons, platform::MessageBoxButtons::OkCancel);
    EXPECT_EQ(platform::shownMessageBoxes()[0].defaultButton, 0);
    platform::scriptMessageBoxAnswer(platform::MessageBoxAnswer::Ok);
    handleMenuCommand(main.get(), CMD_EXIT);
    EXPECT_EQ(theGame->nextRoomId, ROOM_EXIT);
    delete theGame;
    theGame = nullptr;
}

TEST_F(TableMenusTest, ExitChosenFromTheMenuAsksInADrawnBoxThatAPlayerCanRead) {
    theGame = new Game;
    ASSERT_NE(theGame, nullptr);
    theGame->nextRoomId = -1;
    const int band = platform::clientAreaTop();
    const uint64_t t = backend().now;
    const Rect game = platform::menuBarItemRect(0);
    // Opens the first menu of the bar. Clicks count from the top of the screen, so half the band's
    // height hits the bar.
    backend().click(t, (game.left + game.right) / 2, band / 2, platform::BUTTON_LEFT);
    // With the menu open, down to the sub-menu "Background".
    backend().navigationKey(t + 20, platform::KEY_DOWN);
    backend().navigationKey(t + 21, platform::KEY_DOWN);
    backend().navigationKey(t + 22, platform::KEY_DOWN);
    backend().navigationKey(t + 23, platform::KEY_RIGHT);
    backend().scheduleCall(t + 40, [this] { keepFrame("table-menu-game.png"); });
    // Escape closes only the sub-menu; the first menu must stay open for Exit to have a rectangle.
    backend().character(t + 50, 27);
    // Asked for at t + 60 and not earlier, because an item has a place only while its menu is
    // open. The rectangle counts from the client area, so the height of the bar is added for the
    // click.
    backend().scheduleCall(t + 60, [this, t] {
        const Rect exit = platform::openMenuItemRect(CMD_EXIT);
        ASSERT_FALSE(exit.isEmpty());
        backend().click(t + 70, (exit.left + exit.right) / 2,
                        (exit.top + exit.bottom) / 2 + platform::clientAreaTop(), platform::BUTTON_LEFT);
    });
    backend().scheduleCall(t + 150, [this] { keepFrame("exit-question.png"); });
    // Enter takes the default button, OK.
    backend().character(t + 160, 13);
    runFrames();
    EXPECT_EQ(theGame->nextRoomId, ROOM_EXIT);
    ASSERT_EQ(platform::shownMessageBoxes().size(), 1u);
    delete theGame;
    theGame = nullptr;
}

TEST_F(TableMenusTest, ATestChoosesDeepItemsByTheirCommand) {
    std::vector<int> chosen;
    // The handler below captures nothing, so it reaches the test's local vector through a static
    // pointer.
    static std::vector<int>* into = nullptr;
    into = &chosen;
    platform::setCommandHandler([](platform::Window*, int command) { into->push_back(command); });
    // Three levels down: Casino, Table Bet Limits, Stakes Multiplier, Quadruple; and a high score.
    backend().chooseMenuCommand(backend().now, 48014);
    backend().chooseMenuCommand(backend().now + 100, 46030);
    runFrames();
    EXPECT_EQ(chosen, (std::vector<int>{48014, 46030}));
    // Game 4 and slot 2 come out as 3 and 1 in the path, as positions count from 0.
    EXPECT_EQ(platform::menuItemPath(46030), (std::vector<int>{3, 3, 3, 1}));
    EXPECT_TRUE(platform::menuItemPath(12345).empty());
    // The handler outlives this test's vector, so it must not keep pointing there.
    into = nullptr;
}

TEST_F(TableMenusTest, TheModeMenuShowsItsCheckMarkAndGreyedCharacters) {
    const uint64_t t = backend().now;
    bool characterGreyed = false;
    backend().systemKey(t, 'M');
    backend().navigationKey(t + 10, platform::KEY_UP); // up from the first wraps to the last
    backend().navigationKey(t + 20, platform::KEY_RIGHT);
    backend().scheduleCall(t + 40, [&] {
        // Greyed counts only if the item is also on show, which proves that the sub-menu really
        // opened.
        characterGreyed =
            !platform::openMenuItemRect(44150).isEmpty() && !platform::isMenuCommandEnabled(44150);
        keepFrame("table-menu-mode.png");
    });
    // One Escape for each level that may still be open.
    for (int i = 0; i < 3; ++i)
        backend().character(t + 50 + i, 27);
    runFrames();
    EXPECT_TRUE(characterGreyed);
    EXPECT_FALSE(platform::isMenuOpen());
}

TEST_F(TableMenusTest, TheIconsOfTheBoxesShowTheirKind) {
    struct Case {
        platform::MessageBoxIcon icon;
        const char* file;
    };
    const Case cases[] = {{platform::MessageBoxIcon::Information, "box-information.png"},
                          {platform::MessageBoxIcon::Warning, "box-warning.png"},
                          {platform::MessageBoxIcon::Error, "box-error.png"},
                          {platform::MessageBoxIcon::None, "box-plain.png"}};
    for (const Case& c : cases) {
        // Read anew for each box, since the clock has moved on while the last one was open.
        const uint64_t t = backend().now;
        // Queued before the box opens, because messageBox returns only after the Enter at t + 30
        // has closed it. The case is copied into the call.
        backend().scheduleCall(t + 20, [this, c] { keepFrame(c.file); });
        backend().character(t + 30, 13);
        platform::messageBox("You need to wait for the hand to end before switching poker games.",
                             "Change Poker Game", platform::MessageBoxButtons::Ok, c.icon);
    }
    EXPECT_EQ(platform::shownMessageBoxes().size(), 4u);
}

} // namespace
