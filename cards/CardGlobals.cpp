/*
 * Keeps the card-back picture shared by all cards and registers the reset restoring its starting
 * value.
 */
#include "cards/CardGlobals.h"

#include "cards/PlayingCard.h"
#include "engine/Globals.h"

int32_t cardBackPicture = FIRST_BACK_PICTURE;

namespace {

void resetCardGlobals() {
    cardBackPicture = FIRST_BACK_PICTURE;
}

const bool registered = registerGlobalsReset(resetCardGlobals);

} // namespace
