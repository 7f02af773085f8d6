/*
 * Draws a modeless panel over the frame and turns raw events into calls on the one viewer kept in
 * the platform state. The geometry is computed afresh by helpWindowLayout on each use, so drawing
 * and hit testing agree even after the screen changes size. Events enter through helpWindowInput,
 * which sends them on as keys or mouse and redraws when one was taken. Layout coordinates start
 * below the menu band while events and the canvas use frame pixels, so the band is subtracted on
 * the way in and added when drawing. Lines must be fitted to the page before they are placed,
 * which showHelp and drawHelpWindow see to.
 */
#include "platform/HelpWindow.h"

#include "platform/Message.h"
#include "platform/PlatformState.h"
#include "platform/Screen.h"
#include "platform/UiFont.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int MAX_WIDTH = 460;
constexpr int MAX_HEIGHT = 400;
constexpr int CAPTION_HEIGHT = 18;
constexpr int MARGIN = 8;
constexpr int PAGE_PADDING = 6;
constexpr int BUTTON_WIDTH = 75;
constexpr int BUTTON_HEIGHT = 23;
constexpr int BUTTON_GAP = 6;
constexpr int SCROLL_WIDTH = 16;
constexpr int MIN_THUMB = 12;
constexpr int WHEEL_LINES = 3;

constexpr uint32_t PAGE = rgb(255, 255, 255);
constexpr uint32_t TITLE_TEXT = rgb(10, 36, 106);
constexpr uint32_t LINK_TEXT = rgb(0, 120, 0);

// The texts of the help window's three buttons, left to right.
const char* const BUTTON_LABELS[3] = {"&Contents", "&Back", "Close"};

// Lines are broken as the bold face measures them: a title line is drawn bold and must fit too.
int measure(const std::string& text) {
    return UiFont::bold().textWidth(text);
}

// Whole lines that fit between the paddings, at least one. In a box 400 high the page is 332 high;
// with lines of 14 that gives (332 - 12) / 14 = 22.
int pageLines(const HelpWindowLayout& layout) {
    return std::max(1, (layout.text.height() - 2 * PAGE_PADDING) / layout.lineHeight);
}

// In a box 460 wide the page is 428 wide, which leaves 416 for the text.
int pageWidth(const HelpWindowLayout& layout) {
    return layout.text.width() - 2 * PAGE_PADDING;
}

// The viewer breaks its lines for the window as it is now (the screen may have changed size).
void fitViewer() {
    PlatformState& s = state();
    const HelpWindowLayout layout = helpWindowLayout();
    // Called for every drawing, so the lines are broken again only when the page's width or its
    // line count has changed.
    if (s.helpPageWidth == pageWidth(layout) && s.helpViewer.visibleLines() == pageLines(layout))
        return;
    s.helpPageWidth = pageWidth(layout);
    s.helpViewer.setLayout(s.helpPageWidth, pageLines(layout), measure);
}

void pressButton(int button) {
    HelpViewer& viewer = state().helpViewer;
    switch (button) {
    case HELP_BUTTON_CONTENTS:
        viewer.goTo(HELP_TOPIC_CONTENTS);
        break;
    case HELP_BUTTON_BACK:
        viewer.back();
        break;
    case HELP_BUTTON_CLOSE:
        closeHelp();
        break;
    default:
        break;
    }
}

// Answers -1 when no button is there, the same value that helpPressed holds when nothing is
// pressed.
int buttonAt(const HelpWindowLayout& layout, int x, int y) {
    for (int i = 0; i < 3; ++i)
        if (layout.buttons[i].contains(x, y))
            return i;
    return -1;
}

int lineAt(int x, int y) {
    const HelpViewer& viewer = state().helpViewer;
    for (int i = viewer.firstLine(); i < int(viewer.lines().size()); ++i) {
        const Rect r = helpLineRect(i);
        // Lines in view follow one another from firstLine on, so the first empty rectangle marks
        // the end of the page.
        if (r.isEmpty())
            break;
        if (r.contains(x, y))
            return i;
    }
    return -1;
}

