/*
 * Drives buttons in a real room with simulated mouse events, keys and frame time, and checks what
 * they show, which events they take and when their actions run. A press starts on the button,
 * follows the mouse while held, and ends in an action only if the same mouse button is released
 * over it. The logging button notes each action with the frame time it ran at, so the log proves
 * both order and timing. Tests open the room before they make a button, because events reach it
 * through the room's plane.
 */
#include "support/PanelFixture.h"

#include "engine/Button.h"
#include "engine/ButtonRepeatScript.h"
#include "engine/CursorSprite.h"

#include "platform/MessageQueue.h"

#include <gtest/gtest.h>

namespace {

using namespace panels;

using Log = std::vector<std::string>;

// The log is a member of the fixture, so each test starts with an empty one. Entries read like
// primary@131: the kind of action, then the frame time.
class ButtonTest : public PanelTest {
protected:
    // A shown button at (100, 100) of the room's plane: its rectangle runs to (173, 124), edges inside.
    LoggingButton* button(int picture = PLAIN_BUTTON) {
        auto* b = new LoggingButton(log);
        b->setPicture(picture);
        b->moveTo(100, 100);
        b->setPriority(5);
        b->init();
        b->show();
        return b;
    }
    int colour(const Button& b) const { return STATE_COLOUR + b.cel(); }
    Log log;
};

// A view that counts the moves offered to it.
class MoveWatcher : public View {
public:
    int handleEvent(InputEvent& event) override {
        // Adds 1 for a move and 0 for other events. Returning 0 leaves the event to others.
        moves += event.type == EVENT_MOUSE_MOVE;
        return 0;
    }
    int moves = 0;
};

constexpr int L = MOD_LEFT_BUTTON;
constexpr int R = MOD_RIGHT_BUTTON;

TEST_F(ButtonTest, FollowsTheMouseThroughItsFourStatesAndActsOnceOnTheReleaseOverIt) {
    openRoom();
    auto* behind = new MoveWatcher;
    behind->setPicture(BACKGROUND);
    behind->init();
    behind->show();
    LoggingButton* b = button();
    EXPECT_EQ(b->cel(), BUTTON_NORMAL);

    // Moves are never taken: a view behind the button sees them too.
    EXPECT_EQ(send(EVENT_MOUSE_MOVE, 110, 110, 0), 0);
    EXPECT_EQ(behind->moves, 1);
    EXPECT_EQ(b->visualState(), BUTTON_HOVER);
    // The cel follows the state: 0 normal, 1 pressed, 2 disabled, 3 hover.
    EXPECT_EQ(b->cel(), 3);
    EXPECT_EQ(send(EVENT_MOUSE_DOWN, 110, 110, L), 1);
    EXPECT_EQ(b->cel(), 1);
    // Dragging off shows the normal look but keeps the press, so coming back shows it pressed
    // again without a new click.
    send(EVENT_MOUSE_MOVE, 300, 300, L);
    EXPECT_EQ(b->cel(), 0);
    send(EVENT_MOUSE_MOVE, 173, 124, L); // the far corner is on it
    EXPECT_EQ(b->cel(), 1);
    EXPECT_EQ(log, Log{});
    // A second press while held changes nothing.
    EXPECT_EQ(send(EVENT_MOUSE_DOWN, 400, 400, R), 0);
    EXPECT_EQ(b->cel(), 1);
    EXPECT_EQ(send(EVENT_MOUSE_UP, 173, 124, L), 1);
    EXPECT_EQ(log, Log{"primary@100"});
    EXPECT_EQ(b->cel(), 3);
    EXPECT_EQ(b->isPressed(), 0);

    // Pressed, moved off and released off: no action, and it shows normal.
    send(EVENT_MOUSE_DOWN, 110, 110, L);
    send(EVENT_MOUSE_MOVE, 200, 110, L);
    // The button still takes this release, since it ends a press that it holds, but runs nothing
    // because the mouse is elsewhere.
    EXPECT_EQ(send(EVENT_MOUSE_UP, 200, 110, L), 1);
    EXPECT_EQ(log, Log{"primary@100"});
    EXPECT_EQ(b->cel(), 0);
    // Off the button and not pressed, clicks pass by.
    EXPECT_EQ(send(EVENT_MOUSE_DOWN, 200, 110, L), 0);
    EXPECT_EQ(send(EVENT_MOUSE_UP, 200, 110, L), 0);
}

TEST_F(ButtonTest, ThePrimaryActionPostsTheCommandIdAsAMenuCommand) {
    openRoom();
    auto* b = new Button(15123, 0);
    b->setPicture(PLAIN_BUTTON);
    b->moveTo(10, 10);
    b->init();
    b->show();
    platform::Message message;
    // Empties the queue, so that the message taken after the click can only be the button's.
    while (platform::takeMessage(message)) {
    }
    send(EVENT_MOUSE_DOWN, 20, 20, L);
    send(EVENT_MOUSE_UP, 20, 20, L);
    ASSERT_TRUE(platform::takeMessage(message));
    EXPECT_EQ(message.kind, platform::MessageKind::Command);
    EXPECT_EQ(message.code, 15123);
    EXPECT_EQ(message.window, platform::mainWindow());
}

TEST_F(ButtonTest, APressWithOneMouseButtonAndAReleaseWithTheOtherRunsNoAction) {
    struct Case {
        int press, other;
        const char* action;
    } cases[] = {{L, R, "primary@100"}, {R, L, "secondary@100"}};
    openRoom();
    LoggingButton* b = button();
    for (const Case& c : cases) {
        send(EVENT_MOUSE_DOWN, 110, 110, c.press);
        // The release of the other mouse button is taken, yet it neither acts nor ends the press.
        EXPECT_EQ(send(EVENT_MOUSE_UP, 110, 110, c.other), 1);
        EXPECT_EQ(log, Log{});
        EXPECT_EQ(b->cel(), 1) << "still held by the first button";
        send(EVENT_MOUSE_UP, 110, 110, c.press);
        EXPECT_EQ(log, Log{c.action});
        log.clear();
    }
}

TEST_F(ButtonTest, BothBitsPressTheRightButtonAndTheRightReleaseRunsTheSecondaryAction) {
    openRoom();
    LoggingButton* b = button();
    send(EVENT_MOUSE_DOWN, 110, 110, L | R);
    // The right button counts as the one held, so this release of the left changes nothing.
    send(EVENT_MOUSE_UP, 110, 110, L);
    EXPECT_EQ(log, Log{});
    send(EVENT_MOUSE_UP, 110, 110, R);
    EXPECT_EQ(log, Log{"secondary@100"});
    EXPECT_EQ(b->cel(), 3);
}

TEST_F(ButtonTest, AutoRepeatActsAfterTheDelayThenEveryIntervalAndOnceMoreOnRelease) {
    openRoom();
    LoggingButton* b = button();
    b->setRepeat(30, 6);
    at(100);
    send(EVENT_MOUSE_DOWN, 110, 110, L);
    runTo(160);
    send(EVENT_MOUSE_UP, 110, 110, L);
    // Pressed at 100 with a delay of 30, it first acts at 131, the frame after the delay has
    // passed, then every 6 frames up to 155. The next would come at 161; the release at 160 adds
    // its own action before that.
    EXPECT_EQ(
        log, (Log{"primary@131", "primary@137", "primary@143", "primary@149", "primary@155", "primary@160"}));
    // The script that drives the repeat lives only as long as the press.
    EXPECT_EQ(b->script, nullptr);

    // The right button repeats the secondary action.
    log.clear();
    send(EVENT_MOUSE_DOWN, 110, 110, R);
    // Pressed at 160, so the same rule gives 160 + 31 = 191, then 197.
    runTo(197);
    EXPECT_EQ(log, (Log{"secondary@191", "secondary@197"}));
    send(EVENT_MOUSE_UP, 300, 300, R);
    log.clear();

    // Moving off drops the repeat for good; coming back does not start it again.
    send(EVENT_MOUSE_DOWN, 110, 110, L);
    // The press at 197 would first repeat at 228. Leaving at 210 comes before that, so nothing has
    // been logged yet.
    runTo(210);
    send(EVENT_MOUSE_MOVE, 300, 300, L);
    runTo(240);
    send(EVENT_MOUSE_MOVE, 110, 110, L);
    runTo(300);
    EXPECT_EQ(log, Log{});
    // The press itself survived the trip off the button, so a release over it still acts once.
    send(EVENT_MOUSE_UP, 110, 110, L);
    EXPECT_EQ(log, Log{"primary@300"});
}

TEST_F(ButtonTest, HidingOrDisablingAHeldButtonDropsThePressAndTheRepeat) {
    openRoom();
    LoggingButton* b = button();
    b->setRepeat(30, 6);
    send(EVENT_MOUSE_DOWN, 110, 110, L);
    b->hide();
    EXPECT_EQ(b->script, nullptr);
    EXPECT_EQ(b->isPressed(), 0);
    b->show();
    send(EVENT_MOUSE_DOWN, 110, 110, L);
    b->disable();
    EXPECT_EQ(b->script, nullptr);
    EXPECT_EQ(b->cel(), 2);
    // Far past the time of the first repeat, so a script that had survived would show in the log.
    runTo(200);
    EXPECT_EQ(send(EVENT_MOUSE_UP, 110, 110, L), 0);
    EXPECT_EQ(send(EVENT_MOUSE_DOWN, 110, 110, L), 0);
    b->setHotkey('x');
    EXPECT_EQ(typeKey('x'), 0);
    EXPECT_EQ(log, Log{});

    // Enabled again it shows hover when the room's cursor lies on it, else normal.
    room->plane->cursor->moveTo(110, 110);
    b->enable();
    EXPECT_EQ(b->cel(), 3);
    b->disable();
    room->plane->cursor->moveTo(10, 10);
    b->enable();
    EXPECT_EQ(b->cel(), 0);
}

TEST_F(ButtonTest, HotkeysMatchInEitherCaseTheAlternativeOneOnlyAsGivenAfterAFlash) {
    openRoom();
    LoggingButton* b = button();
    b->setHotkey('A');
    b->setHotkey2(' ');
    b->setAltHotkey('!');
    const uint64_t before = backend().now;
    EXPECT_EQ(typeKey('a'), 1);
    // The flash moves the backend's clock but not the frame time, which is why each entry in the
    // log below still says 100.
    EXPECT_EQ(backend().now - before, 100u) << "the pressed look stays up for 100 ms";
    // The pressed look reached the screen at once; the normal one waits for the next paint.
    EXPECT_EQ(screenAt(110, 110), STATE_COLOUR + BUTTON_PRESSED);
    EXPECT_EQ(b->cel(), 0);
    EXPECT_EQ(typeKey('A'), 1);
    EXPECT_EQ(typeKey(' '), 1);
    EXPECT_EQ(typeKey('!'), 1);
    // An ordinary hotkey ignores case, but the alternative one matches just the character given,
    // so 1 doesn't stand in for the exclamation mark.
    EXPECT_EQ(typeKey('1'), 0);
    EXPECT_EQ(typeKey('b'), 0);
    // Four keys were taken: a, A and space run the primary action, the exclamation mark the
    // secondary one.
    EXPECT_EQ(log, (Log{"primary@100", "primary@100", "primary@100", "secondary@100"}));

    // A key that no button takes is not handled; key 0 matches no unset hotkey.
    auto* plain = button();
    plain->moveTo(300, 300);
    log.clear();
    // This button has no hotkeys set, and an unset one must not match a key code of 0.
    EXPECT_EQ(typeKey(0), 0);
    EXPECT_EQ(log, Log{});
}

TEST_F(ButtonTest, OnlyTheAtmEnterKeyReleasedWithShiftCtrlAndAltSetsTheFreeWithdrawalFlag) {
    struct Case {
        int picture;
        int modifiers;
        int flag;
    } cases[] = {
        {ATM_ENTER_PICTURE, MOD_SHIFT | MOD_CTRL | MOD_ALT, 1},
        {ATM_ENTER_PICTURE, MOD_SHIFT | MOD_CTRL, 0},
        {ATM_ENTER_PICTURE, MOD_CTRL | MOD_ALT, 0},
        {ATM_ENTER_PICTURE, 0, 0},
        {PLAIN_BUTTON, MOD_SHIFT | MOD_CTRL | MOD_ALT, 0},
    };
    openRoom();
    for (const Case& c : cases) {
        // The flag is global and would otherwise carry over from the case before.
        freeWithdrawalFlag = 0;
        LoggingButton* b = button(c.picture);
        send(EVENT_MOUSE_DOWN, 110, 110, L | c.modifiers);
        send(EVENT_MOUSE_UP, 110, 110, L | c.modifiers);
        EXPECT_EQ(freeWithdrawalFlag, c.flag) << c.picture << " with " << c.modifiers;
        // The next case puts its button at the same place, so this one has to go first or it would
        // compete for the clicks.
        delete b;
    }
    // Released off the key, it acts on nothing.
    freeWithdrawalFlag = 0;
    button(ATM_ENTER_PICTURE);
    send(EVENT_MOUSE_DOWN, 110, 110, L | 7);
    send(EVENT_MOUSE_UP, 300, 300, L | 7);
    EXPECT_EQ(freeWithdrawalFlag, 0);
}

// A button whose action deletes it, on release or from its own repeat.
class SelfDeleting : public Button {
public:
    // The counter belongs to the test and is held by reference, because the button is gone by the
    // time it is read.
    explicit SelfDeleting(int& actions) : Button(0, 0), actions(actions) {}
    // Counts first: after the delete no member may be touched, here or in the code that called the
    // action.
    void primaryAction(int) override {
        ++actions;
        delete this;
    }
    int& actions;
};

TEST_F(ButtonTest, AButtonWhoseActionDeletesItLeavesNothingBehind) {
    openRoom();
    int actions = 0;
    // The first round deletes the button from within the release, the second from within its own
    // repeat script.
    for (int repeat : {0, 1}) {
        auto* b = new SelfDeleting(actions);
        b->setPicture(PLAIN_BUTTON);
        b->moveTo(100, 100);
        b->init();
        b->show();
        if (repeat) {
            b->setRepeat(2, 2);
            send(EVENT_MOUSE_DOWN, 110, 110, L);
            // Ten frames leave room for several repeats at 2 and 2, so a total of two actions
            // shows that the repeat ended with the button.
            runTo(theGame->frameTime() + 10);
        } else {
            send(EVENT_MOUSE_DOWN, 110, 110, L);
            send(EVENT_MOUSE_UP, 110, 110, L);
        }
    }
    EXPECT_EQ(actions, 2);
    // The button must have left both lists of the plane, or the next event or frame would reach a
    // deleted object.
    EXPECT_EQ(room->plane->views.count(), 0);
    EXPECT_EQ(room->plane->animated.count(), 0);
}

} // namespace
