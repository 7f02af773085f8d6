/*
 * Starts one wave sound at a time and turns its end tick into a wait. play() finds the resource
 * first, so a missing or formatless one leaves the current sound running; only then does it stop
 * that sound, set the loops and call the subclass's start(). play() and isPlaying() both measure
 * endTick against soundClockNow().
 */
#include "engine/SoundPlayer.h"

#include "engine/Game.h"
#include "engine/IniFile.h"
#include "engine/PokerApp.h"
#include "engine/ResourceHooks.h"
#include "engine/ResourceLibrary.h"
#include "engine/Startup.h"
#include "engine/TickTimer.h"
#include "engine/WaveResource.h"
#include "engine/WaveSound.h"

#include "platform/Clock.h"

#include <strings.h>

int soundClockNow() {
    if (theGame)
        return theGame->clockNow();
    return TickTimer::tickOf(platform::milliseconds());
}

SoundPlayer::SoundPlayer() {
    char setting[32] = "On";
    if (theApp && theApp->settings)
        theApp->settings->getString("Sound", "On", setting, sizeof setting);
    enabled = strcasecmp(setting, "On") == 0 ? 1 : 0;
}

int SoundPlayer::play(int soundNumber, ResourceLibrary* library, int loops) {
    if (!enabled || soundNumber == 0)
        return 0;
    if (!library)
        library = defaultResourceLibrary();
    if (!library)
        return 0;
    auto* sound = static_cast<WaveResource*>(library->get(RESOURCE_WAVE, soundNumber));
    if (!sound)
        return 0;
    if (sound->formatCode == SOUND_FORMAT_NONE) {
        // Gives back the reference from get(), since this sound never becomes the current one.
        sound->release();
        return 0;
    }
    stop();
    currentSound = sound;
    holdsReference = 1;
    sound->loops = loops;
    start();
    // After start() the sound may no longer be current, and an endTick of -1 means endless:
    // neither has an end to wait for.
    if (currentSound != sound || sound->endTick == -1)
        return 0;
    const int left = sound->endTick - soundClockNow();
    return left > 0 ? left : 0;
}

int SoundPlayer::isPlaying() const {
    if (!currentSound)
        return 0;
    // With endTick 500, tick 480 gives -20 and still plays; tick 500 gives 0 and is over.
    return currentSound->endTick == -1 || soundClockNow() - currentSound->endTick < 0;
}

void stopAllSounds() {
    if (theApp && theApp->soundPlayer)
        theApp->soundPlayer->stop();
}
