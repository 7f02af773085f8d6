#include "opponents/decisions/DecisionGlobals.h"

#include "engine/Globals.h"
#include "opponents/decisions/BoardAiSeatMemory.h"

SeatPersonality* boardAiCurrentPlayer = nullptr;

namespace {

void resetDecisionGlobals() {
    boardAiCurrentPlayer = nullptr;
    BoardAiSeatMemory::reset();
}

const bool registered = registerGlobalsReset(resetDecisionGlobals);

} // namespace
