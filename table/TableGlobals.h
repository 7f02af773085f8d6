#pragma once

// The table library's state outside its objects; resetGlobals() (engine/Globals.h) resets it.
// The pot's cash pictures also keep module state for the whole run (PotChipLayout::shared()): the
// last picture of each amount class and the last three places, all 0 at start.

class PokerTable;

// The one table, set by init; valid while the table room exists.
extern PokerTable* theTable;
