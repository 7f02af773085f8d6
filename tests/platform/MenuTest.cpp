/*
 * Runs the menu bar of a main window on the headless backend and listens to what the window is
 * told. Input is scheduled on the backend at given times, runFrames then takes and dispatches
 * messages while time passes, and the messages recorded by the window procedure show which
 * commands came out. Item rectangles are in client coordinates, where the bar lies above zero when
 * it has a strip of its own, so the tests turn them into frame pixels before they click. An open
 * item has a rectangle only while its menu is open, so it is asked for inside a scheduled call.
 */
#include "support/HeadlessTest.h"

#include "platform/Clock.h"
#include "platform/Menu.h"
#include "platform/MessageQueue.h"
#include "platform/Screen.h"
#include "platform/Window.h"

#include <utility>
#include <vector>

namespace {

using platform::MENU_CHECKED;
using platform::MENU_GREYED;
using platform::MenuEntry;
using platform::Message;
using platform::MessageKind;
using platform::Rect;

constexpr int MENU = 500;

// The first number is the depth: 0 on the bar, 1 in the drop-down of the bar item before it, 2 in
// the sub-menu of the entry before that. The second is the command, 0 for entries that choose
// nothing, and a null text is a separator. In Game, counted from 0, the separator is 2, More is 3
// and Exit is 4, which the tests by position rely on.
const MenuEntry ENTRIES[] = {
    {0, 0, "&Game", 0}, {1, 11, "&Deal", 0},  {1, 12, "&Shuffle", MENU_GREYED}, {1, 0, nullptr, 0},
    {1, 0, "&More", 0}, {2, 21, "&Left", 0},  {2, 22, "&Right", MENU_CHECKED},  {1, 13, "E&xit", 0},
    {0, 0, "&Help", 0}, {1, 31, "&About", 0},
};

// The window procedure is a plain function and cannot hold the fixture, so it finds the running
// test's list through this pointer. It is null between tests, and then nothing is recorded.
std::vector<Message>* heard = nullptr;

void record(platform::Window&, const Message& message) {
    if (heard)
        heard->push_back(message);
}

class MenuTest : public HeadlessTest {
protected:
    // The menu is registered and made the class menu before the window is created, since that is
    // when the main window takes it. The list is connected earlier still, so that messages of the
    // creation itself have somewhere to go.
    void SetUp() override {
        HeadlessTest::SetUp();
        heard = &messages;
        platform::addMenuResource(MENU, ENTRIES, static_cast<int>(std::size(ENTRIES)));
        platform::setClassMenu(MENU);
        ASSERT_TRUE(platform::openScreen(640, 480, "test"));
        main = std::make_unique<platform::Window>(record, nullptr, true);
        main->setBounds({0, 0, 640, 480});
        main->show();
    }

    void TearDown() override {
        // The window goes first, while the list it reports to is still connected and before the
        // base class clears up.
        main.reset();
        heard = nullptr;
        HeadlessTest::TearDown();
    }

    // Takes at most one message a round, then lets 10 ms pass. The usual 30 rounds make 300 ms,
    // well past the latest input scheduled in these tests, at t + 110.
    void runFrames(int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            Message message;
            if (platform::takeMessage(message))
                platform::dispatchMessage(message);
            platform::sleep(10);
        }
    }

    // The chosen commands in the order they arrived, so a comparison also catches a command sent
    // twice.
    std::vector<int> commands() const {
        std::vector<int> ids;
        for (const Message& m : messages)
            if (m.kind == MessageKind::Command)
                ids.push_back(m.code);
        return ids;
    }

    int count(MessageKind kind) const {
        int n = 0;
        for (const Message& m : messages)
            n += m.kind == kind;
        return n;
    }

