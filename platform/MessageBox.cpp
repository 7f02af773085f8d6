/*
 * Answers message boxes and, when a main window and an open screen exist, draws them itself in the
 * frame. A request is recorded, then offered to the scripted answers, the auto-answer hook, the
 * drawn box and last the back end; the first to give an answer ends the search. A drawn box lives
 * on the stack of the function that runs its loop, and the platform state points to it, so input
 * handling and drawing both find it there. Boxes opened over other boxes form a chain through that
 * pointer. Layout is done once, in screen coordinates with the client area at 0, 0; drawing adds
 * the menu band and input takes it off.
 */
#include "platform/MessageBox.h"

#include "platform/Canvas.h"
#include "platform/MessageQueue.h"
#include "platform/Platform.h"
#include "platform/PlatformState.h"
#include "platform/Screen.h"
#include "platform/UiFont.h"
#include "platform/Window.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int CAPTION_HEIGHT = 18;
constexpr int MARGIN = 12;
constexpr int ICON_SIZE = 32;
// Limits the wrapped text, not the box: margins, an icon, a long caption or a single long word can
// make the box wider.
constexpr int MAX_TEXT_WIDTH = 380;
constexpr int BUTTON_WIDTH = 75;
constexpr int BUTTON_HEIGHT = 23;
constexpr int BUTTON_GAP = 6;

// Index 0 is the left button. The order must match buttonAnswer, or a button would give the answer
// of its neighbour.
const char* buttonText(MessageBoxButtons buttons, int index) {
    switch (buttons) {
    case MessageBoxButtons::OkCancel:
        return index == 0 ? "OK" : "Cancel";
    case MessageBoxButtons::YesNo:
        return index == 0 ? "&Yes" : "&No";
    default:
        return "OK";
    }
}

// The refusing answer sits at the last index, which the Escape key relies on.
MessageBoxAnswer buttonAnswer(MessageBoxButtons buttons, int index) {
    switch (buttons) {
    case MessageBoxButtons::OkCancel:
        return index == 0 ? MessageBoxAnswer::Ok : MessageBoxAnswer::Cancel;
    case MessageBoxButtons::YesNo:
        return index == 0 ? MessageBoxAnswer::Yes : MessageBoxAnswer::No;
    default:
        return MessageBoxAnswer::Ok;
    }
}

// Lines of at most maxWidth pixels, broken at spaces; a word longer than a line stands alone.
std::vector<std::string> wrap(const std::string& text, int maxWidth) {
    UiFont& font = UiFont::regular();
    std::vector<std::string> lines;
    size_t start = 0;
    // The test is <= so that empty text still gives one empty line, and text ending in a newline
    // gives a blank line at the end.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string paragraph = text.substr(start, end - start);
        // Text with \r\n line ends is split at the \n, which leaves the \r to be dropped here.
        if (!paragraph.empty() && paragraph.back() == '\r')
            paragraph.pop_back();
        std::string line;
        size_t i = 0;
        while (i < paragraph.size()) {
            // A word is taken together with the spaces after it: "ab  cd" gives "ab  " and then
            // "cd". This keeps double spaces inside a line as they were written.
            size_t next = paragraph.find(' ', i);
            if (next == std::string::npos)
                next = paragraph.size();
            else
                next = paragraph.find_first_not_of(' ', next) == std::string::npos
                           ? paragraph.size()
                           : paragraph.find_first_not_of(' ', next);
            const std::string word = paragraph.substr(i, next - i);
            // The width is measured without trailing spaces, so a word that just fits is not
            // pushed to the next line by the space behind it.
            std::string trimmed = line + word;
            while (!trimmed.empty() && trimmed.back() == ' ')
                trimmed.pop_back();
            // An empty line takes its first word unmeasured; this is what lets an overlong word
            // through instead of breaking before it without end.
            if (!line.empty() && font.textWidth(trimmed) > maxWidth) {
                while (!line.empty() && line.back() == ' ')
                    line.pop_back();
                lines.push_back(line);
                line = word;
            } else {
                line += word;
            }
            i = next;
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        // Runs for an empty paragraph too, so blank lines in the text keep their height in the
        // box.
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

} // namespace

// A box on the screen, with the state of its buttons.
struct MessageBoxView {
    MessageBoxRequest request;
    MessageBoxLayout layout;
    // Index of the button that Enter or Space chooses; it is drawn with the frame.
    int focus = 0;
    // Index of the button the mouse went down on, -1 for none. It stays set while the pointer is
    // dragged off, and pressedInside then tells whether to draw it pushed in.
    int pressed = -1;
    bool pressedInside = false;
    bool answered = false;
    MessageBoxAnswer answer = MessageBoxAnswer::Ok;
    MessageBoxView* under = nullptr; // a box that was up when this one came

    // Only records the answer; the loop in runDrawnBox ends because input returns false once
    // answered is set.
    void choose(int index) {
        answered = true;
        answer = buttonAnswer(request.buttons, index);
    }

    int buttonAt(int x, int y) const {
        for (int i = 0; i < layout.buttonCount; ++i)
            if (layout.buttons[i].contains(x, y))
                return i;
        return -1;
    }

    bool input(const RawEvent& event);
    void draw(Canvas& canvas, int band) const;
};

namespace {

// A round icon with a smooth edge, drawn by covering each pixel with 4 x 4 samples.
void disc(Canvas& canvas, const Rect& r, uint32_t fill, uint32_t edge) {
    const double cx = r.left + r.width() / 2.0;
    const double cy = r.top + r.height() / 2.0;
    // Half a pixel less than the half width keeps the smooth edge inside the rectangle: 15.5 for
    // an icon of 32 pixels.
    const double radius = r.width() / 2.0 - 0.5;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            int inside = 0;
            int inner = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    // The samples lie at 0.125, 0.375, 0.625 and 0.875 of the pixel in both
                    // directions.
                    const double d = std::hypot(x + (sx + 0.5) / 4 - cx, y + (sy + 0.5) / 4 - cy);
                    inside += d <= radius;
                    inner += d <= radius - 1.2;
                }
            // Of 16 samples, 8 inside give an opacity of 127 and all 16 give 255. The edge colour
            // goes over the whole disc first; the fill, 1.2 pixels smaller in radius, then leaves
            // a ring of it showing.
            canvas.blend(x, y, edge, inside * 255 / 16);
            canvas.blend(x, y, fill, inner * 255 / 16);
        }
}

