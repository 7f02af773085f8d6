/*
 * These tests fix the order and the addressing of what the message queue hands out. They feed it
 * posted messages, raw input and paint requests, then empty it with drain and compare the whole
 * list, so a surplus message fails a test as surely as a missing one. Messages are taken but not
 * dispatched, which is why the windows need no behaviour of their own. The last two tests cover
 * scripted message boxes and how visible windows are put together into one screen frame.
 */
#include "support/HeadlessTest.h"

#include "platform/Clock.h"
#include "platform/MessageQueue.h"
#include "platform/Screen.h"
#include "platform/Window.h"

#include <vector>

namespace {

using platform::Message;
using platform::MessageKind;
using platform::RawEvent;
using platform::RawEventKind;

void ignore(platform::Window&, const Message&) {}

// The button is set to the left one for every kind of event, so a test pressing a button need not
// name it.
RawEvent raw(RawEventKind kind, int x = 0, int y = 0, int code = 0) {
    RawEvent event;
    event.kind = kind;
    event.x = x;
    event.y = y;
    event.code = code;
    event.button = platform::BUTTON_LEFT;
    return event;
}

// Ends when nothing is due at the present clock time; input scheduled for later stays behind.
// Taking a paint message is enough to clear the window's request, so the loop ends although
// nothing is painted.
std::vector<Message> drain() {
    std::vector<Message> messages;
    Message message;
    while (platform::takeMessage(message))
        messages.push_back(message);
    return messages;
}

class MessageQueueTest : public HeadlessTest {
protected:
    // As a member it is built before SetUp runs and destroyed after TearDown. It starts without
    // bounds or surface, which each test sets as far as it needs them.
    platform::Window main{ignore, nullptr, true};
};

// The requests are made in nearly the reverse of the expected order: paint, key, command, quit.
// The result therefore shows ranking by kind, not order of arrival.
TEST_F(MessageQueueTest, PostedMessagesComeFirstThenInputThenPaint) {
    main.setBounds({0, 0, 640, 480});
    main.show(); // asks for a paint
    platform::injectInput(raw(RawEventKind::Character, 0, 0, 'a'));
    Message command;
    command.kind = MessageKind::Command;
    command.window = &main;
    command.code = 40001;
    platform::postMessage(command);
    // Quit takes its turn among the posted messages, behind the command, and carries 3 as its
    // code.
    platform::postQuitMessage(3);

    const std::vector<Message> messages = drain();
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0].kind, MessageKind::Command);
    EXPECT_EQ(messages[1].kind, MessageKind::Quit);
    EXPECT_EQ(messages[1].code, 3);
    EXPECT_EQ(messages[2].kind, MessageKind::Character);
    EXPECT_EQ(messages[2].code, 'a');
    EXPECT_EQ(messages[3].kind, MessageKind::Paint);
    EXPECT_EQ(messages[3].window, &main);
    EXPECT_FALSE(main.needsPaint());
}

TEST_F(MessageQueueTest, MouseMovesCoalesceIntoTheLatestPositionBetweenOtherInput) {
    main.setBounds({0, 0, 640, 480});
    // Five events become three messages: (1,1) and (2,2) merge into (2,2), the press stays, and
    // (4,4) and (5,6) merge into (5,6). Moves must not merge across the press, or it would seem to
    // happen at the wrong point of the path.
    for (const RawEvent& e : {raw(RawEventKind::MouseMove, 1, 1), raw(RawEventKind::MouseMove, 2, 2),
                              raw(RawEventKind::ButtonDown, 3, 3), raw(RawEventKind::MouseMove, 4, 4),
                              raw(RawEventKind::MouseMove, 5, 6)})
        platform::injectInput(e);
    const std::vector<Message> messages = drain();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].kind, MessageKind::MouseMove);
    EXPECT_EQ(messages[0].x, 2);
    EXPECT_EQ(messages[1].kind, MessageKind::ButtonDown);
    EXPECT_EQ(messages[1].button, platform::BUTTON_LEFT);
    EXPECT_EQ(messages[2].kind, MessageKind::MouseMove);
    EXPECT_EQ(messages[2].x, 5);
    EXPECT_EQ(messages[2].y, 6);
}