    // The middle of a screen rectangle, in frame pixels.
    int frameX(const Rect& r) const { return (r.left + r.right) / 2; }
    // Client coordinates begin below the bar, so its height is added. A bar item from -20 to 0 has
    // its middle at -10, which is row 10 of the frame.
    int frameY(const Rect& r) const { return (r.top + r.bottom) / 2 + platform::clientAreaTop(); }

    // Clicks the item of the open menus once the click before has opened them.
    void clickOpenItemAt(uint64_t at, int command) {
        // The values are captured by copy, as this method has returned by the time the call runs.
        backend().scheduleCall(at, [this, at, command] {
            const Rect r = platform::openMenuItemRect(command);
            // Ends the scheduled call only: the test goes on, marked as failed, without the click.
            ASSERT_FALSE(r.isEmpty()) << "item " << command << " is not open";
            backend().click(at, frameX(r), frameY(r), platform::BUTTON_LEFT);
        });
    }

    std::unique_ptr<platform::Window> main;
    std::vector<Message> messages;
};

TEST_F(MenuTest, TheMainWindowGetsItsClassMenuAboveItsClientArea) {
    EXPECT_EQ(platform::menuBarResource(), MENU);
    EXPECT_EQ(platform::menuBarHeight(), 20);
    EXPECT_EQ(platform::clientAreaTop(), 20);
    EXPECT_EQ(platform::screenHeight(), 480);
    // The frame holds the client area and the bar above it: 480 + 20.
    EXPECT_EQ(backend().imageHeight, 500);
    const Rect game = platform::menuBarItemRect(0);
    const Rect help = platform::menuBarItemRect(1);
    EXPECT_EQ(game.top, -20);
    EXPECT_EQ(game.bottom, 0);
    EXPECT_EQ(help.left, game.right);
    // The bar has two items, and a position past them gives an empty rectangle, not a failure.
    EXPECT_TRUE(platform::menuBarItemRect(2).isEmpty());
}

TEST_F(MenuTest, InFullScreenTheBarLiesOverTheTopBorderWhenThereIsRoom) {
    struct Case {
        int displayWidth, displayHeight, clientWidth, clientHeight, clientTop;
    };
    // The numbers fit a 640 by 480 picture centred in the client area. 1920 by 1080 halved is 960
    // by 540, with a border of 30 rows above the picture, enough for the 20 of the bar. 1280 by
    // 1024 halved is 640 by 512, whose border of 16 is too thin, so the bar gets its own strip and
    // leaves 492. 1280 by 960 halved would leave no row for the bar, so it stays at full size.
    for (const Case c : {Case{800, 600, 800, 600, 0}, Case{1920, 1080, 960, 540, 0},
                         Case{1280, 1024, 640, 492, 20}, Case{1280, 960, 1280, 960, 0}}) {
        // The display size is set before the switch to full screen, which works out the layout
        // from it.
        backend().facts.screenWidth = c.displayWidth;
        backend().facts.screenHeight = c.displayHeight;
        platform::setFullScreen(true);
        EXPECT_EQ(platform::screenWidth(), c.clientWidth) << c.displayWidth;
        EXPECT_EQ(platform::screenHeight(), c.clientHeight) << c.displayWidth;
        EXPECT_EQ(platform::clientAreaTop(), c.clientTop) << c.displayWidth;
        EXPECT_EQ(backend().imageHeight, c.clientHeight + c.clientTop) << c.displayWidth;
        platform::presentScreen();
        // Close to the right edge, clear of the bar's items. Row 5 is inside the 20 rows of the
        // bar and row 25 is below them.
        EXPECT_EQ(backend().framePixel(c.clientWidth - 5, 5), 0xD4D0C8u) << "the bar's face";
        EXPECT_EQ(backend().framePixel(c.clientWidth - 5, 25), 0u) << "the client area below it";

        // The bar takes the press even where it lies over the main window, and chooses.
        messages.clear();
        backend().chooseMenuCommand(backend().now, 31);
        runFrames();
        EXPECT_EQ(commands(), std::vector<int>{31}) << c.displayWidth;
        EXPECT_EQ(count(MessageKind::ButtonDown), 0) << c.displayWidth;
        // Back to the window, so that the next display size is taken up by a new switch.
        platform::setFullScreen(false);
    }
}

