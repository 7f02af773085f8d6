#pragma once

// The decisions' state outside their objects; resetGlobals() (engine/Globals.h) resets it.
// The board-game decisions' memory of each seat (BoardAiSeatMemory) is state of the same kind.

class SeatPersonality;

// The personality of the seat being decided for; every entry point of the decisions sets it first.
extern SeatPersonality* boardAiCurrentPlayer;
// The same for the draw-game decisions, whose memory of each seat is DrawAiSeatMemory.
extern SeatPersonality* drawAiCurrentPlayer;
