/*
 * Reads the platform clock afresh at each call and keeps no state.
 */
#include "engine/TickTimer.h"

#include "platform/Clock.h"

int TickTimer::now() {
    return tickOf(platform::milliseconds());
}
