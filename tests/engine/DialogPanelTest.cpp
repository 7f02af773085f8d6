/*
 * Tests a dialog panel with OK, Cancel and Help buttons that leaves its answer in result(), from
 * button layout to finished pixels. The first half sends events and keys through the PanelTest
 * helpers, then reads the result, the visibility and the room's modal panel. Small Script and
 * DialogPanel subclasses play the code that waits for an answer, or a panel that deletes itself.
 * The second half, in namespace picture, builds an archive with drawn art and clicks in screen
 * coordinates. A result stays until it is overwritten, so tests that show a panel again call
 * setResult(0) first.
 */
#include "support/MasterPaletteShown.h"
#include "support/PanelFixture.h"

#include "assets/ButtonArt.h"
#include "assets/Canvas.h"
#include "assets/FontArt.h"
#include "assets/MasterPalette.h"
#include "assets/PaletteMatcher.h"
#include "assets/PokerArchive.h"
#include "assets/TableArt.h"

#include "engine/DialogPanel.h"
#include "engine/Help.h"
#include "engine/PanelCancelButton.h"
#include "engine/PanelHelpButton.h"
#include "engine/PanelOkButton.h"
#include "engine/Startup.h"
#include "engine/TextLabel.h"

#include "platform/HelpViewer.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>

