/*
 * Runs a small modal form whose state lives on the stack of formDialog() while it is up. The modal
 * loop is given formInput(), which passes raw events to the view through shownForm, and
 * drawFormDialog() paints that same view. Typing changes the caller's fields directly, so they
 * hold the edits whatever the answer is.
 */
#include "platform/FormDialog.h"

#include "platform/Canvas.h"
#include "platform/MessageQueue.h"
#include "platform/PlatformState.h"
#include "platform/Screen.h"
#include "platform/UiFont.h"
#include "platform/Window.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int CAPTION_HEIGHT = 18;
constexpr int MARGIN = 12;
constexpr int LABEL_WIDTH = 170;
constexpr int FIELD_WIDTH = 170;
constexpr int ROW_HEIGHT = 26;
constexpr int BUTTON_WIDTH = 75;
constexpr int BUTTON_HEIGHT = 23;
constexpr int BUTTON_GAP = 6;

struct FormView {
    std::string caption;
    std::vector<FormField>* fields = nullptr;
    int focus = 0;
    bool answered = false;
    bool ok = false;

    // The top may be as low as -menuBand(), because draw() adds the band again and so lands on row
    // 0 of the canvas. Two fields give a box 170 + 170 + 36 = 376 wide and 18 + 3 + 12 + 52 + 12 +
    // 23 + 12 = 132 high.
    Rect box() const {
        const int rows = static_cast<int>(fields->size());
        const int width = LABEL_WIDTH + FIELD_WIDTH + 3 * MARGIN;
        const int height = CAPTION_HEIGHT + 3 + MARGIN + rows * ROW_HEIGHT + MARGIN + BUTTON_HEIGHT + MARGIN;
        const int left = std::max(0, (screenWidth() - width) / 2);
        const int top = std::max(-menuBand(), (screenHeight() - height) / 2);
        return {left, top, left + width, top + height};
    }
    // False means that the form has just been answered; other events are swallowed with true, even
    // those that change nothing.
    bool input(const RawEvent& event) {
        if (event.kind == RawEventKind::NavigationKey) {
            // Adding the size before taking one away keeps the remainder from going negative: from
            // field 0 of 3, (0 + 3 - 1) % 3 = 2.
            if (event.code == KEY_UP)
                focus = (focus + int(fields->size()) - 1) % int(fields->size());
            else if (event.code == KEY_DOWN)
                focus = (focus + 1) % int(fields->size());
            return true;
        }
        if (event.kind != RawEventKind::Character)
            return true;
        FormField& field = (*fields)[size_t(focus)];
        switch (event.code) {
        case 13:
            answered = ok = true;
            return false;
        case 27:
            answered = true;
            return false;
        case 9:
            focus = (focus + 1) % int(fields->size());
            break;
        case 8:
            if (!field.value.empty())
                field.value.pop_back();
            break;
        default:
            // Printable ASCII alone gets in, one byte a character, so maxLength counts bytes.
            if (event.code >= 32 && event.code < 127 && field.value.size() < field.maxLength &&
                (!field.digitsOnly || (event.code >= '0' && event.code <= '9')))
                field.value += char(event.code);
            break;
        }
        return true;
    }
    void draw(Canvas& canvas, int band) const {
        const Rect r = box().movedBy(0, band);
        canvas.fill(r, chrome::FACE);
        canvas.bevel(r, true);
        drawCaptionBand(canvas, {r.left + 3, r.top + 3, r.right - 3, r.top + 3 + CAPTION_HEIGHT}, caption);
        UiFont& font = UiFont::regular();
        int top = r.top + 3 + CAPTION_HEIGHT + MARGIN;
        for (size_t i = 0; i < fields->size(); ++i, top += ROW_HEIGHT) {
            const FormField& field = (*fields)[i];
            const int textTop = top + (ROW_HEIGHT - 4 - font.lineHeight()) / 2;
            font.draw(canvas, r.left + MARGIN, textTop, field.label, chrome::TEXT);
            const Rect edit = {r.left + 2 * MARGIN + LABEL_WIDTH, top, r.right - MARGIN,
                               top + ROW_HEIGHT - 4};
            canvas.fill(edit, rgb(255, 255, 255));
            canvas.bevel(edit, false);
            const bool focused = int(i) == focus;
            const std::string shown = field.value + (focused ? "_" : "");
            font.draw(canvas, edit.left + 4, textTop, shown, chrome::TEXT);
        }
        const int buttonTop = r.bottom - MARGIN - BUTTON_HEIGHT;
        const int x = r.left + (r.width() - 2 * BUTTON_WIDTH - BUTTON_GAP) / 2;
        drawPushButton(canvas, {x, buttonTop, x + BUTTON_WIDTH, buttonTop + BUTTON_HEIGHT}, "OK", true,
                       false);
        drawPushButton(canvas,
                       {x + BUTTON_WIDTH + BUTTON_GAP, buttonTop, x + 2 * BUTTON_WIDTH + BUTTON_GAP,
                        buttonTop + BUTTON_HEIGHT},
                       "Cancel", false, false);
    }
};

// Points at the view on formDialog()'s stack, null when no form is up. formInput() receives
// nothing but the event, so it finds the form here.
FormView* shownForm = nullptr;

bool formInput(const RawEvent& event) {
    return shownForm && shownForm->input(event);
}

} // namespace

void drawFormDialog(Canvas& canvas) {
    if (shownForm)
        shownForm->draw(canvas, menuBand());
}

bool isFormDialogUp() {
    return shownForm != nullptr;
}

bool formDialog(const std::string& caption, std::vector<FormField>& fields) {
    // Without fields the focus arithmetic would divide by zero, and a second form would overwrite
    // shownForm.
    if (fields.empty() || !mainWindow() || !isScreenOpen() || shownForm)
        return false;
    FormView view;
    view.caption = caption;
    view.fields = &fields;
    shownForm = &view;
    presentScreen();
    // The loop also ends when pumpModalLoop() returns false. If no answer was given by then, the
    // result is the same as for Cancel.
    while (!view.answered && pumpModalLoop(formInput)) {
    }
    // Cleared before the last presentScreen(), so that drawFormDialog() has nothing left to draw,
    // and before view goes out of scope.
    shownForm = nullptr;
    messageQueue().restoreKept();
    presentScreen();
    return view.answered && view.ok;
}

} // namespace platform
