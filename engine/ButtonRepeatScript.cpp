#include "engine/ButtonRepeatScript.h"

#include "engine/Button.h"

Button* ButtonRepeatScript::button() const {
    return static_cast<Button*>(static_cast<View*>(client));
}

void ButtonRepeatScript::run(int newState) {
    Script::run(newState);
    Button* owner = button();
    if (!owner)
        return;
    if (state() == 0) {
        waitTicks(owner->repeatDelay);
        return;
    }
    // The next wake runs this state again. The action comes last: it may drop this script or
    // delete the button.
    waitTicks(owner->repeatInterval);
    setState(0);
    if (!owner->isEnabled() || !owner->isVisible())
        return;
    if (secondary)
        owner->secondaryAction();
    else
        owner->primaryAction(0);
}