namespace {

using namespace panels;

class DialogPanelTest : public PanelTest {
protected:
    // The help file holds a single topic under context 115, the number the help test later gives
    // to its button.
    void SetUp() override {
        PanelTest::SetUp();
        platform::HelpFile help;
        help.add({115, "The Action Panel", "Fold, check, call or raise."});
        std::string error;
        ASSERT_TRUE(help.save("poker.hlp", error)) << error;
    }
    // The help viewer is reached through a global accessor, so a window left open by a test is
    // closed here, before the base fixture is taken down.
    void TearDown() override {
        closeHelpWindow();
        PanelTest::TearDown();
    }
    // The background comes first, so the buttons are lined up on a panel that already has its
    // picture's size, 300 by 120. The panel lives on the heap; the layout test deletes each one it
    // makes, while the other users of this helper leave it alive when they end.
    DialogPanel* panel(int modal, int style) {
        auto* p = new DialogPanel(0, modal);
        p->setBackground(WIDE_PANEL);
        p->addStandardButtons(style);
        p->placeAt(170, 180);
        return p;
    }
    // Turns a missing button into an empty optional, so one comparison covers both "no such
    // button" and "button at the wrong x".
    static std::optional<int> leftOf(const DisplayObject* button) {
        return button ? std::optional<int>(button->x()) : std::nullopt;
    }
};

// The expected columns are 78 pixels apart and each row of buttons averages 114: (75 + 153) / 2
// and (36 + 114 + 192) / 3 both give it. A lone button therefore stands at 114 whichever kind it
// is, and Help moves from 192 to 153 when Cancel is absent.
TEST_F(DialogPanelTest, EachStyleMakesItsButtonsAndLinesThemUpAlongTheBottomEdge) {
    const std::optional<int> none;
    struct Case {
        // The last two rows, styles 0 and 6, expect no button at all; they guard against a style
        // being read as a loose set of bits.
        int style;
        std::optional<int> ok, cancel, help;
    } cases[] = {
        {PANEL_BUTTONS_OK, 114, none, none},
        {PANEL_BUTTONS_HELP, none, none, 114},
        {PANEL_BUTTONS_OK_CANCEL, 75, 153, none},
        {PANEL_BUTTONS_OK_HELP, 75, none, 153},
        {PANEL_BUTTONS_OK_CANCEL_HELP, 36, 114, 192},
        {0, none, none, none},
        {6, none, none, none},
    };
    openRoom();
    for (const Case& c : cases) {
        DialogPanel* p = panel(0, c.style);
        EXPECT_EQ(leftOf(p->okButton), c.ok) << "style " << c.style;
        EXPECT_EQ(leftOf(p->cancelButton), c.cancel) << "style " << c.style;
        EXPECT_EQ(leftOf(p->helpButton), c.help) << "style " << c.style;
        // The three members have different pointer types, so each is cast to Button* for the list.
        // Those the style did not make are null and are skipped.
        for (Button* b : {static_cast<Button*>(p->okButton), static_cast<Button*>(p->cancelButton),
                          static_cast<Button*>(p->helpButton)}) {
            if (!b)
                continue;
            // 120 is the panel's height, so the buttons end 9 pixels above its bottom edge.
            EXPECT_EQ(b->y(), 120 - BUTTON_HEIGHT - 9);
            EXPECT_EQ(b->plane, p);
            EXPECT_EQ(b->priority(), 1);
            EXPECT_TRUE(b->isVisible());
            EXPECT_TRUE(b->isEnabled());
            // Cels normal 0, pressed 1, disabled 2, and hover shows normal.
            EXPECT_EQ((std::vector<int>(b->cels, b->cels + 4)), (std::vector<int>{0, 1, 2, 0}));
        }
        // The panel's view list must hold the buttons and nothing else, so a button made but not
        // exposed through its member would show up here.
        EXPECT_EQ(p->views.count(), (c.ok ? 1 : 0) + (c.cancel ? 1 : 0) + (c.help ? 1 : 0));
        delete p;
    }
}

// Return and Space both answer OK and Escape answers Cancel. One panel serves all three keys,
// which also shows that it can be shown again after being hidden.
TEST_F(DialogPanelTest, OkAndCancelKeysLeaveTheirResultAndHideThePanel) {
    openRoom();
    DialogPanel* p = panel(0, PANEL_BUTTONS_OK_CANCEL);
    struct Case {
        int key;
        int result;
    } cases[] = {{13, PANEL_OK}, {32, PANEL_OK}, {27, PANEL_CANCEL}};
    for (const Case& c : cases) {
        // Without this, the OK left by key 13 would make the check for key 32 pass even if that
        // key did nothing.
        p->setResult(0);
        p->show();
        EXPECT_EQ(typeKey(c.key), 1);
        EXPECT_EQ(p->result(), c.result) << "key " << c.key;
        // The panel's own flag and the platform window behind it are separate states, and both
        // have to follow.
        EXPECT_EQ(p->visible, 0);
        EXPECT_FALSE(p->window->window->isVisible());
    }
    // Hidden, the panel hears no keys.
    p->setResult(0);
    // typeKey returns 0 here because nobody took the key, against 1 while the panel was up.
    EXPECT_EQ(typeKey(13), 0);
    EXPECT_EQ(p->result(), 0);
}

// Help differs from the other two buttons: it leaves a result but neither hides the panel nor
// gives up its modal role. The button starts without a help context, so the first press opens no
// window.
TEST_F(DialogPanelTest, HelpWithoutAContextLeavesThePanelUpAndShowsNothingWithOneOpensIt) {
    openRoom();
    DialogPanel* p = panel(1, PANEL_BUTTONS_OK_CANCEL_HELP);
    p->show();
    // A click on Help, in the panel's own coordinates.
    const int x = p->helpButton->x() + 5;
    // The point is 5 pixels inside the button, measured from the panel's corner, because send is
    // given the panel as the plane.
    const int y = p->helpButton->y() + 5;
    send(EVENT_MOUSE_DOWN, x, y, MOD_LEFT_BUTTON, p);
    send(EVENT_MOUSE_UP, x, y, MOD_LEFT_BUTTON, p);
    EXPECT_EQ(p->result(), PANEL_HELP);
    EXPECT_EQ(p->visible, 1);
    EXPECT_EQ(room->modal(), p);
    EXPECT_FALSE(platform::helpViewer().isOpen());

    // Clears the first press's PANEL_HELP, so the second check can only be met by the '?' key.
    p->setResult(0);
    p->helpButton->helpId = 115;
    EXPECT_EQ(typeKey('?'), 1);
    EXPECT_EQ(p->result(), PANEL_HELP);
    // The context was set on the button alone; finding it on the panel shows that pressing Help
    // hands the number over.
    EXPECT_EQ(p->helpId, 115);
    ASSERT_TRUE(platform::helpViewer().isOpen());
    EXPECT_EQ(platform::helpViewer().topic().title, "The Action Panel");
}

// The main window's position is added to the requested place: 10 + 100 = 110 and 20 + 50 = 70, and
// the 300 by 120 picture gives the far corner 410, 190. The helper has already placed the panel
// once, so this also shows that a second placeAt replaces the first instead of adding to it.
TEST_F(DialogPanelTest, PlacedFromTheMainWindowsPositionWindowAndPlaneTogether) {
    openRoom();
    app->mainWindow->positionX = 10;
    app->mainWindow->positionY = 20;
    DialogPanel* p = panel(0, PANEL_BUTTONS_OK);
    p->placeAt(100, 50);
    // Plain vectors of numbers can be compared in one step and are printed in full when a check
    // fails.
    auto corners = [](const platform::Rect& r) { return std::vector<int>{r.left, r.top, r.right, r.bottom}; };
    EXPECT_EQ(corners(p->bounds), (std::vector<int>{110, 70, 410, 190}));
    EXPECT_EQ(corners(p->window->window->bounds()), (std::vector<int>{110, 70, 410, 190}));
}

// A script that waits for a panel, either re-reading its result every frame or sleeping until woken.
class Waiter : public Script {
public:
    // The panel is held as a reference to the caller's pointer variable, so that variable has to
    // outlive the script. It must also be a DialogPanel* exactly, since a pointer to a derived
    // class does not bind to it.
    Waiter(DialogPanel*& panel, int polls) : panel(panel), polls(polls) {}
    // State 0 is the waiting state. With polls set it asks to be called again after one tick;
    // without it the script just sleeps until somebody calls waitTicks. Any later state reads the
    // result: zero sends it back to state 0, anything else is recorded with its frame time and
    // ends the waiting, so one answer is recorded once.
    void run(int newState) override {
        Script::run(newState);
        if (state() == 0) {
            if (polls)
                waitTicks(1);
            return;
        }
        const int result = panel->result();
        if (result == 0) {
            setState(0);
            if (polls)
                waitTicks(1);
            return;
        }
        seen.push_back(result);
        seenAt.push_back(theGame->frameTime());
    }
    DialogPanel*& panel;
    int polls;
    std::vector<int> seen;
    std::vector<int> seenAt;
};

// A panel whose buttons wake the script that waits on it, as the game's panels do.
class WakingPanel : public DialogPanel {
public:
    WakingPanel() : DialogPanel(0, 1) {}
    // The base handler runs first, so the result is already in place when the script is woken.
    // Only OK wakes it; Cancel keeps the base behaviour.
    void onOK() override {
        DialogPanel::onOK();
        if (waiting)
            waiting->waitTicks(0);
    }
    // May stay null, in which case OK acts as on a plain panel. The pointer is only borrowed, from
    // the room's script.
    Script* waiting = nullptr;
};

// The script is given to the room before the panel is shown, yet it does not even enter state 0
// until the panel is gone. The panel is therefore answered twice: the first OK lets the script
// start and fall asleep, the second wakes it to read the result.
TEST_F(DialogPanelTest, AModalPanelStopsTheRoomsScriptUntilItsButtonWakesIt) {
    openRoom();
    auto* p = new WakingPanel;
    p->setBackground(WIDE_PANEL);
    p->addStandardButtons(PANEL_BUTTONS_OK_CANCEL);
    p->placeAt(170, 180);
    // Waiter needs a DialogPanel* variable to refer to, and p is a WakingPanel*.
    DialogPanel* asPanel = p;
    auto* waiter = new Waiter(asPanel, 0);
    room->setScript(waiter);
    p->waiting = waiter;
    p->show();
    runTo(110);
    EXPECT_EQ(room->modal(), p);
    EXPECT_TRUE(waiter->seen.empty());
    EXPECT_EQ(waiter->state(), -1) << "the room's script does not run under a modal panel";

    // OK gives the room back; the script wakes at the next frame and reads the result.
    typeKey(13);
    EXPECT_EQ(room->modal(), nullptr);
    runTo(111);
    // The first frame runs the script's first state; it sleeps again until the button wakes it.
    EXPECT_EQ(waiter->seen, std::vector<int>{});
    // The first OK is still stored, and the script would read it at its next wake-up if it were
    // not cleared.
    p->setResult(0);
    p->show();
    runTo(120);
    EXPECT_EQ(waiter->seen, std::vector<int>{});
    typeKey(13);
    runTo(121);
    EXPECT_EQ(waiter->seen, std::vector<int>{PANEL_OK});
    // The key is typed after the frame of tick 120, so the script sees the answer exactly one
    // frame later.
    EXPECT_EQ(waiter->seenAt, std::vector<int>{121});
}

// The counterpart of the modal case: the room has no modal panel, so its script keeps running and
// may poll. The state above -1 proves that it ran, and the empty list that it found no result yet.
TEST_F(DialogPanelTest, APanelThatIsNotModalStaysUpWhileTheRoomsScriptPollsItsResult) {
    openRoom();
    DialogPanel* p = panel(0, PANEL_BUTTONS_OK_CANCEL);
    auto* waiter = new Waiter(p, 1);
    room->setScript(waiter);
    p->show();
    EXPECT_EQ(room->modal(), nullptr);
    runTo(110);
    EXPECT_TRUE(waiter->seen.empty());
    EXPECT_GT(waiter->state(), -1);
    // Escape typed in the main window reaches the panel too.
    typeKey(27);
    // Two ticks leave room for the poll, which spends a tick waiting in state 0 before it reads.
    runTo(112);
    EXPECT_EQ(waiter->seen, std::vector<int>{PANEL_CANCEL});
}

// A panel that deletes itself from its own OK button.
class ClosingPanel : public DialogPanel {
public:
    // The count lives with the caller because the panel is gone when it is checked. Counting
    // instead of setting a flag also catches a second deletion.
    explicit ClosingPanel(int& deleted) : DialogPanel(0, 1), deleted(deleted) {}
    ~ClosingPanel() override { ++deleted; }
    void onOK() override { delete this; }
    int& deleted;
};

// The click is still being handled inside the OK button when onOK deletes the panel, and the
// button goes with it. Nothing on the way back from onOK may use either of them, and the room must
// drop both the modal pointer and its child.
TEST_F(DialogPanelTest, APanelDeletedByItsOwnButtonTakesItsButtonsAndModalRoleAlong) {
    openRoom();
    int deleted = 0;
    auto* p = new ClosingPanel(deleted);
    p->setBackground(WIDE_PANEL);
    p->addStandardButtons(PANEL_BUTTONS_OK_CANCEL_HELP);
    p->show();
    const int x = p->okButton->x() + 3;
    const int y = p->okButton->y() + 3;
    send(EVENT_MOUSE_DOWN, x, y, MOD_LEFT_BUTTON, p);
    send(EVENT_MOUSE_UP, x, y, MOD_LEFT_BUTTON, p);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(room->modal(), nullptr);
    EXPECT_EQ(room->children.count(), 0);
    // Neither the panel nor its buttons may linger in the global list of pending objects, which
    // would then hold dangling pointers.
    EXPECT_EQ(pendingObjects.count(), 0);
}

// Style 0 makes no buttons, so these two views are the panel's only children. The test does not
// call init on them: addChild alone puts them in the panel's lists, and its second argument
// decides only whether they start visible.
TEST_F(DialogPanelTest, AChildJoinsThePanelAtPriorityOneShownOrHidden) {
    openRoom();
    DialogPanel* p = panel(0, 0);
    auto* shown = new View;
    shown->setPicture(RED);
    p->addChild(shown, 1);
    auto* hiddenView = new View;
    hiddenView->setPicture(GREEN);
    p->addChild(hiddenView, 0);
    EXPECT_EQ(shown->plane, p);
    EXPECT_EQ(shown->priority(), 1);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(hiddenView->isVisible());
    EXPECT_TRUE(p->views.contains(hiddenView));
    EXPECT_TRUE(p->animated.contains(shown));
    EXPECT_EQ(pendingObjects.count(), 0);
}

} // namespace

