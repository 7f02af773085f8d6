/*
 * Plays one sound at a time by handing its locked sample block to the platform's voice. start()
 * locks the samples, opens the voice and plays; lockedSamples and deviceOpen record how far it
 * came, so stop() can undo a start that failed halfway. stop() also gives back the reference to
 * the sound, if the player holds one.
 */
#include "engine/WaveSound.h"

#include "engine/MovableBlock.h"
#include "engine/Trace.h"
#include "engine/WaveResource.h"

#include "platform/Sound.h"

#include <climits>

WaveSound::~WaveSound() {
    // Cleared first, so that start() refuses from here on.
    usable = 0;
    stop();
}

void WaveSound::start() {
    if (!usable || !currentSound)
        return;
    WaveResource* sound = currentSound;
    platform::SoundFormat format;
    format.rate = sound->rate;
    format.channels =
        sound->formatCode == SOUND_8BIT_STEREO || sound->formatCode == SOUND_16BIT_STEREO ? 2 : 1;
    format.bitsPerSample =
        sound->formatCode == SOUND_16BIT_MONO || sound->formatCode == SOUND_16BIT_STEREO ? 16 : 8;
    const int alignment = WaveResource::frameBytesOf(sound->formatCode);

    if (!sound->samples || !sound->samples->memory) {
        trace("No Samples.\n");
        sound->release();
        currentSound = nullptr;
        holdsReference = 0;
        return;
    }

    lockedSamples = static_cast<uint8_t*>(sound->samples->lock());
    deviceOpen = platform::openSound(format) ? 1 : 0;
    if (!deviceOpen) {
        trace("waveOutOpen error.\n");
        stop();
        return;
    }

    // Never more than the block holds, whatever frame count a damaged format claimed.
    const uint64_t length = uint64_t{sound->frames} * static_cast<uint64_t>(alignment);
    header.samples = lockedSamples;
    // 1000 frames of 16-bit stereo ask for 4000 bytes; a block of 3000 limits the length to 3000.
    header.length = static_cast<size_t>(length < sound->samples->size ? length : sound->samples->size);
    // Below -1 a count means nothing: such a sound plays once, on the voice as on the clock.
    header.loops = sound->loops < -1 ? 0 : sound->loops;

    if (!header.samples || header.length == 0) {
        trace("waveOutPrepareHeader error.\n");
        headerPrepared = 0;
        stop();
        return;
    }
    headerPrepared = 1;
    if (!platform::playSound(header.samples, header.length, header.loops)) {
        trace("waveOutWrite error.\n");
        stop();
        return;
    }

    if (header.loops == -1) {
        sound->endTick = -1;
        return;
    }
    // With a pass of 105 ticks and loops 2, a start at tick 1000 ends at 1000 + 105 x 3 = 1315.
    // The sum is 64-bit and capped, so a large loop count cannot wrap to a negative tick.
    const int64_t end = int64_t{soundClockNow()} + int64_t{sound->passTicks()} * (int64_t{header.loops} + 1);
    sound->endTick = static_cast<int>(end < INT_MAX ? end : INT_MAX);
}

void WaveSound::stop() {
    WaveResource* sound = currentSound;
    // With no current sound there is nothing to undo, so a repeated stop() has no effect.
    if (!sound)
        return;
    // The voice is silenced before the samples it was given are unlocked.
    if (deviceOpen)
        platform::stopSound();
    headerPrepared = 0;
    header = Buffer{};
    if (lockedSamples && sound->samples)
        sound->samples->unlock();
    lockedSamples = nullptr;
    if (deviceOpen)
        platform::closeSound();
    deviceOpen = 0;
    // The player forgets the sound before giving back its reference, and nothing here uses the
    // sound after release().
    currentSound = nullptr;
    if (holdsReference) {
        holdsReference = 0;
        sound->release();
    }
}
