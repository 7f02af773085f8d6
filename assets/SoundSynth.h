#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

// A "WAVE" resource: a complete RIFF WAVE file in memory (16-bit mono PCM).
struct SoundResource {
    int number = 0;
    std::string name;
    std::vector<uint8_t> bytes;
};

constexpr int SOUND_RATE = 22050;

// The synthesized game sounds: chips (900), a card dealt (903), the shuffle (913) and the ten
// Alt+digit sounds (9202-9211). Deterministic: the noise comes from fixed seeds.
std::vector<SoundResource> synthesizePokerSounds();

} // namespace assets