// A press on the page or the scroll bar acts at once; buttons act when released over them.
void press(const HelpWindowLayout& layout, int x, int y) {
    PlatformState& s = state();
    HelpViewer& viewer = s.helpViewer;
    // The result is stored even on a miss: -1 means that no button is held, and the press goes on
    // to the scroll bar and the page.
    if ((s.helpPressed = buttonAt(layout, x, y)) >= 0) {
        s.helpPressedInside = true;
    } else if (layout.scrollUp.contains(x, y)) {
        viewer.scrollBy(-1);
    } else if (layout.scrollDown.contains(x, y)) {
        viewer.scrollBy(1);
    } else if (layout.track.contains(x, y) && !layout.thumb.isEmpty() && !layout.thumb.contains(x, y)) {
        // A press on the track above the thumb goes back one page, below it forward one. On the
        // thumb itself nothing happens, and with the whole topic in view there is no thumb to
        // compare with.
        viewer.scrollBy(y < layout.thumb.top ? -viewer.visibleLines() : viewer.visibleLines());
    } else if (layout.text.contains(x, y)) {
        const int line = lineAt(x, y);
        if (line >= 0)
            viewer.choose(line);
    }
}

bool keyInput(const RawEvent& event) {
    PlatformState& s = state();
    if (!s.helpHasKeys)
        return false;
    HelpViewer& viewer = s.helpViewer;
    switch (event.kind) {
    case RawEventKind::NavigationKey:
        // F1 and F10 still belong to the program: help's contents again, the menus.
        if (event.code == KEY_F1 || event.code == KEY_F10)
            return false;
        // The viewer's answer is ignored on purpose of the return below: while help has the keys,
        // even a key it has no use for is kept from the game.
        viewer.handleKey(event.code);
        return true;
    case RawEventKind::Character:
        viewer.handleKey(event.code);
        return true;
    case RawEventKind::SystemKey:
        if (event.code == 'C')
            pressButton(HELP_BUTTON_CONTENTS);
        else if (event.code == 'B')
            pressButton(HELP_BUTTON_BACK);
        else
            return false; // the menus and the game's own Alt keys
        return true;
    default:
        return false;
    }
}

bool mouseInput(const RawEvent& event) {
    PlatformState& s = state();
    const HelpWindowLayout layout = helpWindowLayout();
    const int x = event.x;
    // From frame pixels to layout coordinates: with a menu band of 20, a pointer at frame y 50 is
    // at layout y 30.
    const int y = event.y - menuBand();
    // A button pressed in the help window follows the mouse until it is released.
    if (s.helpPressed >= 0) {
        // Copied because helpPressed is cleared before the button acts. The button acts only if
        // the release is over the same button, so sliding off it calls the press off.
        const int pressed = s.helpPressed;
        s.helpPressedInside = buttonAt(layout, x, y) == pressed;
        if (event.kind == RawEventKind::ButtonUp) {
            s.helpPressed = -1;
            if (s.helpPressedInside)
                pressButton(pressed);
        }
        return true;
    }
    // A drag or a capture of the game's keeps its mouse, wherever the pointer goes.
    if (s.capture || s.dragging || !layout.box.contains(x, y)) {
        // The press itself is not taken: it gives up the keys and still reaches the game, so one
        // click is enough to go on playing.
        if (event.kind == RawEventKind::ButtonDown)
            s.helpHasKeys = false;
        // The game has no use of the wheel.
        return event.kind == RawEventKind::Wheel;
    }
    switch (event.kind) {
    case RawEventKind::ButtonDown:
        // A press with any button takes the keys back, but only the left one works the controls.
        s.helpHasKeys = true;
        if (event.button == BUTTON_LEFT)
            press(layout, x, y);
        break;
    case RawEventKind::Wheel:
        // Positive codes scroll towards the end of the topic; a code of 2 moves 6 lines.
        s.helpViewer.scrollBy(event.code * WHEEL_LINES);
        break;
    default:
        break;
    }
    // Moves and releases over the box are taken too, so the game does not react to a pointer that
    // is on top of the help window.
    return true;
}