// Works like disc, with the apex at the top centre and the base along the bottom edge.
void triangle(Canvas& canvas, const Rect& r, uint32_t fill, uint32_t edge) {
    const double cx = r.left + r.width() / 2.0;
    for (int y = r.top + 1; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            int inside = 0;
            int inner = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    const double px = x + (sx + 0.5) / 4;
                    const double py = y + (sy + 0.5) / 4;
                    // Half the triangle's width at this height, growing evenly from 0 at the top:
                    // in a 32 by 32 rectangle, 16 pixels down, it is 16 * 32 / 64 = 8.
                    const double half = (py - r.top) * r.width() / (2.0 * r.height());
                    inside += py < r.bottom && std::fabs(px - cx) <= half;
                    inner += py < r.bottom - 1.3 && std::fabs(px - cx) <= half - 1.5;
                }
            canvas.blend(x, y, edge, inside * 255 / 16);
            canvas.blend(x, y, fill, inner * 255 / 16);
        }
}

void drawIcon(Canvas& canvas, const Rect& r, MessageBoxIcon icon) {
    UiFont& font = UiFont::iconMark();
    const char* mark = nullptr;
    uint32_t markColor = rgb(255, 255, 255);
    switch (icon) {
    case MessageBoxIcon::Information:
        disc(canvas, r, rgb(255, 255, 255), rgb(0, 0, 0));
        // A second disc, 2 pixels smaller on each side, leaves a white rim between the black
        // outline and the blue.
        disc(canvas, {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2}, rgb(0, 84, 227), rgb(0, 60, 170));
        mark = "i";
        break;
    case MessageBoxIcon::Question:
        disc(canvas, r, rgb(255, 255, 255), rgb(0, 0, 0));
        disc(canvas, {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2}, rgb(0, 84, 227), rgb(0, 60, 170));
        mark = "?";
        break;
    case MessageBoxIcon::Warning:
        triangle(canvas, r, rgb(255, 210, 0), rgb(0, 0, 0));
        mark = "!";
        markColor = rgb(0, 0, 0);
        break;
    case MessageBoxIcon::Error:
        disc(canvas, r, rgb(210, 0, 0), rgb(110, 0, 0));
        mark = "\xC3\x97"; // the multiplication sign makes the cross
        break;
    case MessageBoxIcon::None:
        return;
    }
    const int width = font.textWidth(mark);
    const int x = r.left + (r.width() - width) / 2;
    // The exclamation mark sits 3 pixels lower, where the triangle is wide enough to hold it.
    const int top = r.top + (r.height() - font.lineHeight()) / 2 + (icon == MessageBoxIcon::Warning ? 3 : 0);
    font.draw(canvas, x, top, mark, markColor);
}

} // namespace

