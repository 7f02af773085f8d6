/*
 * Edits a short text from key events and keeps a blinking cursor view beside it. handleEvent()
 * sorts the keys, and replaceText() builds the changed string for setText(). init() creates the
 * cursor, and moveTo() and render() bring it back into place through placeCursor(). Field and
 * cursor point at each other, so whichever goes first must clear the link.
 */
#include "engine/TextField.h"

#include "engine/CursorBlinkScript.h"
#include "engine/InputEvent.h"
#include "engine/Memory.h"
#include "engine/View.h"

#include <cstring>

namespace {

// "!" to "(" share their codes with Page Up .. Down: they belong to the panels and buttons.
constexpr int FIRST_NAVIGATION_CODE = 33;
constexpr int LAST_NAVIGATION_CODE = 40;

} // namespace

// The cursor view tells its field when something other than the field deletes it (its plane, when
// the cursor happens to be deleted first), so that the field never deletes it twice.
class TextCursorView : public View {
public:
    explicit TextCursorView(TextField* field) : field(field) {}
    ~TextCursorView() override {
        // A cursor the field has already let go of must not clear the pointer.
        if (field && field->cursorView == this)
            field->cursorView = nullptr;
    }
    TextField* field;
};

// Codes 128 to 255 pass too; only control characters and 127 are refused.
bool TextField::acceptsPrintable(uint8_t character) {
    return character >= 32 && character != 127;
}

TextField::TextField() {
    DisplayObject::setPriority(1000);
}

TextField::~TextField() {
    View* cursor = cursorView;
    // Cleared before the delete, so the cursor's destructor finds no link to undo.
    cursorView = nullptr;
    delete cursor;
}

void TextField::init() {
    TextLabel::init();
    // A repeated init() replaces the cursor; the old one's destructor sets cursorView to null,
    // which it stays if the new allocation fails.
    delete cursorView;
    auto* cursor = new TextCursorView(this);
    if (!cursor)
        return;
    cursorView = cursor;
    cursor->plane = plane;
    cursor->library = library;
    cursor->setPicture(TEXT_CURSOR_PICTURE);
    cursor->moveTo(left + textX_, top + textY_);
    cursor->init();
    cursor->show();
    auto* blink = new CursorBlinkScript;
    cursor->setScript(blink);
    if (blink)
        blink->waitTicks(0);
}

void TextField::placeCursor() {
    // There is no cursor before init() or after something else has deleted it.
    if (!cursorView)
        return;
    cursorView->moveTo(left + textX_, top + textY_);
    if (Script* blink = cursorView->script) {
        blink->setNextState(0);
        blink->waitTicks(0);
    }
}

void TextField::moveTo(int x, int y) {
    PictureView::moveTo(x, y);
    placeCursor();
}

void TextField::render() {
    TextLabel::render();
    placeCursor();
}

// Keeps the first keep characters and appends one. For "abc", Backspace passes 2 and 0, giving
// "ab"; typing d passes 3 and 'd', giving "abcd". Without memory the text stays unchanged.
void TextField::replaceText(size_t keep, char added) {
    auto* changed = static_cast<char*>(memAlloc(keep + 2));
    if (!changed)
        return;
    std::memcpy(changed, text(), keep);
    changed[keep] = added;
    changed[keep + 1] = 0;
    setText(changed);
    memFree(changed);
}

int TextField::handleEvent(InputEvent& event) {
    if (event.type != EVENT_KEY || !isVisible())
        return event.handled;
    const int key = event.key;
    const size_t length = std::strlen(text());
    if (key == KEY_BACKSPACE) {
        if (length > 0)
            replaceText(length - 1, 0);
    } else if (key == KEY_ENTER || key == KEY_ESCAPE ||
               (key >= FIRST_NAVIGATION_CODE && key <= LAST_NAVIGATION_CODE)) {
        // Answering 0 leaves these keys to other handlers.
        return 0;
    } else if (int(length) < MAX_TEXT_LENGTH && int(length) < maxLength && key != 0 &&
               accepts(uint8_t(key))) {
        replaceText(length, char(key));
    }
    // A key that is refused, or that finds the field full, still counts as handled although the
    // text stays the same.
    return 1;
}
