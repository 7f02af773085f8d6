#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// The format of the samples handed to the voice: PCM, unsigned 8-bit or signed 16-bit (little
// endian), mono or stereo, at 11025, 22050 or 44100 Hz.
struct SoundFormat {
    int rate = 22050;
    int channels = 1;
    int bitsPerSample = 8;

    int frameBytes() const { return channels * bitsPerSample / 8; }
    bool isPlayable() const;
};

// Loop counts of a played buffer: 0 plays it once, n plays it n more times.
constexpr int SOUND_LOOP_ENDLESSLY = -1;

// The one audio voice a back end offers. It plays one buffer at a time; playing another replaces
// it. A machine without an audio device still has a voice: it accepts everything and stays silent.
class SoundVoice {
public:
    virtual ~SoundVoice() = default;

    // Sets the voice up for samples of this format; false for a format it does not play.
    virtual bool open(const SoundFormat& format) = 0;
    // Starts the buffer from its first sample; the voice reads it until stop or close, so the
    // caller keeps it alive until then. False when the voice is not open or the buffer is empty.
    virtual bool play(const uint8_t* samples, size_t bytes, int loops) = 0;
    // Silent at once; the voice stays open.
    virtual void stop() = 0;
    virtual void close() = 0;
};

// The game's side: the back end's voice, or a silent one when the back end has none.
bool openSound(const SoundFormat& format);
bool playSound(const uint8_t* samples, size_t bytes, int loops);
void stopSound();
void closeSound();

} // namespace platform