TEST_F(MenuTest, AnItemChosenByMouseIsPostedAfterTheMenuLoop) {
    const Rect game = platform::menuBarItemRect(0);
    const uint64_t t = backend().now;
    backend().click(t, frameX(game), frameY(game), platform::BUTTON_LEFT);
    // The first click opens the menu at t; 50 ms later it is open and Deal has a rectangle.
    clickOpenItemAt(t + 50, 11);
    runFrames();
    EXPECT_EQ(commands(), std::vector<int>{11});
    EXPECT_EQ(count(MessageKind::EnterMenuLoop), 1);
    EXPECT_EQ(count(MessageKind::ExitMenuLoop), 1);
    EXPECT_FALSE(platform::isMenuOpen());
    // The clicks went to the menus, not to the window.
    EXPECT_EQ(count(MessageKind::ButtonDown), 0);
    EXPECT_EQ(count(MessageKind::ButtonUp), 0);
}

TEST_F(MenuTest, MovingAlongTheBarSwitchesMenusAndOverASubMenuItOpens) {
    const Rect game = platform::menuBarItemRect(0);
    const Rect help = platform::menuBarItemRect(1);
    const uint64_t t = backend().now;
    backend().click(t, frameX(game), frameY(game), platform::BUTTON_LEFT);
    // With a menu open, moving over another bar item is enough to switch, no button needed.
    backend().mouseMove(t + 10, frameX(help), frameY(help));
    bool helpOpen = false;
    // What is open has to be noted in the middle of the run, as nothing is open at its end. The
    // local is captured by reference, which holds because runFrames makes the call before this
    // test returns.
    backend().scheduleCall(t + 20, [&] { helpOpen = !platform::openMenuItemRect(31).isEmpty(); });
    backend().mouseMove(t + 30, frameX(game), frameY(game));
    // Over "More" (the fifth item of Game) its sub-menu opens; then a click on "Left".
    backend().scheduleCall(t + 40, [this, t] {
        // More has no command to find it by, so it is reached from Exit, the item right below:
        // nine rows above the top of Exit is inside More.
        const Rect exit = platform::openMenuItemRect(13);
        backend().mouseMove(t + 50, exit.left + 10, exit.top - 9 + platform::clientAreaTop());
    });
    clickOpenItemAt(t + 60, 21);
    runFrames();
    EXPECT_TRUE(helpOpen);
    EXPECT_EQ(commands(), std::vector<int>{21});
}

TEST_F(MenuTest, SubMenusOpenOnTheWayAndAGreyedItemIsNotChosen) {
    const Rect game = platform::menuBarItemRect(0);
    const uint64_t t = backend().now;
    backend().click(t, frameX(game), frameY(game), platform::BUTTON_LEFT);
    clickOpenItemAt(t + 50, 12); // greyed: nothing happens, the menu stays
    bool openAfterGreyed = false;
    // Looks between the click on the greyed item at t + 50 and the first key at t + 100, so what
    // it sees is the work of that click alone.
    backend().scheduleCall(t + 80, [&] { openAfterGreyed = platform::isMenuOpen() && commands().empty(); });
    backend().character(t + 100, 'm'); // the "More" sub-menu by its mnemonic
    // Right is checked in the menu, which does not keep it from being chosen.
    backend().character(t + 110, 'r');
    runFrames();
    EXPECT_TRUE(openAfterGreyed);
    EXPECT_EQ(commands(), std::vector<int>{22});
}