// Four rows, 1, 3, 5 and 7 pixels wide, make the triangle. Both directions fill the rows from cy -
// 2 to cy + 1; only the end with the point differs.
void drawArrow(Canvas& canvas, const Rect& r, bool up) {
    const int cx = r.left + r.width() / 2;
    const int cy = r.top + r.height() / 2;
    for (int k = 0; k < 4; ++k) {
        const int y = up ? cy - 2 + k : cy + 1 - k;
        canvas.horizontalLine(cx - k, cx + k + 1, y, chrome::TEXT);
    }
}

} // namespace

HelpWindowLayout helpWindowLayout() {
    HelpWindowLayout layout;
    layout.lineHeight = std::max(1, UiFont::regular().lineHeight());
    // Follows the screen between a lower and an upper limit: 640 wide gives 460, 320 gives 304,
    // and 100 gives 200, which then runs off the right side.
    const int width = std::min(MAX_WIDTH, std::max(200, screenWidth() - 2 * MARGIN));
    const int height = std::min(MAX_HEIGHT, std::max(150, screenHeight() - 2 * MARGIN));
    // Centred on the main window's client area, kept inside the frame.
    const int left = std::max(0, (screenWidth() - width) / 2);
    // The top may be negative, since the menu band lies above y 0; it stops at the frame's upper
    // edge.
    const int top = std::max(-menuBand(), (screenHeight() - height) / 2);
    layout.box = {left, top, left + width, top + height};
    layout.caption = {left + 3, top + 3, left + width - 3, top + 3 + CAPTION_HEIGHT};
    const int buttonTop = layout.caption.bottom + MARGIN;
    int x = left + MARGIN;
    for (Rect& button : layout.buttons) {
        button = {x, buttonTop, x + BUTTON_WIDTH, buttonTop + BUTTON_HEIGHT};
        x += BUTTON_WIDTH + BUTTON_GAP;
    }
    const int pageTop = buttonTop + BUTTON_HEIGHT + MARGIN;
    const int pageBottom = layout.box.bottom - MARGIN;
    const int scrollLeft = layout.box.right - MARGIN - SCROLL_WIDTH;
    layout.text = {left + MARGIN, pageTop, scrollLeft, pageBottom};
    layout.scrollUp = {scrollLeft, pageTop, scrollLeft + SCROLL_WIDTH, pageTop + SCROLL_WIDTH};
    layout.scrollDown = {scrollLeft, pageBottom - SCROLL_WIDTH, scrollLeft + SCROLL_WIDTH, pageBottom};
    layout.track = {scrollLeft, layout.scrollUp.bottom, scrollLeft + SCROLL_WIDTH, layout.scrollDown.top};

    const HelpViewer& viewer = state().helpViewer;
    const int total = int(viewer.lines().size());
    const int shown = viewer.visibleLines();
    // Without this branch the thumb stays empty, which tells drawing and press that there is
    // nothing to scroll.
    if (total > shown && layout.track.height() > 0) {
        const int room = layout.track.height();
        // The thumb's share of the track is the page's share of the topic. With a track of 300, 22
        // lines shown and 110 in all, it is 60 high.
        const int size = std::max(MIN_THUMB, room * shown / total);
        const int last = std::max(1, total - shown);
        const int offset = (room - size) * viewer.firstLine() / last;
        layout.thumb = {scrollLeft, layout.track.top + offset, scrollLeft + SCROLL_WIDTH,
                        layout.track.top + offset + size};
    }
    return layout;
}

// Both lineAt and drawHelpWindow use this, so a click lands on the line that is drawn there. The
// right edge is that of the page, not of the text: the whole row counts as the line.
Rect helpLineRect(int line) {
    const HelpViewer& viewer = state().helpViewer;
    const int row = line - viewer.firstLine();
    if (row < 0 || row >= viewer.visibleLines() || line >= int(viewer.lines().size()))
        return {};
    const HelpWindowLayout layout = helpWindowLayout();
    const int top = layout.text.top + PAGE_PADDING + row * layout.lineHeight;
    return {layout.text.left + PAGE_PADDING, top, layout.text.right - PAGE_PADDING, top + layout.lineHeight};
}

bool isHelpWindowOpen() {
    return state().helpViewer.isOpen();
}