bool MessageBoxView::input(const RawEvent& event) {
    const int x = event.x;
    // Events come in frame pixels, while the layout counts y from the top of the client area, so
    // the menu band is taken off before the buttons are tested.
    const int y = event.y - menuBand();
    switch (event.kind) {
    case RawEventKind::MouseMove:
        if (pressed >= 0)
            pressedInside = buttonAt(x, y) == pressed;
        break;
    case RawEventKind::ButtonDown:
        // The assignment inside the condition is meant: a left press beside the buttons sets
        // pressed to -1, so the release that follows chooses nothing.
        if (event.button == BUTTON_LEFT && (pressed = buttonAt(x, y)) >= 0) {
            focus = pressed;
            pressedInside = true;
        }
        break;
    case RawEventKind::ButtonUp:
        // A button is chosen on release, and only if the pointer is over the one it was pressed
        // on; dragging off before letting go takes the press back.
        if (event.button == BUTTON_LEFT && pressed >= 0 && buttonAt(x, y) == pressed)
            choose(pressed);
        pressed = -1;
        break;
    case RawEventKind::NavigationKey:
        if (event.code == KEY_LEFT || event.code == KEY_UP || event.code == KEY_RIGHT ||
            event.code == KEY_DOWN)
            focus = (focus + 1) % layout.buttonCount;
        break;
    case RawEventKind::Character:
        if (event.code == 13 || event.code == ' ') {
            choose(focus);
        } else if (event.code == 27) {
            // Escape takes the last button: Cancel or No, and OK when that is the only one.
            choose(layout.buttonCount - 1);
        } else if (event.code == 9) {
            focus = (focus + 1) % layout.buttonCount;
        } else if (request.buttons == MessageBoxButtons::YesNo) {
            // Setting bit 0x20 turns an ASCII capital into its small letter, 'Y' (0x59) into 'y'
            // (0x79), so both cases work.
            const int c = event.code | 0x20;
            if (c == 'y' || c == 'n')
                choose(c == 'y' ? 0 : 1);
        }
        break;
    case RawEventKind::SystemKey:
        if (request.buttons == MessageBoxButtons::YesNo && (event.code == 'Y' || event.code == 'N'))
            choose(event.code == 'Y' ? 0 : 1);
        break;
    default:
        break;
    }
    return !answered;
}

void MessageBoxView::draw(Canvas& canvas, int band) const {
    const Rect box = layout.box.movedBy(0, band);
    canvas.fill(box, chrome::FACE);
    canvas.bevel(box, true);
    drawCaptionBand(canvas, layout.caption.movedBy(0, band), request.caption);
    // The layout leaves the icon rectangle empty when the request has no icon.
    if (!layout.icon.isEmpty())
        drawIcon(canvas, layout.icon.movedBy(0, band), request.icon);
    UiFont& font = UiFont::regular();
    int top = layout.text.top + band;
    for (const std::string& line : layout.lines) {
        font.draw(canvas, layout.text.left, top, line, chrome::TEXT);
        // The step must be the line height that messageBoxLayout used for the text's height, or
        // the lines would run into the buttons.
        top += font.lineHeight();
    }
    for (int i = 0; i < layout.buttonCount; ++i)
        drawPushButton(canvas, layout.buttons[i].movedBy(0, band), buttonText(request.buttons, i), i == focus,
                       pressed == i && pressedInside);
}

void drawCaptionBand(Canvas& canvas, const Rect& caption, const std::string& text) {
    // The caption band fades from dark to light blue, as the window frames of the time did.
    for (int x = caption.left; x < caption.right; ++x) {
        // Runs from 0 in the first column to 255 in the last: 199 * 255 / 199 in a caption 200
        // pixels wide. The max keeps a caption one pixel wide from dividing by zero.
        const int t = (x - caption.left) * 255 / std::max(1, caption.width() - 1);
        // Blends one 8-bit part of the two colours. The parts are held as signed ints because b -
        // a is negative where the end colour is the darker one.
        auto channel = [t](int shift) {
            const int a = (chrome::CAPTION >> shift) & 0xFF;
            const int b = (chrome::CAPTION_END >> shift) & 0xFF;
            return a + (b - a) * t / 255;
        };
        canvas.verticalLine(x, caption.top, caption.bottom, rgb(channel(16), channel(8), channel(0)));
    }
    UiFont& bold = UiFont::bold();
    bold.draw(canvas, caption.left + 4, caption.top + (caption.height() - bold.lineHeight()) / 2, text,
              rgb(255, 255, 255));
}

