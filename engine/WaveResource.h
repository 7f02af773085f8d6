#pragma once

#include "engine/Resource.h"

#include <cstdint>

class MovableBlock;

// The engine's codes for the sample formats it plays.
constexpr int SOUND_FORMAT_NONE = 0; // any other format: not played
constexpr int SOUND_8BIT_MONO = 1;
constexpr int SOUND_8BIT_STEREO = 2;
constexpr int SOUND_16BIT_MONO = 3;
constexpr int SOUND_16BIT_STEREO = 4;

// A decoded "WAVE" resource: PCM samples with their format, and the state of its playing.
class WaveResource : public Resource {
public:
    WaveResource(int id, ResourceLibrary* library);
    // Deletes the samples, then the resource's bytes.
    ~WaveResource() override;

    // The sample block, or null when there is nothing to play.
    void* data() override;
    // Gives the sound back to its library.
    void release();

    // One pass in ticks: the sound's length at 60 ticks a second plus a margin of 15.
    int passTicks() const;
    // Bytes of one sample frame for the format code (0 for none).
    static int frameBytesOf(int formatCode);

    int formatCode = SOUND_FORMAT_NONE;
    uint16_t rate = 0;
    uint32_t frames = 0;
    MovableBlock* samples = nullptr; // owned
    int loops = 0;                   // extra passes for the next start: 0 once, -1 endlessly
    int endTick = 0;                 // tick at which the current playing ends, -1 endless
};
