#pragma once

// The cards library's state outside its objects; resetGlobals() (engine/Globals.h) resets it.

#include <cstdint>

// The picture of the card backs, shared by every card; 2910 at start. The table keeps it in the
// "CardBack" setting.
extern int32_t cardBackPicture;
