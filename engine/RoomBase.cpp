#include "engine/RoomBase.h"

#include "engine/InputEvent.h"
#include "engine/Memory.h"
#include "engine/Trace.h"

RoomBase::RoomBase() {
    memoryPeak = 0;
}

RoomBase::~RoomBase() {
    trace("Max Memory used = %d.\n", memoryPeak);
}

int RoomBase::handleEvent(InputEvent& event) {
    if (event.handled)
        return 1;
    // Without a target plane nothing is offered the event.
    return event.handled;
}
