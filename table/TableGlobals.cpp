/*
 * Defines the table pointer and, during static initialisation, registers a reset that clears it
 * and the shared chip layout.
 */
#include "table/TableGlobals.h"

#include "engine/Globals.h"
#include "table/PotChipLayout.h"

PokerTable* theTable = nullptr;

namespace {

void resetTableGlobals() {
    theTable = nullptr;
    PotChipLayout::shared() = PotChipLayout();
}

const bool registered = registerGlobalsReset(resetTableGlobals);

} // namespace
