/*
 * Holds the single stud hand; a reset overwrites it in place, so references stay valid.
 */
#include "tableroom/StudHandState.h"

#include "engine/Globals.h"

namespace {

StudHandState theStudHand;

void resetStudHand() {
    theStudHand = StudHandState();
}

const bool registered = registerGlobalsReset(resetStudHand);

} // namespace

StudHandState& studHand() {
    return theStudHand;
}
