/*
 * Turns mouse and key events into a button's looks and actions. A press marks the event handled,
 * remembers which mouse button made it and may attach a repeat script; the matching release over
 * the button then runs the primary action for the left button or the secondary one for the right.
 * A hotkey goes straight to the action after a short flash. The picture shown follows from state
 * through the cels table, so changes of look go through setVisualState.
 */
#include "engine/Button.h"

#include "engine/ButtonRepeatScript.h"
#include "engine/CursorSprite.h"
#include "engine/Game.h"
#include "engine/InputEvent.h"
#include "engine/MainWindow.h"
#include "engine/Plane.h"
#include "engine/RoomBase.h"

#include "platform/Clock.h"
#include "platform/MessageQueue.h"
#include "platform/Window.h"

namespace {

// How long a hotkey shows the button pressed.
constexpr int FLASH_MILLISECONDS = 100;
// Compared for equality with the modifiers of a release, so a further bit set there prevents the
// match.
constexpr int HELD_WITH_SHIFT_CTRL_ALT = MOD_SHIFT | MOD_CTRL | MOD_ALT | MOD_LEFT_BUTTON;

char lowerCase(int key) {
    return static_cast<char>(key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key);
}

} // namespace

Button::Button(int commandId, int extra) : commandId(commandId), extra(extra) {}

void Button::setCels(int normal, int pressedCel, int disabled, int hover) {
    cels[BUTTON_NORMAL] = normal;
    cels[BUTTON_PRESSED] = pressedCel;
    cels[BUTTON_DISABLED] = disabled;
    cels[BUTTON_HOVER] = hover;
    refreshCel();
}

void Button::setVisualState(int newState) {
    state = newState;
    refreshCel();
}

void Button::refreshCel() {
    setCel(cels[state]);
}

// Stored in lower case because key() lowers the typed character before comparing; a hotkey of 0
// means none.
void Button::setHotkey(char key) {
    hotkey1 = lowerCase(static_cast<unsigned char>(key));
}

void Button::setHotkey2(char key) {
    hotkey2 = lowerCase(static_cast<unsigned char>(key));
}

// Enabling an enabled button leaves its look and any press alone. Otherwise the cursor's hot spot
// decides between hover and normal, so the look is right before the mouse next moves.
void Button::enable() {
    if (enabled)
        return;
    enabled = 1;
    pressed = 0;
    int hover = 0;
    RoomBase* room = currentGameRoom();
    if (room && room->plane && room->plane->cursor) {
        const CursorSprite& cursor = *room->plane->cursor;
        hover = containsPoint(cursor.x() + cursor.hotX, cursor.y() + cursor.hotY);
    }
    setVisualState(hover ? BUTTON_HOVER : BUTTON_NORMAL);
}

void Button::disable() {
    if (!enabled)
        return;
    // Clearing the press means that a release arriving after the button is enabled again won't run
    // its action.
    enabled = 0;
    pressed = 0;
    dropRepeat();
    setVisualState(BUTTON_DISABLED);
}

void Button::hide() {
    pressed = 0;
    dropRepeat();
    View::hide();
}

void Button::show() {
    View::show();
}

void Button::dropRepeat() {
    if (script)
        setScript(nullptr);
}

// The command is only queued here; whoever reads the message queue carries it out later.
void Button::primaryAction(int) {
    platform::Message command;
    command.kind = platform::MessageKind::Command;
    command.window = platform::mainWindow();
    command.code = commandId;
    platform::postMessage(command);
}

int Button::handleEvent(InputEvent& event) {
    if (!enabled || hidden || event.handled)
        return 0;
    switch (event.type) {
    case EVENT_MOUSE_DOWN:
        return mouseDown(event);
    case EVENT_MOUSE_UP:
        return mouseUp(event);
    case EVENT_MOUSE_MOVE:
        // Every view sees moves: a move is never taken.
        mouseMove(event);
        return 0;
    case EVENT_KEY:
        return key(event);
    default:
        return 0;
    }
}

void Button::press(InputEvent& event, int buttonBit) {
    pressed = 1;
    pressedBy = buttonBit;
    setVisualState(BUTTON_PRESSED);
    event.handled = 1;
    if (repeatDelay != -1)
        setScript(new ButtonRepeatScript(buttonBit == MOD_RIGHT_BUTTON));
}

int Button::mouseDown(InputEvent& event) {
    // A press outside still passes while the button is held, but the tests below then change
    // nothing.
    if (!containsEvent(event) && !pressed)
        return 0;
    // With both bits the right button wins.
    if ((event.modifiers & MOD_RIGHT_BUTTON) && !pressed)
        press(event, MOD_RIGHT_BUTTON);
    if ((event.modifiers & MOD_LEFT_BUTTON) && !pressed)
        press(event, MOD_LEFT_BUTTON);
    return event.handled;
}

// The repeat ends on the release of either mouse button, even when the button itself stays pressed
// for its own. A release over a button that was never pressed is left for other views.
int Button::mouseUp(InputEvent& event) {
    const int on = containsEvent(event);
    if (!on && !pressed)
        return 0;
    dropRepeat();
    if (!pressed)
        return 0;
    // The release of the other mouse button than the one that pressed it acts on nothing: the
    // button stays pressed until its own button comes up.
    if (!(event.modifiers & pressedBy)) {
        event.handled = 1;
        return 1;
    }
    // Read before pressedBy is cleared, since it chooses the action below.
    const int byLeft = pressedBy == MOD_LEFT_BUTTON;
    pressed = 0;
    pressedBy = 0;
    event.handled = 1;
    if (!on) {
        setVisualState(BUTTON_NORMAL);
        return 1;
    }
    if (byLeft && pictureId() == ATM_ENTER_PICTURE && event.modifiers == HELD_WITH_SHIFT_CTRL_ALT)
        freeWithdrawalFlag = 1;
    setVisualState(BUTTON_HOVER);
    // The action comes last: it may delete the button.
    if (byLeft)
        primaryAction(0);
    else
        secondaryAction();
    return 1;
}

// While pressed, leaving the button only changes its look: pressed stays set, so coming back and
// releasing there still acts.
void Button::mouseMove(const InputEvent& event) {
    const int on = containsEvent(event);
    if (pressed) {
        if (!on) {
            // A repeat dropped here does not start again when the mouse comes back.
            setVisualState(BUTTON_NORMAL);
            dropRepeat();
        } else {
            setVisualState(BUTTON_PRESSED);
        }
        return;
    }
    setVisualState(on ? BUTTON_HOVER : BUTTON_NORMAL);
}

// altHotkey is compared with the lowered key, so it needs a character that lowering leaves alone,
// as it does '!'. If it equals a hotkey, the primary action wins.
int Button::key(InputEvent& event) {
    const char typed = lowerCase(event.key);
    int primary = 0;
    if ((hotkey1 && typed == hotkey1) || (hotkey2 && typed == hotkey2))
        primary = 1;
    else if (!altHotkey || typed != altHotkey)
        return 0;
    // The flash: the button shows pressed on the screen for a moment before it acts.
    setVisualState(BUTTON_PRESSED);
    if (plane && plane->window)
        plane->window->blitAll();
    platform::sleep(FLASH_MILLISECONDS);
    // The look is restored before the action, which may delete the button or disable it; done
    // afterwards, this would overwrite the disabled look.
    setVisualState(BUTTON_NORMAL);
    event.handled = 1;
    if (primary)
        primaryAction(0);
    else
        secondaryAction();
    return 1;
}
