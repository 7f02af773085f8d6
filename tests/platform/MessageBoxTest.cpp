/*
 * These tests drive the modal message box on a simulated clock and input back end. Input has to be
 * scheduled before the box is opened, because the call returns only once an answer exists; the box
 * then meets the keys, clicks and callbacks while it waits. A box can be answered by a scripted
 * answer, by an automatic handler or by input to the drawn box, and the last two tests pin down
 * which comes first. The fixture puts a full-size main window behind the box, whose paints are
 * counted in a file-wide counter.
 */
#include "support/HeadlessTest.h"

#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/MessageQueue.h"
#include "platform/Screen.h"
#include "platform/Window.h"

#include <vector>

namespace {

using platform::MessageBoxAnswer;
using platform::MessageBoxButtons;
using platform::MessageBoxIcon;
using platform::MessageBoxRequest;
using platform::Rect;

// Shared by every window using countPaints, so SetUp sets it back to zero for each test.
int paints = 0;

void countPaints(platform::Window&, const platform::Message& message) {
    if (message.kind == platform::MessageKind::Paint)
        ++paints;
}

class MessageBoxTest : public HeadlessTest {
protected:
    // A failed ASSERT here keeps the test body from running, but TearDown still runs, with main
    // possibly null.
    void SetUp() override {
        HeadlessTest::SetUp();
        paints = 0;
        ASSERT_TRUE(platform::openScreen(640, 480, "test"));
        main = std::make_unique<platform::Window>(countPaints, nullptr, true);
        main->setBounds({0, 0, 640, 480});
        // The window is given a pointer into pixels, so that vector must not be resized while main
        // exists.
        main->setSurface(pixels.data(), 640, 480, 640);
        main->show();
    }

    void TearDown() override {
        // The window goes before the base class takes its own state down.
        main.reset();
        HeadlessTest::TearDown();
    }

    // defaultButton counts from zero in drawn order: with OkCancel, 0 is OK and 1 is Cancel.
    MessageBoxRequest request(MessageBoxButtons buttons, int defaultButton = 0) const {
        MessageBoxRequest r;
        r.text = "Are you sure?";
        r.caption = "Question";
        r.buttons = buttons;
        r.icon = MessageBoxIcon::Question;
        r.defaultButton = defaultButton;
        return r;
    }

    MessageBoxAnswer ask(const MessageBoxRequest& r) {
        return platform::messageBox(r.text.c_str(), r.caption.c_str(), r.buttons, r.icon, r.defaultButton);
    }