void drawPushButton(Canvas& canvas, Rect r, const char* label, bool framed, bool down) {
    UiFont& font = UiFont::regular();
    if (framed) {
        // The button that Enter chooses wears a black frame.
        canvas.frame(r, rgb(0, 0, 0));
        // The face shrinks by a pixel on each side so that filling it does not paint over the
        // frame.
        r = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    }
    canvas.fill(r, chrome::FACE);
    if (down)
        canvas.frame(r, chrome::SHADOW);
    else
        canvas.bevel(r, true);
    // A pushed button moves its label one pixel right and down.
    const int shift = down ? 1 : 0;
    // Measuring and drawing must get the same last argument, since labels such as "&Yes" carry a
    // mnemonic mark; otherwise the label would sit off centre.
    const int x = r.left + (r.width() - font.textWidth(label, true)) / 2 + shift;
    font.draw(canvas, x, r.top + (r.height() - font.lineHeight()) / 2 + shift, label, chrome::TEXT, true);
}

namespace {

// The loop takes a plain function, so the view is looked up in the state at each event. With boxes
// stacked, this sends input to the newest one.
bool boxInput(const RawEvent& event) {
    MessageBoxView* view = state().messageBox;
    return view && view->input(event);
}

MessageBoxAnswer runDrawnBox(const MessageBoxRequest& request) {
    PlatformState& s = state();
    MessageBoxView view;
    view.request = request;
    view.layout = messageBoxLayout(request);
    // A default button out of range is pulled to the nearest one: 5 becomes 1 in a box with two
    // buttons, and -1 becomes 0.
    view.focus = std::clamp(request.defaultButton, 0, view.layout.buttonCount - 1);
    view.under = s.messageBox;
    // The state now points at a local variable, so every way out of this function must first put
    // view.under back.
    s.messageBox = &view;
    // A modal box takes the mouse from whatever held it.
    releaseCapture();
    s.dragging = nullptr;
    const CursorShape shape = cursor();
    setCursor(CursorShape::Arrow);
    // Shows the box before the first event is waited for.
    presentScreen();
    // The loop also ends when pumpModalLoop returns false without an answer, which is why answered
    // is tested again below.
    while (!view.answered && pumpModalLoop(boxInput)) {
    }
    // Unlinked before the frame is presented, so that the new frame no longer holds this box.
    s.messageBox = view.under;
    messageQueue().restoreKept();
    presentScreen();
    setCursor(shape);
    if (view.answered)
        return view.answer;
    // Nobody can answer here (the input has run out): the back end's own box decides.
    return backend().showMessageBox(request);
}

} // namespace

void drawMessageBox(Canvas& canvas) {
    // Boxes over boxes: the lower ones first.
    std::vector<const MessageBoxView*> stack;
    // The chain runs from the newest box down, the reverse of the drawing order, hence the detour
    // through a vector.
    for (const MessageBoxView* view = state().messageBox; view; view = view->under)
        stack.push_back(view);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        (*it)->draw(canvas, menuBand());
}

