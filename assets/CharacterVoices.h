#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

// How one character sounds: one of the speech library's voices, its pitch and pace, and a colouring
// of the result.
struct VoiceSpec {
    enum class Base { Slt, Rms, Awb };
    enum class Colour { Plain, Nasal, Gravel, Bright };
    Base base = Base::Rms;
    double pitch = 0;      // mean fundamental in Hz (0: the voice's own)
    double pitchRange = 0; // its spread in Hz (0: the voice's own)
    double pace = 1;       // duration stretch: above 1 slower
    Colour colour = Colour::Plain;
    double level = 0.7; // peak, of full scale
};

// Speaks the characters' lines with the speech library and cleans each up for the game: resampled to
// the sound rate, trimmed to the speech with a short silence at each end, faded in and out, free of
// DC and levelled to the voice's peak. Lines already spoken are kept in a cache folder (one file per
// line, named by a hash of everything that shapes it), so only new or changed lines are synthesized.
class CharacterVoices {
public:
    // An empty folder: no cache.
    explicit CharacterVoices(std::string cacheFolder);

    // 16-bit mono samples at SOUND_RATE; empty when the library says nothing.
    std::vector<int16_t> speak(const VoiceSpec& voice, const std::string& text);

    int synthesized() const { return synthesized_; }
    int cached() const { return cached_; }

private:
    std::vector<int16_t> synthesize(const VoiceSpec& voice, const std::string& text) const;

    std::string cacheFolder_;
    int synthesized_ = 0;
    int cached_ = 0;
};

// A voice's samples after the clean-up, exposed for the tests: resampling from the library's rate,
// trimming, fades, DC and level.
std::vector<int16_t> cleanVoice(const std::vector<int16_t>& raw, int rate, const VoiceSpec& voice);

// Milliseconds of silence kept at each end of a line.
constexpr int VOICE_EDGE_MS = 30;

} // namespace assets
