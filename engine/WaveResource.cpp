/*
 * Owns a sound's sample block and works out its playing time and frame size.
 */
#include "engine/WaveResource.h"

#include "engine/MovableBlock.h"
#include "engine/ResourceLibrary.h"

WaveResource::WaveResource(int id, ResourceLibrary* library) : Resource(RESOURCE_WAVE, id, library) {}

WaveResource::~WaveResource() {
    delete samples;
    samples = nullptr;
}

void* WaveResource::data() {
    return samples;
}

void WaveResource::release() {
    if (library)
        library->release(this);
}

int WaveResource::passTicks() const {
    // Without a rate there is no length to work out, only the margin.
    if (rate == 0)
        return 15;
    // The whole part of frames / rate x 60 + 15, worked out exactly in integers.
    return static_cast<int>(uint64_t{frames} * 60 / rate) + 15;
}

int WaveResource::frameBytesOf(int formatCode) {
    switch (formatCode) {
    case SOUND_8BIT_MONO:
        return 1;
    case SOUND_8BIT_STEREO:
    case SOUND_16BIT_MONO:
        return 2;
    case SOUND_16BIT_STEREO:
        return 4;
    default:
        // This 0 makes the length in WaveSound::start() 0, so an unknown format is not played.
        return 0;
    }
}