// Works out all rectangles from the inside out: wrapped text, content, box, and then the positions
// within it. It depends on the current screen size and menu band, and runDrawnBox calls it once,
// when the box opens.
MessageBoxLayout messageBoxLayout(const MessageBoxRequest& request) {
    UiFont& font = UiFont::regular();
    MessageBoxLayout layout;
    layout.buttonCount = request.buttons == MessageBoxButtons::Ok ? 1 : 2;
    layout.lines = wrap(request.text, MAX_TEXT_WIDTH);
    int textWidth = 0;
    for (const std::string& line : layout.lines)
        textWidth = std::max(textWidth, font.textWidth(line));
    const int textHeight = static_cast<int>(layout.lines.size()) * font.lineHeight();
    const bool hasIcon = request.icon != MessageBoxIcon::None;
    const int contentWidth = (hasIcon ? ICON_SIZE + MARGIN : 0) + textWidth;
    // Icon and text stand side by side, so the taller of the two sets the height.
    const int contentHeight = std::max(hasIcon ? ICON_SIZE : 0, textHeight);
    const int buttonsWidth = layout.buttonCount * BUTTON_WIDTH + (layout.buttonCount - 1) * BUTTON_GAP;
    // The widest of content, button row and caption wins, with 120 as the least. Two buttons need
    // 2 * 75 + 6 = 156, or 180 with margins; a lone OK needs 99 and so gets 120.
    const int width = std::max({contentWidth + 2 * MARGIN, buttonsWidth + 2 * MARGIN,
                                UiFont::bold().textWidth(request.caption) + 40, 120});
    // The 3 is the border above the caption. The fixed parts add up to 80, so an icon beside one
    // short line gives 112. This sum must follow the positions set below.
    const int height = CAPTION_HEIGHT + 3 + MARGIN + contentHeight + MARGIN + BUTTON_HEIGHT + MARGIN;

    // Centred on the main window's client area, kept inside the frame.
    const int left = std::max(0, (screenWidth() - width) / 2);
    // A negative top lets a tall box reach up over the menu band. A box too large for the screen
    // keeps its top left corner in view and runs off at the right and bottom.
    const int top = std::max(-menuBand(), (screenHeight() - height) / 2);
    layout.box = {left, top, left + width, top + height};
    layout.caption = {left + 3, top + 3, left + width - 3, top + 3 + CAPTION_HEIGHT};
    const int contentTop = layout.caption.bottom + MARGIN;
    int textLeft = left + MARGIN;
    if (hasIcon) {
        layout.icon = {left + MARGIN, contentTop, left + MARGIN + ICON_SIZE, contentTop + ICON_SIZE};
        textLeft = layout.icon.right + MARGIN;
    }
    // Text shorter than the icon is centred beside it: 16 pixels of text by a 32 pixel icon starts
    // 8 lower. Taller text starts level with the icon's top.
    const int textTop = contentTop + (contentHeight - textHeight) / 2;
    layout.text = {textLeft, textTop, textLeft + textWidth, textTop + textHeight};
    const int buttonTop = contentTop + contentHeight + MARGIN;
    // The buttons are centred as a row. In a box 180 wide they start 12 and 93 pixels from its
    // left edge.
    int x = left + (width - buttonsWidth) / 2;
    for (int i = 0; i < layout.buttonCount; ++i) {
        layout.buttons[i] = {x, buttonTop, x + BUTTON_WIDTH, buttonTop + BUTTON_HEIGHT};
        x += BUTTON_WIDTH + BUTTON_GAP;
    }
    return layout;
}

MessageBoxAnswer messageBox(const char* text, const char* caption, MessageBoxButtons buttons,
                            MessageBoxIcon icon) {
    return messageBox(text, caption, buttons, icon, 0);
}

MessageBoxAnswer messageBox(const char* text, const char* caption, MessageBoxButtons buttons,
                            MessageBoxIcon icon, int defaultButton) {
    MessageBoxRequest request;
    // A null text or caption becomes an empty string, as a std::string must not be built from a
    // null pointer.
    request.text = text ? text : "";
    request.caption = caption ? caption : "";
    request.buttons = buttons;
    request.icon = icon;
    request.defaultButton = defaultButton;
    PlatformState& s = state();
    // Recorded before any answer is sought, so the list also holds boxes that were answered by
    // script and never seen.
    s.shownBoxes.push_back(request);
    // Scripted answers are used up in the order they were added, one for each box, and are
    // returned without being matched against the box's buttons.
    if (!s.scriptedAnswers.empty()) {
        const MessageBoxAnswer answer = s.scriptedAnswers.front();
        s.scriptedAnswers.pop_front();
        return answer;
    }
    if (s.autoAnswer)
        if (const std::optional<MessageBoxAnswer> answer = s.autoAnswer(request))
            return *answer;
    if (mainWindow() && isScreenOpen())
        return runDrawnBox(request);
    return backend().showMessageBox(request);
}

// The answer that agrees to the least; it matches what Escape chooses in a drawn box.
MessageBoxAnswer cautiousAnswer(MessageBoxButtons buttons) {
    switch (buttons) {
    case MessageBoxButtons::YesNo:
        return MessageBoxAnswer::No;
    case MessageBoxButtons::OkCancel:
        return MessageBoxAnswer::Cancel;
    default:
        return MessageBoxAnswer::Ok;
    }
}

void scriptMessageBoxAnswer(MessageBoxAnswer answer) {
    state().scriptedAnswers.push_back(answer);
}

void setMessageBoxAutoAnswer(MessageBoxAutoAnswer answer) {
    state().autoAnswer = answer;
}

int scriptedAnswersLeft() {
    return static_cast<int>(state().scriptedAnswers.size());
}

// Refers to the live list, which grows with each messageBox call; references to its elements may
// not outlast the next one.
const std::vector<MessageBoxRequest>& shownMessageBoxes() {
    return state().shownBoxes;
}

// Tells of drawn boxes only: a box answered by script, by the hook or by the back end does not set
// the pointer.
bool isMessageBoxUp() {
    return state().messageBox != nullptr;
}

} // namespace platform
