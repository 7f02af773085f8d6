/*
 * Defines the current table room's pointer and registers, during static initialization, the
 * function that resets the library's global state.
 */
#include "tableroom/TableRoomGlobals.h"

#include "engine/Globals.h"
#include "tableroom/HallMilestone.h"
#include "tableroom/HandScripts.h"

RoomPoker* currentPokerRoom = nullptr;

namespace {

void resetTableRoomGlobals() {
    currentPokerRoom = nullptr;
    hallMilestone = 0;
    setHandScriptMakers(nullptr, nullptr);
}

const bool registered = registerGlobalsReset(resetTableRoomGlobals);

} // namespace
