/*
 * Holds the shared current-player pointer and registers a reset that clears it together with the
 * board seat memory.
 */
#include "opponents/OpponentGlobals.h"

#include "engine/Globals.h"
#include "opponents/BoardAiSeatMemory.h"

SeatPersonality* boardAiCurrentPlayer = nullptr;

namespace {

void resetOpponentGlobals() {
    boardAiCurrentPlayer = nullptr;
    BoardAiSeatMemory::reset();
}

const bool registered = registerGlobalsReset(resetOpponentGlobals);

} // namespace
