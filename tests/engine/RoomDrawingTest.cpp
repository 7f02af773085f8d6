/*
 * Puts picture views and panels into a room and checks the pixels that reach the back buffer and
 * the screen. Moving, showing or hiding a view only widens the window's dirty rectangle; pump then
 * runs the paint that redraws that area in the back buffer and copies it to the screen. A test
 * therefore opens the window, enters a room, changes views and pumps before it looks for them on
 * the screen. Expected holds a picture painted by hand, which differences compares with the screen
 * pixel by pixel.
 */
#include "support/ScreenFixture.h"

#include "engine/InputEvent.h"
#include "engine/Palette.h"
#include "engine/PictureView.h"
#include "engine/Plane.h"
#include "support/SerialOf.h"

#include <gtest/gtest.h>

namespace {

using namespace screen;

class Room : public RoomBase {
public:
    Room() { setBackground(BACKGROUND); }
};

// What the play area should show: the background, then rectangles of colour painted back to front.
struct Expected {
    // Rows run from the top down, and each pixel starts as 1, the colour index the background
    // shows.
    std::vector<uint8_t> pixels = std::vector<uint8_t>(size_t(PLAY_WIDTH) * PLAY_HEIGHT, 1);
    // Right and bottom are exclusive: {105, 105, 125, 125} fills 20 by 20 pixels, the last at
    // 124,124. Nothing is clipped, so the rectangle must lie inside the play area.
    void paint(const platform::Rect& r, uint8_t colour) {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                pixels[size_t(y) * PLAY_WIDTH + size_t(x)] = colour;
    }
};

class RoomDrawingTest : public ScreenTest {
protected:
    // Picture, position and priority are set before init, which places the view. A position of 0,0
    // counts as none, so a picture with a layout record goes where the record says.
    PictureView* view(int picture, int x, int y, int priority) {
        auto* v = new PictureView;
        v->setPicture(picture);
        v->moveTo(x, y);
        v->setPriority(priority);
        v->init();
        v->show();
        return v;
    }