TEST_F(MessageQueueTest, MouseGoesToTheTopWindowUnderItOrToTheCapture) {
    main.setBounds({0, 0, 640, 480});
    main.show();
    platform::Window popup(ignore, nullptr, false);
    // The numbers are left, top, right and bottom, so the popup is 100 wide and 50 high.
    popup.setBounds({100, 100, 200, 150});
    popup.show();
    // Throws away the paints that showing the two windows asked for, so that only mouse messages
    // are counted below.
    drain();

    // Positions go in as screen coordinates and come out relative to the receiving window:
    // (110,120) less (100,100) is (10,20). The second press misses the popup and falls to main.
    platform::injectInput(raw(RawEventKind::ButtonDown, 110, 120));
    platform::injectInput(raw(RawEventKind::ButtonDown, 50, 60));
    std::vector<Message> messages = drain();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].window, &popup);
    EXPECT_EQ(messages[0].x, 10);
    EXPECT_EQ(messages[0].y, 20);
    EXPECT_EQ(messages[1].window, &main);

    // With the capture set, the popup gets the release at (50,60) although it lies outside. Its x
    // is 50 - 100 = -50, which appears as 65486.
    platform::setCapture(&popup);
    platform::injectInput(raw(RawEventKind::ButtonUp, 50, 60));
    messages = drain();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].window, &popup);
    // Left of the window, as a 16-bit word.
    EXPECT_EQ(messages[0].x, 65536 - 50);
    // The capture is given up while the popup still exists, as the popup is destroyed at the end
    // of this test.
    platform::releaseCapture();
}

TEST_F(MessageQueueTest, CloseGoesToTheMainWindowAndScheduledInputWaitsForTheClock) {
    // The close is set for clock time 1500, so the first drain finds nothing and the one after the
    // 500 ms sleep finds it. It is addressed to main although that window was never shown.
    backend().closeWindow(1500);
    EXPECT_TRUE(drain().empty());
    platform::sleep(500);
    const std::vector<Message> messages = drain();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MessageKind::Close);
    EXPECT_EQ(messages[0].window, &main);
}

TEST_F(MessageQueueTest, ScriptedAnswersAreTakenInOrderAndAnUnansweredBoxFails) {
    platform::scriptMessageBoxAnswer(platform::MessageBoxAnswer::No);
    platform::scriptMessageBoxAnswer(platform::MessageBoxAnswer::Yes);
    using platform::MessageBoxButtons;
    using platform::MessageBoxIcon;
    EXPECT_EQ(platform::messageBox("one", "A", MessageBoxButtons::YesNo, MessageBoxIcon::Question),
              platform::MessageBoxAnswer::No);
    EXPECT_EQ(platform::messageBox("two", "B", MessageBoxButtons::YesNo, MessageBoxIcon::Question),
              platform::MessageBoxAnswer::Yes);

    std::vector<std::string> unanswered;
    backend().onUnansweredBox = [&](const platform::MessageBoxRequest& box) {
        unanswered.push_back(box.text);
    };
    // Both scripted answers are used up by now, so this box goes to the hook. It is still listed
    // among the shown boxes.
    platform::messageBox("three", "C", MessageBoxButtons::Ok, MessageBoxIcon::Error);
    EXPECT_EQ(unanswered, std::vector<std::string>{"three"});
    ASSERT_EQ(platform::shownMessageBoxes().size(), 3u);
    EXPECT_EQ(platform::shownMessageBoxes()[1].caption, "B");
}

TEST_F(MessageQueueTest, TheScreenIsComposedFromTheVisibleWindowsInStackingOrder) {
    ASSERT_TRUE(platform::openScreen(4, 2, "t"));
    const uint8_t under[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    const uint8_t over[2] = {7, 8};
    main.setBounds({0, 0, 4, 2});
    main.setSurface(under, 4, 2, 4);
    main.show();
    platform::Window popup(ignore, nullptr, false);
    // Only column 3 of row 1 is on the 4 x 2 screen. The 7 lands at index 1 * 4 + 3 = 7, and the 8
    // would be in column 4 and is cut off.
    popup.setBounds({3, 1, 5, 2}); // partly off the screen
    popup.setSurface(over, 2, 1, 2);
    popup.show();
    platform::Color red{255, 0, 0};
    // One colour is set at entry 1, which leaves the pixel values in the frame as they are.
    platform::setPalette(&red, 1, 1);
    EXPECT_EQ(backend().lastFrame, (std::vector<uint8_t>{1, 1, 1, 1, 1, 1, 1, 7}));
    EXPECT_EQ(backend().lastPalette[1].red, 255);
    popup.hide();
    // With the popup hidden, a newly composed frame shows main's 1 again where the 7 was.
    platform::presentScreen();
    EXPECT_EQ(backend().lastFrame[7], 1);
}

} // namespace
