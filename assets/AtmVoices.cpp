/*
 * Turns a fixed table of lines into sound resources: each text is spoken by its speaker's voice
 * through one CharacterVoices object, and the samples are wrapped as a wave file under the line's
 * number. A line that yields no samples is left out, so callers should find sounds by number and
 * not by position.
 */
#include "assets/AtmVoices.h"

#include "assets/CharacterVoices.h"

namespace assets {

std::vector<SoundResource> speakAtmVoices(const std::string& cacheFolder) {
    const VoiceSpec auntie{VoiceSpec::Base::Slt, 190, 34, 1.1, VoiceSpec::Colour::Plain, 0.7};
    const VoiceSpec piggy{VoiceSpec::Base::Rms, 128, 30, 0.95, VoiceSpec::Colour::Nasal, 0.7};
    const VoiceSpec picket{VoiceSpec::Base::Awb, 105, 14, 1.0, VoiceSpec::Colour::Plain, 0.7};
    const VoiceSpec teller{VoiceSpec::Base::Slt, 170, 8, 1.0, VoiceSpec::Colour::Bright, 0.65};
    const struct {
        int number;
        const char* name;
        // A reference to one of the voices above, which therefore have to outlive the table; both
        // versions of Piggy Bank's offer share one.
        const VoiceSpec& voice;
        const char* text;
    } lines[] = {
        {921, "ATM already borrowed", teller, "Sorry. You already have a loan with us."},
        {9901, "Auntie Bel's offer", auntie,
         "Hello, dear. Auntie Bel will lend you ten thousand dollars. Nine thousand in the bank, and a "
         "thousand to play with."},
        {9902, "Piggy Bank's offer to a man", piggy,
         "Piggy Bank Loans, sir. Ten thousand dollars, and we never squeal on a customer."},
        {9903, "Picket Fence's offer", picket,
         "Picket Fence Payouts. Ten thousand dollars, safe as houses. Shall we sign you up?"},
        {9907, "Piggy Bank's offer to a woman", piggy,
         "Piggy Bank Loans, madam. Ten thousand dollars, and we never squeal on a customer."},
    };
    CharacterVoices voices(cacheFolder);
    std::vector<SoundResource> sounds;
    for (const auto& line : lines) {
        const std::vector<int16_t> pcm = voices.speak(line.voice, line.text);
        // Skipping an empty result keeps a silent wave file from being stored as if the line had
        // been spoken.
        if (!pcm.empty())
            sounds.push_back({line.number, line.name, waveFile(pcm)});
    }
    return sounds;
}

} // namespace assets
