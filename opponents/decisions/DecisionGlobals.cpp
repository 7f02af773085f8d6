/*
 * Holds the state the decisions share between calls and returns it, together with the per-seat
 * memories, to its starting values in one registered reset.
 */
#include "opponents/decisions/DecisionGlobals.h"

#include "engine/Globals.h"
#include "opponents/decisions/BoardAiSeatMemory.h"
#include "opponents/decisions/DrawAiSeatMemory.h"
#include "opponents/decisions/StudAiSeatMemory.h"

SeatPersonality* boardAiCurrentPlayer = nullptr;
SeatPersonality* drawAiCurrentPlayer = nullptr;
SeatPersonality* studAiCurrentPlayer = nullptr;
CardCode studHighSpade = NO_CARD;

namespace {

void resetDecisionGlobals() {
    boardAiCurrentPlayer = nullptr;
    BoardAiSeatMemory::reset();
    drawAiCurrentPlayer = nullptr;
    DrawAiSeatMemory::reset();
    studAiCurrentPlayer = nullptr;
    studHighSpade = NO_CARD;
    StudAiSeatMemory::reset();
}

// The initialiser runs for its side effect; the value itself is not read.
const bool registered = registerGlobalsReset(resetDecisionGlobals);

} // namespace