    // Declared before main, so that it is destroyed after the window that points into it.
    std::vector<uint8_t> pixels = std::vector<uint8_t>(640 * 480, 0);
    std::unique_ptr<platform::Window> main;
};

TEST_F(MessageBoxTest, KeysAnswerTheDrawnBox) {
    struct Case {
        MessageBoxButtons buttons;
        int defaultButton;
        int key;
        MessageBoxAnswer expected;
    };
    // Enter (13) takes the default button, so OkCancel with default 1 gives Cancel. Esc (27) gives
    // Cancel or No, and OK where that is the only button. A letter picks its button whatever the
    // default is: 'y' gives Yes although No is the default.
    const Case cases[] = {
        {MessageBoxButtons::Ok, 0, 13, MessageBoxAnswer::Ok},
        {MessageBoxButtons::Ok, 0, 27, MessageBoxAnswer::Ok},
        {MessageBoxButtons::OkCancel, 0, 13, MessageBoxAnswer::Ok},
        {MessageBoxButtons::OkCancel, 1, 13, MessageBoxAnswer::Cancel},
        {MessageBoxButtons::OkCancel, 0, 27, MessageBoxAnswer::Cancel},
        {MessageBoxButtons::YesNo, 0, 13, MessageBoxAnswer::Yes},
        {MessageBoxButtons::YesNo, 0, 27, MessageBoxAnswer::No},
        {MessageBoxButtons::YesNo, 0, 'n', MessageBoxAnswer::No},
        {MessageBoxButtons::YesNo, 1, 'y', MessageBoxAnswer::Yes},
    };
    for (const Case& c : cases) {
        // The time is taken from the clock afresh in each round, so the key still lies 30 ms ahead
        // after earlier boxes have used up time.
        backend().character(backend().now + 30, c.key);
        EXPECT_EQ(ask(request(c.buttons, c.defaultButton)), c.expected) << c.key;
        EXPECT_FALSE(platform::isMessageBoxUp());
    }
}

TEST_F(MessageBoxTest, TabMovesTheChoiceAndTheMouseAnswersOnRelease) {
    // Tab (9) at 30 ms moves the choice from OK to Cancel, and Enter at 40 ms takes it.
    backend().character(backend().now + 30, 9);
    backend().character(backend().now + 40, 13);
    EXPECT_EQ(ask(request(MessageBoxButtons::OkCancel)), MessageBoxAnswer::Cancel);

    const MessageBoxRequest r = request(MessageBoxButtons::YesNo);
    // Asking for the layout of the very request shown later gives the button positions without
    // fixed coordinates in the test.
    const platform::MessageBoxLayout layout = platform::messageBoxLayout(r);
    ASSERT_EQ(layout.buttonCount, 2);
    // Button rectangles do not include the band above the client area, so it is added to each y
    // passed to the back end; x needs no such shift.
    const int band = platform::clientAreaTop();
    const Rect yes = layout.buttons[0];
    const Rect no = layout.buttons[1];
    const uint64_t t = backend().now;
    // Pressed on Yes but let go elsewhere: no answer; then a click on No.
    backend().buttonDown(t + 30, yes.left + 5, yes.top + 5 + band);
    backend().buttonUp(t + 40, 5, 5);
    backend().click(t + 60, no.left + 5, no.top + 5 + band, platform::BUTTON_LEFT);
    EXPECT_EQ(ask(r), MessageBoxAnswer::No);
}

TEST_F(MessageBoxTest, PaintsGoOnWhileTheBoxIsUpAndItsTextIsWrapped) {
    paints = 0;
    // The callback falls due at 30 ms, while the box is waiting, and Enter closes the box at 60
    // ms. The paint can only reach countPaints in between if the box keeps serving other windows.
    backend().scheduleCall(backend().now + 30, [this] { main->invalidate({0, 0, 10, 10}); });
    backend().character(backend().now + 60, 13);
    platform::messageBox(
        "A long text that must be broken into several lines because it is far wider than a box "
        "may be on this screen.\n\nAnd a paragraph of its own.",
        "Caption", MessageBoxButtons::Ok, MessageBoxIcon::Information);
    EXPECT_GE(paints, 1);
    const MessageBoxRequest r = request(MessageBoxButtons::Ok);
    MessageBoxRequest wide = r;
    // Three words of 40 letters and two spaces make 122 characters, with only the spaces as places
    // to break. The box must wrap them and still lie within the 640 pixels of the screen.
    wide.text = std::string(40, 'x') + " " + std::string(40, 'y') + " " + std::string(40, 'z');
    const platform::MessageBoxLayout layout = platform::messageBoxLayout(wide);
    EXPECT_GE(layout.lines.size(), 2u);
    EXPECT_LE(layout.box.right, 640);
    EXPECT_GE(layout.box.left, 0);
}

TEST_F(MessageBoxTest, ABoxNobodyAnswersFailsWithItsText) {
    std::vector<std::string> unanswered;
    // The hook collects the text of a box that nothing answers; the YesNo box then returns No.
    backend().onUnansweredBox = [&](const MessageBoxRequest& box) { unanswered.push_back(box.text); };
    EXPECT_EQ(ask(request(MessageBoxButtons::YesNo)), MessageBoxAnswer::No);
    EXPECT_EQ(unanswered, std::vector<std::string>{"Are you sure?"});
    // Scripted answers still come first, drawn box or not.
    platform::scriptMessageBoxAnswer(MessageBoxAnswer::Yes);
    EXPECT_EQ(ask(request(MessageBoxButtons::YesNo)), MessageBoxAnswer::Yes);
}

TEST_F(MessageBoxTest, AnAutomaticAnswerTakesEveryBoxNoScriptedAnswerTook) {
    // The handler captures nothing, so the list it fills has to be static. That also makes it
    // outlive the test, hence the clear before use.
    static std::vector<std::string> asked;
    asked.clear();
    platform::setMessageBoxAutoAnswer([](const MessageBoxRequest& box) -> std::optional<MessageBoxAnswer> {
        asked.push_back(box.caption);
        if (box.caption == "Left to the player")
            return std::nullopt;
        return MessageBoxAnswer::Yes;
    });
    // The scripted No is used up by the first box, and the handler is not asked about that one.
    platform::scriptMessageBoxAnswer(MessageBoxAnswer::No);
    EXPECT_EQ(ask(request(MessageBoxButtons::YesNo)), MessageBoxAnswer::No);
    EXPECT_EQ(ask(request(MessageBoxButtons::YesNo)), MessageBoxAnswer::Yes);
    // The handler's Yes comes back even though this box has only an OK button: the answer is not
    // matched against the buttons.
    EXPECT_EQ(ask(request(MessageBoxButtons::Ok)), MessageBoxAnswer::Yes);
    // Without an answer from it, the box asks as usual: here the player's Esc in the drawn box.
    backend().character(backend().now + 30, 27);
    MessageBoxRequest left = request(MessageBoxButtons::OkCancel);
    left.caption = "Left to the player";
    EXPECT_EQ(ask(left), MessageBoxAnswer::Cancel);
    // Four boxes were opened but the handler saw three, since the script took the first. The list
    // of shown boxes counts all four, however they were answered.
    EXPECT_EQ(asked, (std::vector<std::string>{"Question", "Question", "Left to the player"}));
    EXPECT_EQ(platform::shownMessageBoxes().size(), 4u);
    // Removes the handler, so that it does not stay installed beyond this test.
    platform::setMessageBoxAutoAnswer(nullptr);
}

} // namespace