    // Differences between the screen's play area and the expected picture, as "x,y" texts.
    std::vector<std::string> differences(const Expected& expected) const {
        // Holds at most five entries, so that a wholly wrong picture still gives a readable
        // failure. Each also names the colour found, as in "105,105=10".
        std::vector<std::string> wrong;
        for (int y = 0; y < PLAY_HEIGHT; ++y)
            for (int x = 0; x < PLAY_WIDTH; ++x)
                if (screenAt(x, y) != expected.pixels[size_t(y) * PLAY_WIDTH + size_t(x)] && wrong.size() < 5)
                    wrong.push_back(std::to_string(x) + "," + std::to_string(y) + "=" +
                                    std::to_string(screenAt(x, y)));
        return wrong;
    }
};

TEST_F(RoomDrawingTest, ViewsAreDrawnInPriorityOrderTheLaterOfEqualPrioritiesAbove) {
    open();
    Room* room = enter(new Room);
    view(RED, 100, 100, 5);
    view(BLUE, 105, 105, 1);
    view(GREEN, 110, 110, 5); // placed after the red one: drawn above it
    pump();

    Expected expected;
    // Lowest priority first. At 107,107 red's 10 must cover blue's 12, and at 112,112, where all
    // three overlap, green's 11 must win.
    expected.paint({105, 105, 125, 125}, 12);
    expected.paint({100, 100, 120, 120}, 10);
    expected.paint({110, 110, 130, 130}, 11);
    EXPECT_EQ(differences(expected), std::vector<std::string>{});

    // Front first, the cursor sprite apart.
    ASSERT_EQ(room->plane->views.count(), 3);
    EXPECT_EQ(room->plane->views.at<PictureView>(0)->pictureId(), GREEN);
    EXPECT_EQ(room->plane->views.at<PictureView>(1)->pictureId(), RED);
    EXPECT_EQ(room->plane->views.at<PictureView>(2)->pictureId(), BLUE);
    // Placed at priority 5 among two of priority 5: in front of both.
    PictureView* front = view(RED, 0, 0, 5);
    EXPECT_EQ(room->plane->views.at<PictureView>(0), front);
}

TEST_F(RoomDrawingTest, OnlyTheUnionOfTheDirtyRectanglesIsRedrawnAndCopiedAtThePaint) {
    MainWindow& window = open();
    enter(new Room);
    PictureView* red = view(RED, 100, 100, 5);
    PictureView* green = view(GREEN, 400, 100, 5);
    pump();

    // Marks left by nobody: whatever is redrawn or copied loses them.
    auto poison = [&](int x, int y) {
        const DibBitmap& b = *window.backBuffer;
        // The bitmap stores its bottom row first, so y counts back from the height: in a buffer
        // 480 rows high, y 200 is row 279.
        b.pixels[size_t(b.height() - 1 - y) * b.stride + size_t(x)] = 99;
    };
    poison(200, 200); // between the old and the new place of the red view: inside the union
    poison(500, 400); // outside it
    red->moveTo(300, 300);
    red->hide();
    red->show(); // more marks inside the same union
    // The old place 100,100 to 120,120 and the new one 300,300 to 320,320 join into 100,100 to
    // 320,320.
    EXPECT_EQ(window.dirtyRect.left, 100);
    EXPECT_EQ(window.dirtyRect.bottom, 320);
    EXPECT_EQ(screenAt(310, 310), 1) << "nothing is drawn before the paint";
    pump();

    EXPECT_EQ(window.dirty, 0);
    EXPECT_TRUE(window.dirtyRect.isEmpty());
    EXPECT_EQ(bufferAt(window, 200, 200), 1) << "the union was redrawn from the background";
    EXPECT_EQ(bufferAt(window, 500, 400), 99) << "outside the union nothing was redrawn";
    // The buffer holds 99 here while the screen keeps the 1 of the first paint, so the copy is
    // limited to the union as well.
    EXPECT_EQ(screenAt(500, 400), 1) << "nor copied to the screen";
    EXPECT_EQ(screenAt(310, 310), 10);
    EXPECT_EQ(screenAt(105, 105), 1);
    EXPECT_EQ(screenAt(405, 105), 11);

    // Hiding a hidden view marks nothing.
    green->hide();
    // Paints away the mark of the first hide, so that a dirty flag after the second could only be
    // its own.
    pump();
    green->hide();
    EXPECT_EQ(window.dirty, 0);
    EXPECT_EQ(screenAt(405, 105), 1);
}

TEST_F(RoomDrawingTest, LayoutRecordsPlaceViewsUnlessTheViewHasAPositionOfItsOwn) {
    open();
    enter(new Room);
    PictureView* placed = view(PLACED, 0, 0, 0);
    EXPECT_EQ(placed->x(), 300);
    EXPECT_EQ(placed->y(), 200);
    EXPECT_EQ(placed->width(), 20);
    // Drawn pixels end at 319, 20 from x 300, but the hit test reaches one further.
    EXPECT_EQ(placed->containsPoint(320, 220), 1) << "the right and bottom edges count";
    EXPECT_EQ(placed->containsPoint(321, 220), 0);
    PictureView* moved = view(PLACED, 10, 20, 0);
    EXPECT_EQ(moved->x(), 10);
    EXPECT_EQ(moved->y(), 20);
    // A number without a picture leaves the pointer null, and init and show must cope with that.
    PictureView* missing = view(4242, 7, 8, 0);
    EXPECT_EQ(missing->picture, nullptr);
    EXPECT_EQ(missing->x(), 7);

    // Cels: clamped at once on a placed view, at init on one that is not placed yet.
    PictureView* cels = view(THREE_CELS, 50, 50, 0);
    EXPECT_EQ(cels->lastCel(), 2);
    cels->setCel(-3);
    EXPECT_EQ(cels->cel(), 0);
    cels->setCel(9);
    EXPECT_EQ(cels->cel(), 2);
    auto* later = new PictureView;
    later->setPicture(THREE_CELS);
    later->setCel(-3);
    EXPECT_EQ(later->cel(), -3);
    later->init();
    EXPECT_EQ(later->cel(), 0);
}

TEST_F(RoomDrawingTest, ABackgroundIsLoadedOnlyWhenItsNumberChangesAndAPanelTakesItsSize) {
    open();
    Room* room = enter(new Room);
    Palette* roomPalette = hooks.palette;
    ASSERT_NE(roomPalette, nullptr);
    // Compared by serial and not by address, as a new bitmap may be allocated where a freed one
    // lay.
    const int32_t picture = serialOf(room->plane->window->background);
    ASSERT_NE(picture, 0);
    room->setBackground(BACKGROUND);
    EXPECT_EQ(serialOf(room->plane->window->background), picture) << "the same number reloads nothing";
    room->setBackground(RED); // a picture without a palette of its own number
    EXPECT_NE(serialOf(room->plane->window->background), picture);

    auto* panel = new Plane(nullptr, 0);
    panel->moveTo(40, 30, 1);
    panel->setBackground(PANEL_BACKGROUND);
    MainWindow* own = panel->window;
    EXPECT_EQ(own->playArea.width(), 200);
    EXPECT_EQ(own->backBuffer->width(), 200);
    EXPECT_EQ(own->window->bounds().left, 40);
    // The panel's height comes from its picture too: top 30 plus 100 rows gives 130.
    EXPECT_EQ(own->window->bounds().bottom, 130);
    EXPECT_EQ(panel->bounds.right, 240);
    panel->setBackground(GREEN);
    EXPECT_EQ(own->playArea.width(), 20);
    // A new background resizes the window around its fixed top left corner: 40 plus 20 gives 60.
    EXPECT_EQ(own->window->bounds().right, 60);
    EXPECT_EQ(room->children.count(), 1);
}

TEST_F(RoomDrawingTest, TheStartUpPictureGoesStraightToTheScreenUntilTheFirstPaint) {
    hooks.library->addArchive(memory.open([] {
        assets::ArchiveWriter writer;
        writer.add("BTMP", 8060, assets::encodeBmp(assets::Image8(203, 224, 7), distinctColours()));
        return writer.bytes();
    }()));
    MainWindow& window = open();
    enter(new Room);
    EXPECT_EQ(screenAt(224, 97), 7);
    // The last pixel of the picture, which is 203 wide and 224 high: 224 + 203 - 1 is 426 and 97 +
    // 224 - 1 is 320.
    EXPECT_EQ(screenAt(426, 320), 7);
    EXPECT_EQ(screenAt(427, 321), 0);
    EXPECT_EQ(bufferAt(window, 224, 97), 0) << "not drawn into the back buffer";
    pump();
    EXPECT_EQ(screenAt(224, 97), 1);
}

} // namespace
