#pragma once

#include "engine/SoundPlayer.h"

#include <cstddef>
#include <cstdint>

// The application's one sound player, on the platform's voice. No callback tells it that a sound has
// ended: the end is judged by the clock against the end tick worked out at the start.
class WaveSound : public SoundPlayer {
public:
    WaveSound() = default;
    WaveSound(const WaveSound&) = delete;
    WaveSound& operator=(const WaveSound&) = delete;
    // No longer usable from here on; the current sound stops.
    ~WaveSound() override;

    void stop() override;
    void start() override;

    // What the voice is given: the whole sample block, played loops extra times.
    struct Buffer {
        const uint8_t* samples = nullptr;
        size_t length = 0;
        int loops = 0;
    };
    Buffer header;
    uint8_t* lockedSamples = nullptr;
    int deviceOpen = 0;
    int headerPrepared = 0;
    int usable = 1;
};
