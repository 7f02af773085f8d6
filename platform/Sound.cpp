#include "platform/Sound.h"

#include "platform/Platform.h"

namespace platform {

bool SoundFormat::isPlayable() const {
    return (rate == 11025 || rate == 22050 || rate == 44100) && (channels == 1 || channels == 2) &&
           (bitsPerSample == 8 || bitsPerSample == 16);
}

// A back end without a voice is a machine without an audio device: every call succeeds silently,
// so the game still counts the sounds' lengths on its clock.
bool openSound(const SoundFormat& format) {
    SoundVoice* voice = backend().soundVoice();
    return voice ? voice->open(format) : format.isPlayable();
}

bool playSound(const uint8_t* samples, size_t bytes, int loops) {
    SoundVoice* voice = backend().soundVoice();
    return voice ? voice->play(samples, bytes, loops) : samples && bytes > 0;
}

void stopSound() {
    if (SoundVoice* voice = backend().soundVoice())
        voice->stop();
}

void closeSound() {
    if (SoundVoice* voice = backend().soundVoice())
        voice->close();
}

} // namespace platform
