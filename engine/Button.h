#pragma once

#include "engine/Globals.h"
#include "engine/View.h"

// The four looks of a button, each shown by a cel of its picture.
enum : int { BUTTON_NORMAL = 0, BUTTON_PRESSED = 1, BUTTON_DISABLED = 2, BUTTON_HOVER = 3 };

// The picture of the ATM's Enter key, whose release with Shift, Ctrl and Alt held sets
// freeWithdrawalFlag (engine/Globals.h).
constexpr int ATM_ENTER_PICTURE = 2722;

// A push button: follows the mouse while a button is held, acts on the release over it or on a
// hotkey, and may repeat its action while held. The primary action posts the command id to the
// main window as a menu command; subclasses act directly instead.
class Button : public View {
public:
    Button(int commandId, int extra);
    ~Button() override = default;

    int handleEvent(InputEvent& event) override;
    // Drops the press and the repeat before hiding.
    void hide() override;
    void show() override;
    virtual void primaryAction(int argument);
    virtual void secondaryAction() {}

    void setCels(int normal, int pressedCel, int disabled, int hover);
    void setVisualState(int state);
    void refreshCel();
    void enable();
    void disable();
    int isEnabled() const { return enabled; }
    void setHotkey(char key);
    void setHotkey2(char key);
    // Kept as given: the panels use shifted digits such as '!' for it.
    void setAltHotkey(char key) { altHotkey = key; }
    // Ticks from the press to the first repeat (-1: no repeat), then between repeats.
    void setRepeat(int delay, int interval) {
        repeatDelay = delay;
        repeatInterval = interval;
    }
    int visualState() const { return state; }
    int isPressed() const { return pressed; }

    int commandId;
    int enabled = 1;
    int pressed = 0;
    char hotkey1 = 0;
    char hotkey2 = 0;
    char altHotkey = 0;
    int cels[4] = {0, 1, 2, 3};
    int state = BUTTON_NORMAL;
    int repeatDelay = -1;
    int repeatInterval = -1;
    int extra;

private:
    int mouseDown(InputEvent& event);
    int mouseUp(InputEvent& event);
    void mouseMove(const InputEvent& event);
    int key(InputEvent& event);
    // Pressed by this mouse button; the release of the other one does not act.
    void press(InputEvent& event, int buttonBit);
    void dropRepeat();

    int pressedBy = 0;
};
