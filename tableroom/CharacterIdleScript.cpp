/*
 * Runs the idle cycle as a small state machine: a face idle repeats or gives way to a body pose,
 * and the state after the pose puts the figure back at rest and starts over a tick later. Each
 * idle installs a fresh sequence player on its view, while the random waits here set the pace.
 */
#include "tableroom/CharacterIdleScript.h"

#include "engine/Globals.h"
#include "engine/RandomPool.h"
#include "engine/SequenceCycler.h"
#include "tableroom/CharacterBase.h"
#include "tableroom/CharacterView.h"

#include <algorithm>
#include <cstdint>

namespace {

// A sequence player that wakes nobody plays SYNC n on the view.
void playOn(CharacterView* view, int32_t n) {
    if (!view)
        return;
    auto* sequence = new SequenceCycler;
    if (!sequence)
        return;
    view->setCycler(sequence);
    sequence->play(characterResourceId(n));
}

} // namespace

void CharacterIdleScript::run(int newState) {
    Script::run(newState);
    // Handled before the settings check, so a reaction clip finds both sequences ended and the
    // figure at rest even when idles are off.
    if (newState == STOP) {
        character.endSequences();
        character.putAtRest();
        wakeTick = 0;
        return;
    }
    if (!character.idlesAllowed())
        return;
    switch (newState) {
    case FACE_IDLE:
        faceIdle();
        break;
    case BODY_IDLE:
        bodyIdle();
        break;
    case BACK_TO_REST:
        character.putAtRest();
        setNextState(FACE_IDLE);
        waitTicks(1);
        break;
    }
}

void CharacterIdleScript::faceIdle() {
    if (character.record.idleClip != 0) {
        playOn(character.clipView, character.record.idleClip);
        // Four face idles in five are followed by another; low-memory machines never pose.
        if (randomBelow(5) != 0 || lowMemory)
            setNextState(FACE_IDLE);
    }
    waitAWhile();
}

void CharacterIdleScript::bodyIdle() {
    const int16_t poses = int16_t(std::min<int32_t>(character.record.idlePoseCount, INT16_MAX));
    if (poses <= 0) {
        waitTicks(1);
        return;
    }
    const int32_t k = randomBelow(poses);
    // Pictures come in pairs, left-hand then right-hand: with a base of 100 and k = 2, the left
    // seats show 104 and the right ones 105, and both play SYNC 104.
    const int32_t picture = character.record.idlePoseBase + 2 * k;
    if (character.baseView)
        character.baseView->setPicture(characterResourceId(character.poseFlag ? picture : picture + 1));
    if (character.clipView)
        character.clipView->hide();
    playOn(character.baseView, picture);
    waitAWhile();
}

void CharacterIdleScript::waitAWhile() {
    waitSeconds(5 + randomBelow(5));
}
