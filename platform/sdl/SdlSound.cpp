#include "platform/sdl/SdlSound.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace platform::sdl {

namespace {

// The voice mixes at one rate, into which every sound rate divides; SDL converts that to whatever
// the device plays.
constexpr int VOICE_RATE = 44100;
constexpr int VOICE_CHANNELS = 2;
// About 23 ms: short enough that a sound starts with the action that makes it.
constexpr int DEVICE_BUFFER_FRAMES = 1024;

int sampleAt(const uint8_t* frame, int channel, const SoundFormat& format) {
    if (format.bitsPerSample == 8)
        return (frame[channel] - 128) * 256;
    const uint8_t* p = frame + 2 * channel;
    return static_cast<int16_t>(p[0] | p[1] << 8);
}

// The sound as 16-bit stereo at the voice's rate. The rate rises by a whole factor (1, 2 or 4), each
// new sample on the straight line between its neighbours.
std::vector<int16_t> toVoiceFormat(const uint8_t* samples, size_t frames, const SoundFormat& format) {
    const int factor = VOICE_RATE / format.rate;
    const size_t frameBytes = static_cast<size_t>(format.frameBytes());
    std::vector<int16_t> out;
    out.reserve(frames * static_cast<size_t>(factor) * VOICE_CHANNELS);
    for (size_t i = 0; i < frames; ++i) {
        const uint8_t* frame = samples + i * frameBytes;
        const uint8_t* next = i + 1 < frames ? frame + frameBytes : frame;
        for (int step = 0; step < factor; ++step)
            for (int c = 0; c < VOICE_CHANNELS; ++c) {
                const int channel = format.channels == 2 ? c : 0;
                const int a = sampleAt(frame, channel, format);
                const int b = sampleAt(next, channel, format);
                out.push_back(static_cast<int16_t>(a + (b - a) * step / factor));
            }
    }
    return out;
}

} // namespace

SdlSound::~SdlSound() {
    shutdown();
}

bool SdlSound::startDevice() {
    if (tried)
        return device != 0;
    tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "No sound: %s\n", SDL_GetError());
        return false;
    }
    SDL_AudioSpec wanted = {};
    wanted.freq = VOICE_RATE;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = VOICE_CHANNELS;
    wanted.samples = DEVICE_BUFFER_FRAMES;
    wanted.callback = &SdlSound::fill;
    wanted.userdata = this;
    // No changes allowed: SDL converts the voice's format to the device's own.
    SDL_AudioSpec obtained = {};
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        std::fprintf(stderr, "No sound: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

void SdlSound::shutdown() {
    if (device != 0) {
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    device = 0;
    converted.clear();
    playing = false;
    isOpen = false;
}

bool SdlSound::open(const SoundFormat& newFormat) {
    if (!newFormat.isPlayable())
        return false;
    stop();
    format = newFormat;
    isOpen = true;
    startDevice();
    return true;
}

bool SdlSound::play(const uint8_t* samples, size_t bytes, int loops) {
    if (!isOpen || !samples || bytes == 0)
        return false;
    if (!startDevice())
        return true; // no device: silent
    const size_t frames = bytes / static_cast<size_t>(format.frameBytes());
    if (frames == 0)
        return false;
    // Converted here, whole, so that the callback only copies.
    std::vector<int16_t> output = toVoiceFormat(samples, frames, format);

    SDL_LockAudioDevice(device);
    converted.swap(output);
    position = 0;
    loopsLeft = loops;
    playing = true;
    SDL_UnlockAudioDevice(device);
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void SdlSound::stop() {
    if (device == 0)
        return;
    SDL_LockAudioDevice(device);
    playing = false;
    position = 0;
    SDL_UnlockAudioDevice(device);
}

void SdlSound::close() {
    stop();
    isOpen = false;
    if (device == 0)
        return;
    // Paused between sounds, the device costs nothing; it stays open so that the next sound starts at once.
    SDL_PauseAudioDevice(device, 1);
    SDL_LockAudioDevice(device);
    converted.clear();
    converted.shrink_to_fit();
    SDL_UnlockAudioDevice(device);
}

void SdlSound::fill(void* userdata, uint8_t* stream, int length) {
    auto* self = static_cast<SdlSound*>(userdata);
    size_t done = 0;
    const size_t wanted = static_cast<size_t>(length);
    while (self->playing && done < wanted) {
        if (self->position >= self->converted.size() * 2) {
            if (self->loopsLeft == 0 || self->converted.empty()) {
                self->playing = false;
                break;
            }
            if (self->loopsLeft > 0)
                --self->loopsLeft;
            self->position = 0;
        }
        const size_t n = std::min(wanted - done, self->converted.size() * 2 - self->position);
        std::memcpy(stream + done, reinterpret_cast<const uint8_t*>(self->converted.data()) + self->position,
                    n);
        self->position += n;
        done += n;
    }
    std::memset(stream + done, 0, wanted - done);
}

} // namespace platform::sdl
