#pragma once

#include "platform/Sound.h"

#include <cstdint>
#include <vector>

namespace platform::sdl {

// The voice on an SDL audio device. The device is opened once, at the first sound, for 16-bit stereo
// at 44.1 kHz (SDL converts that to the device's own format) with a short buffer, so that a sound
// starts with the action. Each sound is converted to that format when it is played, and the
// device's callback copies it out, looping as asked. Without a device the voice accepts everything
// and is silent.
class SdlSound : public SoundVoice {
public:
    SdlSound() = default;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;
    ~SdlSound() override;

    bool open(const SoundFormat& format) override;
    bool play(const uint8_t* samples, size_t bytes, int loops) override;
    void stop() override;
    void close() override;

    // Closes the device (and SDL's audio) for good.
    void shutdown();

private:
    // The device, opened at the first sound; false when there is none.
    bool startDevice();
    // The device's callback: runs on SDL's audio thread, under the device lock.
    static void fill(void* self, uint8_t* stream, int length);

    bool tried = false;
    uint32_t device = 0; // 0: no device

    bool isOpen = false;
    SoundFormat format;

    // Shared with the callback, under the device lock.
    std::vector<int16_t> converted; // stereo frames at the voice's rate
    size_t position = 0;            // in bytes
    int loopsLeft = 0;
    bool playing = false;
};

} // namespace platform::sdl
