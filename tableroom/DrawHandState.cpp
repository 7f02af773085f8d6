/*
 * Holds the draw games' shared hand and turn state, and registers a reset that restores both to
 * their defaults.
 */
#include "tableroom/DrawHandState.h"

#include "engine/Globals.h"

DrawHandState drawHand;
BettingTurnState drawTurn;

void DrawHandState::reset() {
    drawHand = DrawHandState{};
    drawTurn = BettingTurnState{};
}

namespace {

const bool registered = registerGlobalsReset(&DrawHandState::reset);

} // namespace
