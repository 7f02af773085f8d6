// A window's pictures are replaced while a message box may be up: the box runs its own loop, and
// the window paints inside it from whatever it holds at that moment.

#include "support/ScreenFixture.h"

#include "engine/CelBitmap.h"
#include "engine/Plane.h"
#include "engine/ResourceHooks.h"

#include <gtest/gtest.h>

namespace {

using namespace screen;

constexpr int DAMAGED = 5200; // a texture whose loop count was turned negative by one byte
constexpr int WIDE = 5201;    // 300 x 150 of colour 3

class Room : public RoomBase {
public:
    Room() { setBackground(BACKGROUND); }
};

class PictureReplacementTest : public ScreenTest {
public:
    void SetUp() override {
        ScreenTest::SetUp();
        hooks.library->addArchive(memory.open([] {
            std::vector<uint8_t> damaged = solid(64, 48, 4);
            damaged[TEXTURE_LOOPS_OFFSET + 1] = 0x80;
            assets::ArchiveWriter writer;
            writer.add("TEX ", DAMAGED, damaged);
            writer.add("TEX ", WIDE, solid(300, 150, 3));
            return writer.bytes();
        }()));
        current() = this;
    }

    void TearDown() override {
        current() = nullptr;
        ScreenTest::TearDown();
    }

    // A drawn box that the player answers with Enter a little later; the window paints meanwhile.
    void answeredBox(const char* text, const char* caption) {
        backend().character(backend().now + 50, 13);
        platform::messageBox(text, caption, platform::MessageBoxButtons::Ok, platform::MessageBoxIcon::Error);
        ++boxes;
    }

    // While armed, every allocation first shows a box, as a failed one would ("Out Of Memory!").
    void boxAtEveryAllocation() {
        cachePurgeLimit = 0;
        setCachePurgeHook(
            [](int32_t, void*) {
                PictureReplacementTest* self = current();
                if (!self || self->inBox)
                    return;
                self->inBox = true;
                self->answeredBox("Out Of Memory!", "Casino Error");
                self->inBox = false;
            },
            nullptr);
    }

    void disarm() {
        setCachePurgeHook(nullptr, nullptr);
        cachePurgeLimit = 8 * 1024 * 1024;
    }

    static PictureReplacementTest*& current() {
        static PictureReplacementTest* test = nullptr;
        return test;
    }

    int boxes = 0;
    bool inBox = false;
};

TEST_F(PictureReplacementTest, ADamagedBackgroundsErrorBoxPaintsTheOldPictureUntilTheNewOneIsIn) {
    open();
    Room* room = enter(new Room);
    pump();
    ASSERT_EQ(screenAt(320, 240), 1);
    resourceHooks.showError = [](const char* text, const char* caption) {
        current()->answeredBox(text, caption);
    };
    int shownWhileUp = -1;
    backend().scheduleCall(backend().now + 30, [&] { shownWhileUp = screenAt(320, 240); });

    room->plane->setBackground(DAMAGED);

    EXPECT_EQ(boxes, 1);
    ASSERT_EQ(platform::shownMessageBoxes().size(), 1u);
    EXPECT_EQ(platform::shownMessageBoxes()[0].text, "Texture decompression failed!");
    EXPECT_EQ(shownWhileUp, 1) << "the old background repainted while the box was up";
    ASSERT_NE(room->plane->window->background, nullptr);
    EXPECT_EQ(room->plane->window->background->data(), nullptr) << "the damaged picture is the one kept";
}

TEST_F(PictureReplacementTest, PicturesAndSizesAreTakenWithABoxAtEveryAllocation) {
    open();
    Room* room = enter(new Room);
    auto* panel = new Plane(nullptr, 0);
    panel->moveTo(40, 30, 1);
    panel->setBackground(PANEL_BACKGROUND);
    panel->show();
    pump();

    boxAtEveryAllocation();
    room->plane->setBackground(WIDE);
    const int forTheRoom = boxes;
    panel->setBackground(WIDE);
    disarm();

    EXPECT_GE(forTheRoom, 1);
    EXPECT_GE(boxes - forTheRoom, 3) << "the picture, the back buffer and the window's surface";
    MainWindow* own = panel->window;
    EXPECT_EQ(own->playArea.width(), 300);
    EXPECT_EQ(own->backBuffer->width(), 300);
    EXPECT_EQ(own->backBuffer->height(), 150);
    EXPECT_EQ(panel->bounds.right, 340);
    // What the boxes painted meanwhile does not stand in for the new pictures.
    pump();
    EXPECT_EQ(screenAt(20, 100), 3);
    EXPECT_EQ(screenAt(40 + 150, 30 + 75), 3);
    EXPECT_EQ(screenAt(40 + 299, 30 + 149), 3);
}

TEST_F(PictureReplacementTest, TheMainWindowsSurfaceIsReplacedWithABoxAtEveryAllocation) {
    MainWindow& window = open();
    enter(new Room);
    pump();

    boxAtEveryAllocation();
    window.resized(800, 600, 0);
    disarm();

    EXPECT_GE(boxes, 1);
    EXPECT_EQ(window.playArea.left, 80);
    pump();
    EXPECT_EQ(screenAt(80 + 320, 60 + 240), 1);
    EXPECT_EQ(screenAt(10, 10), 0);
}

} // namespace
