#pragma once

// The table room library's state outside its objects; resetGlobals() (engine/Globals.h) resets it,
// together with hallMilestone (tableroom/HallMilestone.h) and the hand scripts' stand-ins
// (tableroom/HandScripts.h).

class RoomPoker;

// The one table room while it exists, null while another room is up.
extern RoomPoker* currentPokerRoom;
