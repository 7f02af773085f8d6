/*
 * Blinks its client by alternating two states, 0 to show and 1 to hide, each lasting BLINK_TICKS.
 */
#include "engine/CursorBlinkScript.h"

#include "engine/View.h"

void CursorBlinkScript::run(int newState) {
    Script::run(newState);
    auto* cursor = static_cast<View*>(client);
    switch (state()) {
    case 0:
        if (cursor)
            cursor->show();
        waitTicks(BLINK_TICKS);
        break;
    case 1:
        if (cursor)
            cursor->hide();
        waitTicks(BLINK_TICKS);
        // Closes the cycle; a state beyond 1 would set no further wait.
        setNextState(0);
        break;
    default:
        break;
    }
}
