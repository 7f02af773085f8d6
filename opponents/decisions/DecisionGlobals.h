#pragma once

// The decisions' state outside their objects; resetGlobals() (engine/Globals.h) resets it.
// The board-game and stud decisions' memory of each seat (BoardAiSeatMemory, StudAiSeatMemory) is
// state of the same kind.

#include "cards/CardCode.h"

class SeatPersonality;

// The personality of the seat being decided for; every entry point of the decisions sets it first.
extern SeatPersonality* boardAiCurrentPlayer;
// The same for the draw-game decisions, whose memory of each seat is DrawAiSeatMemory.
extern SeatPersonality* drawAiCurrentPlayer;
// The same for the stud decisions and the match-the-pot choice.
extern SeatPersonality* studAiCurrentPlayer;
// High Chicago: the highest spade no seat in the hand shows, the card that splits the pot as the
// computer players see it; NO_CARD until the first betting round of High Chicago looks for it.
extern CardCode studHighSpade;