TEST_F(MenuTest, TheKeyboardOpensMovesChoosesAndCancels) {
    struct Case {
        const char* what;
        std::vector<platform::RawEvent> keys;
        std::vector<int> expected;
    };
    auto key = [](platform::RawEventKind kind, int code) {
        platform::RawEvent e;
        e.kind = kind;
        e.code = code;
        return e;
    };
    using K = platform::RawEventKind;
    // Alt+G opens Game with Deal selected, so Enter alone gives 11. Two steps down go over
    // Shuffle, which can be selected though greyed, and past the separator to More; one Enter
    // opens it and the next takes Left. F10 only enters the bar, so Right goes to Help and Down
    // opens it. The first Esc closes the drop-down, the second leaves the bar, and the Enter after
    // that chooses nothing.
    const Case cases[] = {
        {"Alt+G, Enter", {key(K::SystemKey, 'G'), key(K::Character, 13)}, {11}},
        {"Alt+G, Down skips the separator",
         {key(K::SystemKey, 'G'), key(K::NavigationKey, platform::KEY_DOWN),
          key(K::NavigationKey, platform::KEY_DOWN), key(K::Character, 13), key(K::Character, 13)},
         {21}},
        {"Up wraps to the last",
         {key(K::SystemKey, 'G'), key(K::NavigationKey, platform::KEY_UP), key(K::Character, 13)},
         {13}},
        {"F10, Right, Down, Enter",
         {key(K::NavigationKey, platform::KEY_F10), key(K::NavigationKey, platform::KEY_RIGHT),
          key(K::NavigationKey, platform::KEY_DOWN), key(K::Character, 13)},
         {31}},
        {"a mnemonic chooses", {key(K::SystemKey, 'G'), key(K::Character, 'x')}, {13}},
        {"Esc twice leaves",
         {key(K::SystemKey, 'G'), key(K::Character, 27), key(K::Character, 27), key(K::Character, 13)},
         {}},
    };
    for (const Case& c : cases) {
        messages.clear();
        // The keys of a case share one time, so they have to be delivered in the order they were
        // scheduled.
        for (const platform::RawEvent& e : c.keys)
            backend().scheduleInput(backend().now, e);
        runFrames();
        EXPECT_EQ(commands(), c.expected) << c.what;
        // Also what the next case needs: it starts with the menus shut.
        EXPECT_FALSE(platform::isMenuOpen()) << c.what;
    }
}

// Items of a drop-down go by position, pop-ups and separators too, until the menu is loaded again.
TEST_F(MenuTest, ItemsOfADropDownAreTakenOutByPosition) {
    // Taking out position 2 moves what follows up by one, so More is then at 2 itself and goes by
    // the same call. Exit moves from 4 to 3 and then to 2.
    ASSERT_TRUE(platform::removeMenuItemAt(0, 2)); // the separator
    EXPECT_EQ(platform::menuItemPath(13), (std::vector<int>{0, 3}));
    ASSERT_TRUE(platform::removeMenuItemAt(0, 2)); // "&More" with its sub-menu
    EXPECT_TRUE(platform::menuItemPath(21).empty());
    EXPECT_EQ(platform::menuItemPath(13), (std::vector<int>{0, 2}));
    // Three items are left in Game, 0 to 2, so 3 is the first position past them; the bar has
    // menus 0 and 1. A refused position removes nothing.
    for (auto [menu, item] : {std::pair{0, 3}, std::pair{0, -1}, std::pair{2, 0}, std::pair{-1, 0}})
        EXPECT_FALSE(platform::removeMenuItemAt(menu, item)) << menu << " " << item;
    // Loading again starts from the entries as registered, so More is back at 3 with Right second
    // in it.
    ASSERT_TRUE(platform::setMenuBar(MENU));
    EXPECT_EQ(platform::menuItemPath(22), (std::vector<int>{0, 3, 1}));
}