bool helpWindowHasKeys() {
    // The open test makes a helpHasKeys left set harmless when the viewer was closed without
    // closeHelp.
    return isHelpWindowOpen() && state().helpHasKeys;
}

bool helpWindowInput(const RawEvent& event) {
    if (!isHelpWindowOpen())
        return false;
    // A request to close the program is left to others even while help is open. Kinds that are no
    // keys are treated as mouse events.
    const bool taken = event.kind == RawEventKind::CloseRequested ? false
                       : (event.kind == RawEventKind::NavigationKey ||
                          event.kind == RawEventKind::Character || event.kind == RawEventKind::SystemKey)
                           ? keyInput(event)
                           : mouseInput(event);
    if (taken)
        presentScreen();
    return taken;
}

void drawHelpWindow(Canvas& canvas) {
    const PlatformState& s = state();
    const HelpViewer& viewer = s.helpViewer;
    if (!viewer.isOpen())
        return;
    // Comes before the layout, because breaking the lines anew changes their number and with it
    // the thumb.
    fitViewer();
    const int band = menuBand();
    const HelpWindowLayout layout = helpWindowLayout();
    const Rect box = layout.box.movedBy(0, band);
    canvas.fill(box, chrome::FACE);
    canvas.bevel(box, true);
    drawCaptionBand(canvas, layout.caption.movedBy(0, band), "Help: " + viewer.topic().title);
    for (int i = 0; i < 3; ++i)
        drawPushButton(canvas, layout.buttons[i].movedBy(0, band), BUTTON_LABELS[i], false,
                       s.helpPressed == i && s.helpPressedInside);

    const Rect page = layout.text.movedBy(0, band);
    canvas.fill(page, PAGE);
    canvas.bevel(page, false);
    UiFont& regular = UiFont::regular();
    UiFont& bold = UiFont::bold();
    for (int i = viewer.firstLine(); i < int(viewer.lines().size()); ++i) {
        const Rect r = helpLineRect(i).movedBy(0, band);
        if (r.isEmpty())
            break;
        const HelpLine& line = viewer.lines()[size_t(i)];
        const int x = r.left + line.indent;
        if (line.title) {
            bold.draw(canvas, x, r.top, line.text, TITLE_TEXT);
        } else if (line.link) {
            // Links are green and underlined, as help windows showed them.
            regular.draw(canvas, x, r.top, line.text, LINK_TEXT);
            // The underline is as long as the text in the regular face that draws it, though the
            // line was broken by the bold measure.
            canvas.horizontalLine(x, x + regular.textWidth(line.text), r.top + regular.ascent() + 2,
                                  LINK_TEXT);
        } else {
            regular.draw(canvas, x, r.top, line.text, chrome::TEXT);
        }
    }

    const Rect track = layout.track.movedBy(0, band);
    canvas.fill(track, rgb(232, 230, 226));
    for (const Rect& arrow : {layout.scrollUp, layout.scrollDown}) {
        const Rect r = arrow.movedBy(0, band);
        canvas.fill(r, chrome::FACE);
        canvas.bevel(r, true);
        drawArrow(canvas, r, arrow.top == layout.scrollUp.top);
    }
    if (!layout.thumb.isEmpty()) {
        const Rect thumb = layout.thumb.movedBy(0, band);
        canvas.fill(thumb, chrome::FACE);
        canvas.bevel(thumb, true);
    }
}

HelpViewer& helpViewer() {
    return state().helpViewer;
}

void showHelp(const std::string& path, int context) {
    PlatformState& s = state();
    // The page size is set first, so that the viewer has it when it opens the topic.
    fitViewer();
    s.helpViewer.show(path, context);
    s.helpHasKeys = true;
    // A button held from before is forgotten; otherwise its release would act on the new topic.
    s.helpPressed = -1;
    presentScreen();
}

void closeHelp() {
    PlatformState& s = state();
    // Remembered before closing, so that a call with the window already shut resets the state
    // without drawing the screen again.
    const bool wasOpen = s.helpViewer.isOpen();
    s.helpViewer.close();
    s.helpHasKeys = false;
    s.helpPressed = -1;
    if (wasOpen)
        presentScreen();
}

} // namespace platform
