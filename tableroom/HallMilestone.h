#pragma once

#include <cstdint>

// The Hall of Fame or Hall of Shame status still to be announced (FAME_BROKE_THE_BANK 1,
// FAME_LOST_IT_ALL 2, else 0): the room factory and the hand cycle set it, the hand cycle announces
// and clears it.
extern int16_t hallMilestone;
