#include "opponents/decisions/DecisionGlobals.h"

#include "engine/Globals.h"
#include "opponents/decisions/BoardAiSeatMemory.h"
#include "opponents/decisions/DrawAiSeatMemory.h"

SeatPersonality* boardAiCurrentPlayer = nullptr;
SeatPersonality* drawAiCurrentPlayer = nullptr;

namespace {

void resetDecisionGlobals() {
    boardAiCurrentPlayer = nullptr;
    BoardAiSeatMemory::reset();
    drawAiCurrentPlayer = nullptr;
    DrawAiSeatMemory::reset();
}

const bool registered = registerGlobalsReset(resetDecisionGlobals);

} // namespace
