#include "support/TextFixtures.h"

#include "engine/CursorBlinkScript.h"
#include "engine/InputEvent.h"
#include "engine/Plane.h"
#include "engine/TextField.h"
#include "engine/View.h"

#include <gtest/gtest.h>

#include <string>

using text::TextTest;

namespace {

class Room : public RoomBase {
public:
    Room() { setBackground(screen::BACKGROUND); }
};

class TextFieldTest : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        useFonts({text::plainFont()});
        writeCursorPicture();
        open();
        room = enter(new Room);
    }

    // Picture 2, the text cursor: 2 x 10 of colour 60.
    void writeCursorPicture() {
        assets::ArchiveWriter writer;
        writer.add("TEX ", TextField::TEXT_CURSOR_PICTURE, screen::solid(2, 10, 60));
        hooks.library->addArchive(memory.open(writer.bytes()));
    }

    TextField* field(int x = 100, int y = 200) {
        auto* f = new TextField;
        f->plane = room->plane;
        f->moveTo(x, y);
        f->init();
        f->show();
        return f;
    }

    static int type(TextField& f, int key, int eventType = EVENT_KEY) {
        InputEvent event;
        event.type = eventType;
        event.key = uint8_t(key);
        return f.handleEvent(event);
    }

    static void typeText(TextField& f, const char* text) {
        for (const char* c = text; *c; ++c)
            type(f, static_cast<uint8_t>(*c));
    }

    Room* room = nullptr;
};

TEST_F(TextFieldTest, TypedCharactersAreAppendedAndBackspaceTakesTheLastAway) {
    TextField* f = field();
    EXPECT_EQ(f->priority(), 1000);
    EXPECT_EQ(type(*f, 'J'), 1);
    typeText(*f, "o Ann\xE9");
    EXPECT_STREQ(f->text(), "Jo Ann\xE9");
    EXPECT_EQ(type(*f, 8), 1);
    EXPECT_STREQ(f->text(), "Jo Ann");
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(type(*f, 8), 1); // handled even when there is nothing left to take
    EXPECT_STREQ(f->text(), "");
}

TEST_F(TextFieldTest, KeysThatBelongToPanelsAndControlCodesAreNotTyped) {
    TextField* f = field();
    typeText(*f, "ab");
    // Enter, Esc and "!" .. "(" (the navigation keys' codes) go on to the panel and its buttons.
    for (int key : {13, 27, 33, 34, 36, 39, 40}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(type(*f, key), 0);
    }
    // Other control codes are taken but never join the text.
    for (int key : {0, 1, 9, 10, 28, 31, 127}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(type(*f, key), 1);
    }
    EXPECT_STREQ(f->text(), "ab");
    // Mouse events and a hidden field answer the event's own flag.
    InputEvent click;
    click.type = EVENT_MOUSE_DOWN;
    click.handled = 1;
    EXPECT_EQ(f->handleEvent(click), 1);
    EXPECT_EQ(type(*f, 'c', EVENT_MOUSE_UP), 0);
    f->hide();
    EXPECT_EQ(type(*f, 'c'), 0);
    EXPECT_STREQ(f->text(), "ab");
}

TEST_F(TextFieldTest, TakesNoMoreThanItsMaximumLength) {
    TextField* f = field();
    EXPECT_EQ(f->maxLength, TextField::MAX_TEXT_LENGTH);
    f->setMaxLength(8);
    typeText(*f, "Bartholomew");
    EXPECT_STREQ(f->text(), "Bartholo");
    EXPECT_EQ(type(*f, 'x'), 1);
    f->setMaxLength(1000);
    typeText(*f, std::string(300, 'z').c_str());
    EXPECT_EQ(std::string(f->text()).size(), size_t(TextField::MAX_TEXT_LENGTH));
}

TEST_F(TextFieldTest, TheCharacterFilterDecidesWhatMayBeTyped) {
    TextField* f = field();
    f->setCharacterFilter([](uint8_t c) { return c >= '0' && c <= '9'; });
    typeText(*f, "a1b2?3");
    EXPECT_STREQ(f->text(), "123");
    f->setCharacterFilter(nullptr); // back to the default
    typeText(*f, "x\t");
    EXPECT_STREQ(f->text(), "123x");
}

TEST_F(TextFieldTest, TheCursorFollowsThePenAndBlinksHalfASecondEach) {
    TextField* f = field(100, 200);
    View* cursor = f->cursorView;
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->plane, room->plane);
    EXPECT_EQ(cursor->priority(), 0);
    EXPECT_EQ(cursor->x(), 100);
    EXPECT_EQ(cursor->y(), 200);
    EXPECT_EQ(cursor->width(), 2);

    // The blink on the frame clock: shown for 30 ticks, hidden for 30.
    auto frameAt = [&](int t) {
        at(t);
        room->plane->animate();
    };
    frameAt(100);
    EXPECT_TRUE(cursor->isVisible());
    frameAt(129);
    EXPECT_TRUE(cursor->isVisible());
    frameAt(130);
    EXPECT_FALSE(cursor->isVisible());
    frameAt(159);
    EXPECT_FALSE(cursor->isVisible());
    frameAt(160);
    EXPECT_TRUE(cursor->isVisible());
    frameAt(170);
    frameAt(190);
    EXPECT_FALSE(cursor->isVisible());

    // Typing moves it after the text and starts it again, shown, at the next frame.
    typeText(*f, "AB");
    EXPECT_EQ(cursor->x(), 120);
    EXPECT_EQ(cursor->y(), 200);
    frameAt(191);
    EXPECT_TRUE(cursor->isVisible());
    frameAt(220);
    EXPECT_TRUE(cursor->isVisible());
    frameAt(221);
    EXPECT_FALSE(cursor->isVisible());

    f->moveTo(10, 20);
    EXPECT_EQ(cursor->x(), 30);
    EXPECT_EQ(cursor->y(), 20);

    // A wrapped text puts the cursor at the start of the next line.
    f->setWidth(15);
    EXPECT_EQ(cursor->x(), 20);
    EXPECT_EQ(cursor->y(), 30);
}

TEST_F(TextFieldTest, TheFieldAndItsCursorGoWithThePlaneInEitherOrder) {
    TextField* f = field();
    View* cursor = f->cursorView;
    ASSERT_NE(cursor, nullptr);
    // The cursor deleted first (as its plane may do) leaves the field nothing to delete twice.
    delete cursor;
    EXPECT_EQ(f->cursorView, nullptr);
    delete f;
    field(); // this one goes with the room
}

} // namespace
