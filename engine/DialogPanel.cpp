/*
 * Runs a panel's result and its row of standard buttons. addStandardButtons turns a style into up
 * to three buttons, makes each through makeButton, which hands it to addChild, and then places
 * them from the panel's width and height. The bounds must be final by then, as nothing here moves
 * the buttons later. onOK and onCancel record a result and hide the panel, while onHelp leaves it
 * up.
 */
#include "engine/DialogPanel.h"

#include "engine/Application.h"
#include "engine/Help.h"
#include "engine/InputEvent.h"
#include "engine/MainWindow.h"
#include "engine/PanelCancelButton.h"
#include "engine/PanelHelpButton.h"
#include "engine/PanelOkButton.h"
#include "engine/PokerApp.h"

namespace {

// Between the buttons of a row.
constexpr int GAP_LEFT = 2;
// The left and right gaps lie on either side of the middle and add up to GAP_THREE, so neighbours
// stand 5 apart in a row of two or three.
constexpr int GAP_RIGHT = 3;
constexpr int GAP_THREE = 5;

// A standard button: its picture, hidden and enabled, with its keys; the panel adds it.
template <typename B> B* makeButton(DialogPanel* panel, int picture, char key1, char key2) {
    auto* button = new B(panel);
    if (!button)
        return nullptr;
    button->setPicture(picture);
    button->hide();
    button->enable();
    button->setHotkey(key1);
    if (key2)
        button->setHotkey2(key2);
    panel->addChild(button, 1);
    return button;
}

} // namespace

DialogPanel::DialogPanel(int, int isModalPanel) : Plane(nullptr, isModalPanel) {}

void DialogPanel::onOK() {
    // Set before hide(), so that whatever the hiding sets off already finds the result.
    result_ = PANEL_OK;
    hide();
}

void DialogPanel::onCancel() {
    result_ = PANEL_CANCEL;
    hide();
}

void DialogPanel::onHelp() {
    // A helpId of 0 means no help to open; the result is set either way.
    if (helpId != 0)
        openHelp(helpId);
    result_ = PANEL_HELP;
}

void DialogPanel::addChild(DisplayObject* view, int visible) {
    if (!view)
        return;
    view->setPriority(1);
    // Comes before init(), which may reach the window through the plane, as CursorSprite::init
    // does.
    view->plane = this;
    view->init();
    if (visible)
        view->show();
    else
        view->hide();
}

void DialogPanel::placeAt(int x, int y) {
    const MainWindow* main = theApp ? theApp->mainWindow : nullptr;
    const int originX = main ? main->positionX : 0;
    const int originY = main ? main->positionY : 0;
    moveTo(originX + x, originY + y, 1);
}

void DialogPanel::placeButton(DisplayObject* button, int left) {
    // In a panel 200 high, a button 30 high gets its top at 161 and ends 9 above the edge.
    if (button)
        button->moveTo(left, bounds.height() - button->height() - BUTTON_MARGIN);
}

void DialogPanel::addStandardButtons(int style) {
    // A button that the style lacks stays null, and so does one that could not be made; widthOf
    // and placeButton accept both.
    okButton = nullptr;
    cancelButton = nullptr;
    helpButton = nullptr;
    const bool ok = style == PANEL_BUTTONS_OK || style == PANEL_BUTTONS_OK_CANCEL ||
                    style == PANEL_BUTTONS_OK_HELP || style == PANEL_BUTTONS_OK_CANCEL_HELP;
    const bool cancel = style == PANEL_BUTTONS_OK_CANCEL || style == PANEL_BUTTONS_OK_CANCEL_HELP;
    const bool help = style == PANEL_BUTTONS_HELP || style == PANEL_BUTTONS_OK_HELP ||
                      style == PANEL_BUTTONS_OK_CANCEL_HELP;
    if (ok)
        okButton = makeButton<PanelOkButton>(this, PANEL_OK_PICTURE, KEY_ENTER, KEY_SPACE);
    if (cancel)
        cancelButton = makeButton<PanelCancelButton>(this, PANEL_CANCEL_PICTURE, KEY_ESCAPE, 0);
    if (help)
        helpButton = makeButton<PanelHelpButton>(this, PANEL_HELP_PICTURE, '?', 0);

    const int half = bounds.width() / 2;
    auto widthOf = [](const DisplayObject* button) { return button ? button->width() : 0; };
    switch (style) {
    case PANEL_BUTTONS_OK:
        placeButton(okButton, half - widthOf(okButton) / 2);
        break;
    case PANEL_BUTTONS_HELP:
        placeButton(helpButton, half - widthOf(helpButton) / 2);
        break;
    case PANEL_BUTTONS_OK_CANCEL:
        // In a panel 300 wide with an OK button of 60, OK runs from 88 to 148 and Cancel starts at
        // 153.
        placeButton(okButton, half - widthOf(okButton) - GAP_LEFT);
        placeButton(cancelButton, half + GAP_RIGHT);
        break;
    case PANEL_BUTTONS_OK_HELP:
        placeButton(okButton, half - widthOf(okButton) - GAP_LEFT);
        placeButton(helpButton, half + GAP_RIGHT);
        break;
    case PANEL_BUTTONS_OK_CANCEL_HELP: {
        // Cancel takes the middle and the others are set from its edges. With a width of 300 and
        // buttons of 60, the left edges are 55 for OK, 120 for Cancel and 185 for Help.
        const int cancelLeft = half - widthOf(cancelButton) / 2;
        placeButton(cancelButton, cancelLeft);
        placeButton(okButton, cancelLeft - widthOf(okButton) - GAP_THREE);
        placeButton(helpButton, cancelLeft + widthOf(cancelButton) + GAP_THREE);
        break;
    }
    default:
        break;
    }
}
