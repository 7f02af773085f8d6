#include "tableroom/CharacterClipScript.h"

#include "tableroom/CharacterBase.h"

void CharacterClipScript::run(int newState) {
    Script::run(newState);
    if (newState == PLAYING) {
        // Only the sequence player's end wakes it.
        wakeTick = 0;
        return;
    }
    // Its successor replaces it; it goes once this step is over.
    character.restartIdle();
}