namespace picture {

using namespace screen;

// TABLE and FRAMED_PANEL are the numbers under which the test archive stores the two pictures; the
// room and the panel ask for them by the same numbers.
constexpr int TABLE = 3100;
constexpr int FRAMED_PANEL = 5300;
constexpr int PANEL_W = 300;
constexpr int PANEL_H = 150;

// A plain framed panel in the style of the game's panels: a wooden frame, a title band of 25 rows
// (the drag band) and a calm slate interior.
assets::Image8 drawFramedPanel(assets::PaletteMatcher& matcher) {
    // The layers are painted from back to front, each covering part of the one before, so the
    // order of the steps matters. The wood fills the whole picture first and stays visible
    // wherever nothing is drawn over it, such as the edge and row 25 below the title band.
    assets::Canvas canvas(PANEL_W, PANEL_H);
    cairo_t* cr = canvas.cr();
    auto shown = [&](uint8_t index) { return assets::toColour(matcher.colour(index)); };
    // Frame.
    cairo_pattern_t* wood = cairo_pattern_create_linear(0, 0, 0, PANEL_H);
    const assets::Colour light = shown(assets::pal::WOOD.at(16));
    // Cairo takes colour channels from 0 to 1, hence the divisions by 255 when the stops are
    // added.
    const assets::Colour dark = shown(assets::pal::WOOD.at(6));
    cairo_pattern_add_color_stop_rgb(wood, 0, light.r / 255, light.g / 255, light.b / 255);
    cairo_pattern_add_color_stop_rgb(wood, 1, dark.r / 255, dark.g / 255, dark.b / 255);
    cairo_rectangle(cr, 0, 0, PANEL_W, PANEL_H);
    cairo_set_source(cr, wood);
    cairo_fill(cr);
    // The context keeps its own reference to its source, so releasing ours here is correct and
    // avoids a leak.
    cairo_pattern_destroy(wood);
    // Title band.
    canvas.setColour(shown(assets::pal::PANEL.at(2)));
    // Rows 4 to 24, which with the frame's four rows above them make up the 25 rows of the drag
    // band.
    cairo_rectangle(cr, 4, 4, PANEL_W - 8, 21);
    cairo_fill(cr);
    // A calm, flat interior with a light edge at its top and left.
    canvas.setColour(shown(assets::pal::PANEL.at(6)));
    cairo_rectangle(cr, 4, 27, PANEL_W - 8, PANEL_H - 31);
    cairo_fill(cr);
    canvas.setColour(shown(assets::pal::PANEL.at(9)));
    cairo_set_line_width(cr, 1);
    // A line one pixel wide is centred on its path, so the half-pixel coordinates make it cover
    // exactly column 4 and row 27 instead of blending over two.
    cairo_move_to(cr, 4.5, PANEL_H - 4);
    cairo_line_to(cr, 4.5, 27.5);
    cairo_line_to(cr, PANEL_W - 4, 27.5);
    cairo_stroke(cr);
    // Bevel lines and the outline.
    cairo_set_line_width(cr, 1);
    canvas.setColour(shown(assets::pal::WOOD.at(20)));
    cairo_move_to(cr, 0.5, PANEL_H - 0.5);
    cairo_line_to(cr, 0.5, 0.5);
    cairo_line_to(cr, PANEL_W - 0.5, 0.5);
    cairo_stroke(cr);
    canvas.setColour(shown(assets::pal::OUTLINE));
    // Runs along column 3 and row 3 to column 296 and row 146, one pixel outside the band and the
    // interior, which fill columns 4 to 295 and end at row 145.
    cairo_rectangle(cr, 3.5, 3.5, PANEL_W - 7, PANEL_H - 7);
    cairo_stroke(cr);
    canvas.setColour(shown(assets::pal::BRASS.at(6)));
    cairo_move_to(cr, 4, 26.5);
    cairo_line_to(cr, PANEL_W - 4, 26.5);
    cairo_stroke(cr);
    return canvas.toOpaque(matcher, 0);
}

// The matcher works on the palette as it is displayed at the default gamma, while the archive
// stores the palette itself. The button pictures have to be in the list before the archive is
// built from it; the fonts are added to the finished writer afterwards.
std::vector<uint8_t> gameLookArchive() {
    const assets::Palette256& palette = assets::masterPalette();
    assets::PaletteMatcher matcher(assets::displayedPalette(palette, assets::pal::DEFAULT_GAMMA));
    std::vector<assets::ArtPicture> pictures;
    pictures.push_back(
        {TABLE, "Green Felt", assets::PictureKind::Texture, true, assets::drawTableBackground(0, matcher)});
    pictures.push_back(
        {FRAMED_PANEL, "Panel", assets::PictureKind::Texture, false, drawFramedPanel(matcher)});
    assets::addPanelButtonPictures(pictures);
    assets::ArchiveWriter writer = assets::buildPokerArchive(pictures, palette, {});
    assets::addPokerFonts(writer, assets::drawPokerFonts(palette), palette);
    return writer.bytes();
}

class Table : public RoomBase {
public:
    Table() { setBackground(TABLE); }
};

class DialogPanelPictureTest : public ScreenTest {
protected:
    // Swaps the base fixture's library for one with the drawn art. It happens before the test
    // calls open, so everything loaded later comes from this archive.
    void SetUp() override {
        ScreenTest::SetUp();
        delete hooks.library;
        hooks.library = memory.library({gameLookArchive()});
    }
    // Queues the event at the current time and pumps at once, so it has been handled when the call
    // returns. Coordinates are those of the screen, unlike the panel coordinates used with send.
    void mouse(platform::RawEventKind kind, int x, int y) {
        platform::RawEvent event;
        event.kind = kind;
        event.x = x;
        event.y = y;
        event.button = platform::BUTTON_LEFT;
        backend().scheduleInput(backend().now, event);
        pump();
    }
    static constexpr int TITLE_FONT = 7;
    static constexpr int TEXT_FONT = 2;
    // Coordinates are relative to the panel. The label is passed to the panel as a visible child
    // and is not deleted here.
    static void label(DialogPanel& panel, int font, int x, int y, int width, int height, int align,
                      const char* text) {
        auto* label = new TextLabel;
        label->setFont(font);
        label->setWidth(width);
        label->setHeight(height);
        label->setAlignment(align);
        label->setText(text);
        label->moveTo(x, y);
        panel.addChild(label, 1);
    }
    // Clicks the middle of a button of the panel, on the screen.
    void click(const DialogPanel& panel, const DisplayObject& button) {
        const int x = panel.bounds.left + button.x() + button.width() / 2;
        const int y = panel.bounds.top + button.y() + button.height() / 2;
        mouse(platform::RawEventKind::MouseMove, x, y);
        mouse(platform::RawEventKind::ButtonDown, x, y);
        mouse(platform::RawEventKind::ButtonUp, x, y);
    }
    // The presented frame, beside the test program.
    std::string saveFrame(const std::string& name) {
        const std::string path =
            (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
        return backend().saveFramePng(path) ? path : std::string();
    }
};

// One panel is used for all the answers: Help leaves it up, Cancel hides it, and it is then shown
// twice more, for OK and for the picture.
TEST_F(DialogPanelPictureTest, APanelWithItsThreeButtonsOverTheTableAnswersClicksAndLooksRight) {
    open();
    showMasterPalette();
    enter(new Table);
    auto* panel = new DialogPanel(0, 1);
    panel->setBackground(FRAMED_PANEL);
    panel->addStandardButtons(PANEL_BUTTONS_OK_CANCEL_HELP);
    label(*panel, TITLE_FONT, 10, 5, 280, 18, ALIGN_HCENTER | ALIGN_VCENTER, "Clear High Scores");
    label(*panel, TEXT_FONT, 16, 44, 268, 16, ALIGN_HCENTER, "The five best results of this tournament");
    label(*panel, TEXT_FONT, 16, 62, 268, 16, ALIGN_HCENTER, "level will be forgotten for good.");
    label(*panel, TEXT_FONT, 16, 88, 268, 16, ALIGN_HCENTER, "Clear them now?");
    panel->placeAt(170, 160);
    panel->show();
    pump();

    click(*panel, *panel->helpButton);
    EXPECT_EQ(panel->result(), PANEL_HELP);
    EXPECT_EQ(panel->visible, 1);
    click(*panel, *panel->cancelButton);
    EXPECT_EQ(panel->result(), PANEL_CANCEL);
    EXPECT_EQ(panel->visible, 0);
    panel->setResult(0);
    panel->show();
    pump();
    click(*panel, *panel->okButton);
    EXPECT_EQ(panel->result(), PANEL_OK);
    EXPECT_EQ(panel->visible, 0);

    // Up again, with OK held down for the picture.
    panel->setResult(0);
    panel->show();
    pump();
    // A point inside the button rather than its middle, pressed without a release so that the
    // pressed art can be seen.
    const int x = panel->bounds.left + panel->okButton->x() + 20;
    const int y = panel->bounds.top + panel->okButton->y() + 10;
    mouse(platform::RawEventKind::MouseMove, x, y);
    mouse(platform::RawEventKind::ButtonDown, x, y);
    EXPECT_EQ(panel->okButton->visualState(), BUTTON_PRESSED);
    // The frame has to be drawn again after the press, or the pixels read below would still show
    // the button up.
    pump();
    // The button's pixels are on the screen, over the panel, over the felt.
    EXPECT_NE(screenAt(x, y), screenAt(100, 100));
    const std::string path = saveFrame("dialog-panel.png");
    EXPECT_FALSE(path.empty());
    std::printf("frame: %s\n", path.c_str());
    mouse(platform::RawEventKind::ButtonUp, x, y);
    // The answer was cleared before the press, so it comes from this release, which completes the
    // click.
    EXPECT_EQ(panel->result(), PANEL_OK);
}

} // namespace picture
