#include "tableroom/CharacterBase.h"

#include "engine/Globals.h"
#include "engine/PokerApp.h"
#include "engine/ResourceHooks.h"
#include "engine/ResourceLibrary.h"
#include "engine/SequenceCycler.h"
#include "engine/SoundCue.h"
#include "engine/WaveResource.h"
#include "engine/WaveSound.h"
#include "table/Player.h"
#include "tableroom/CharacterClipScript.h"
#include "tableroom/CharacterIdleScript.h"
#include "tableroom/CharacterView.h"

#include <cstdint>

namespace {

constexpr const char* CHARACTER_ARCHIVE = "chars\\pokrchar";
// The figure stands above its name plate.
constexpr int32_t ANCHOR_DX = 6;
constexpr int32_t ANCHOR_DY = -84;

void flushSequence(View* view) {
    if (!view)
        return;
    if (auto* sequence = dynamic_cast<SequenceCycler*>(view->cycler))
        sequence->flush();
}

// The sound player keeps the last voice it played until the next sound: one of this library's must
// not outlive the library.
void stopVoiceFrom(const ResourceLibrary* library) {
    WaveSound* player = theApp ? theApp->soundPlayer : nullptr;
    if (player && player->currentSound && player->currentSound->library == library)
        player->stop();
}

} // namespace

int32_t characterResourceId(int32_t n) {
    return n > 0 && n <= INT16_MAX ? n : 0;
}

CharacterBase::CharacterBase(int32_t seat, int32_t characterId, CasinoServices& casino)
    : seat(seat), pose(seat), characterId(characterId), casino_(casino) {
    baseView = makeView(BASE_PRIORITY);
    clipView = makeView(CLIP_PRIORITY);
    library = new ResourceLibrary(CHARACTER_ARCHIVE);
    if (!library)
        library = defaultResourceLibrary();
    soundCue = new SoundCue(library);
    if (soundCue)
        soundCue->force = 1;
    for (CharacterView* view : {baseView, clipView}) {
        if (!view)
            continue;
        view->library = library;
        view->init();
    }
}

CharacterBase::~CharacterBase() {
    endSequences();
    // The views give their pictures back to the library, so they go first.
    delete baseView;
    baseView = nullptr;
    delete clipView;
    clipView = nullptr;
    if (library != defaultResourceLibrary()) {
        stopVoiceFrom(library);
        delete library;
    }
    library = nullptr;
    delete soundCue;
    soundCue = nullptr;
}

CharacterView* CharacterBase::makeView(int priority) {
    auto* view = new CharacterView;
    if (view)
        view->setPriority(priority);
    return view;
}

void CharacterBase::setAnchor(int32_t forSeat) {
    if (forSeat < 0 || forSeat >= SEATS)
        return;
    const SeatPoint at = seatPosition(forSeat);
    anchorX_ = int16_t(at.x + ANCHOR_DX);
    anchorY_ = int16_t(at.y + ANCHOR_DY);
}

int32_t CharacterBase::clipSync(int32_t clip) const {
    if (record.clipBase == 0 || clip < 0)
        return 0;
    const int64_t n = int64_t(clip) * record.clipStride + record.clipBase;
    return n <= INT16_MAX ? characterResourceId(int32_t(n)) : 0;
}

int32_t CharacterBase::restingBasePicture() const {
    if (record.basePicture == 0)
        return 0;
    return poseFlag ? record.basePicture : record.basePicture + 1;
}

bool CharacterBase::idlesAllowed() const {
    return !casino_.netGameExists() && !noLocalHelpFile && casino_.attitude() != 0;
}

void CharacterBase::start() {
    // Whatever played before ends, its waiting script woken.
    endSequences();
    setPose(seat);
    if (clipView && record.clipPicture != 0)
        clipView->show();
    if (baseView)
        baseView->show();
    restartIdle();
}

void CharacterBase::stop() {
    // The sequence players go before the scripts they would wake.
    endSequences();
    for (CharacterView* view : {baseView, clipView}) {
        if (!view)
            continue;
        view->hide();
        view->replaceScript(nullptr);
    }
}

void CharacterBase::cutShort() {
    flushSequence(baseView);
    flushSequence(clipView);
}

void CharacterBase::endSequences() {
    for (CharacterView* view : {baseView, clipView}) {
        flushSequence(view);
        if (view)
            view->setCycler(nullptr);
    }
}

void CharacterBase::putAtRest() {
    if (clipView)
        clipView->show();
    if (baseView)
        baseView->setPicture(characterResourceId(restingBasePicture()));
}

void CharacterBase::restartIdle() {
    if (!baseView)
        return;
    baseView->replaceScript(new CharacterIdleScript(*this));
    // The idle cycle begins on the next frame.
    if (baseView->script)
        baseView->script->waitTicks(1);
}

void CharacterBase::stopIdle() {
    if (!baseView)
        return;
    if (auto* idle = dynamic_cast<CharacterIdleScript*>(baseView->script)) {
        idle->setNextState(CharacterIdleScript::STOP);
        idle->stepNow();
        return;
    }
    // A clip still under way ends as a cut-short one; its script goes when the new one comes.
    endSequences();
    putAtRest();
}

void CharacterBase::react(Script* script, int32_t clip) {
    const int32_t sync = clipSync(clip);
    if (sync == 0 || !baseView || !clipView) {
        cueScript(script);
        return;
    }
    stopIdle();
    auto* clipScript = new CharacterClipScript(*this, script);
    if (!clipScript) {
        restartIdle();
        cueScript(script);
        return;
    }
    baseView->replaceScript(clipScript);
    clipScript->stepNow();
    auto* sequence = new SequenceCycler(clipScript);
    if (!sequence) {
        // The clip script's end wakes the waiting script.
        restartIdle();
        return;
    }
    sequence->setSoundCue(soundCue);
    clipView->setCycler(sequence);
    // With no wave device the voice is silent and the frames keep their own pace.
    sequence->play(sync);
    if (!sequence->hasWorkLeft()) {
        // A clip the archive lacks: nothing to wait for.
        clipView->setCycler(nullptr);
        restartIdle();
    }
}