TEST_F(MenuTest, ItemsAreGreyedAndCheckedByCommandAndByPosition) {
    EXPECT_FALSE(platform::isMenuCommandEnabled(12));
    EXPECT_TRUE(platform::isMenuCommandChecked(22));
    // Commands are found at any depth: Shuffle is in the drop-down, Left and Right are in the
    // sub-menu.
    EXPECT_TRUE(platform::enableMenuCommand(12, true));
    EXPECT_TRUE(platform::checkMenuCommand(22, false));
    EXPECT_TRUE(platform::checkMenuCommand(21, true));
    EXPECT_TRUE(platform::isMenuCommandEnabled(12));
    EXPECT_FALSE(platform::isMenuCommandChecked(22));
    EXPECT_TRUE(platform::isMenuCommandChecked(21));
    // The result tells whether the item was found, so an unknown command gives false, as does one
    // already removed, below.
    EXPECT_FALSE(platform::enableMenuCommand(99, true));
    EXPECT_TRUE(platform::removeMenuCommand(21));
    EXPECT_FALSE(platform::checkMenuCommand(21, true));
    EXPECT_FALSE(platform::removeMenuCommand(21));

    // A greyed menu of the bar does not open.
    EXPECT_TRUE(platform::enableMenuPosition(0, false));
    EXPECT_FALSE(platform::enableMenuPosition(5, false));
    EXPECT_FALSE(platform::isMenuPositionEnabled(0));
    backend().systemKey(backend().now, 'G');
    // If Alt+G had opened the menu, this Enter would have chosen Deal.
    backend().character(backend().now, 13);
    runFrames();
    EXPECT_TRUE(commands().empty());

    // Loading the menu again brings back its states as written.
    ASSERT_TRUE(platform::setMenuBar(MENU));
    EXPECT_TRUE(platform::isMenuPositionEnabled(0));
    EXPECT_FALSE(platform::isMenuCommandEnabled(12));
    // Finds the command that was removed above, so the reload brings back items as well as states.
    EXPECT_TRUE(platform::checkMenuCommand(21, true));
    // No menu was registered under this number.
    EXPECT_FALSE(platform::setMenuBar(MENU + 1));
}

TEST_F(MenuTest, APressOutsideTheMenusClosesThemAndIsNotPassedOn) {
    const Rect help = platform::menuBarItemRect(1);
    const uint64_t t = backend().now;
    backend().click(t, frameX(help), frameY(help), platform::BUTTON_LEFT);
    // Far from the open menu and inside the main window, which would get a button message if the
    // press were passed on.
    backend().click(t + 30, 600, 400, platform::BUTTON_LEFT);
    runFrames();
    EXPECT_TRUE(commands().empty());
    EXPECT_FALSE(platform::isMenuOpen());
    EXPECT_EQ(count(MessageKind::ButtonDown), 0);
    // Closing without a choice still ends the menu loop, and the window is told of it once.
    EXPECT_EQ(count(MessageKind::ExitMenuLoop), 1);
}

platform::HitTest refuseEverything(platform::Window&, int, int) {
    return platform::HitTest::Refuse;
}

TEST_F(MenuTest, AModalPanelKeepsTheMenusShut) {
    // The main window refuses the mouse, menu bar included, and the panel holds the keys.
    main->setHitTest(refuseEverything);
    // A local window, so it is gone before the fixture takes down the main one. It shares the
    // window procedure, so what it hears lands in the same list.
    platform::Window panel(record, nullptr, false);
    panel.setBounds({100, 100, 200, 200});
    panel.show();
    // Keys go to the active window, so from here on the panel gets them.
    platform::setActiveWindow(&panel);
    const Rect game = platform::menuBarItemRect(0);
    backend().click(backend().now, frameX(game), frameY(game), platform::BUTTON_LEFT);
    backend().systemKey(backend().now + 10, 'G');
    backend().navigationKey(backend().now + 20, platform::KEY_F10);
    runFrames();
    EXPECT_EQ(count(MessageKind::EnterMenuLoop), 0);
    // Alt+G comes through as an ordinary message instead of opening the Game menu.
    EXPECT_EQ(count(MessageKind::SystemKey), 1);
}

} // namespace
