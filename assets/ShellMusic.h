#pragma once

#include <cstdint>
#include <vector>

namespace assets {

// The credits music: a gentle electric-piano tune over bass and pad, 16-bit mono at the sound rate,
// whose last sample runs on into its first (every note's tail is wrapped round to the start).
std::vector<int16_t> creditsMusic();
// The same as the "WAVE" resource 8178.
std::vector<uint8_t> creditsMusicWave();

// 16-bit samples as the little-endian bytes a sound file holds.
std::vector<uint8_t> pcmBytes(const std::vector<int16_t>& pcm);

// What is heard under the opening movie, 16-bit mono at the sound rate: a rising tune under the
// title and a closing chord, with a card flick at each deal time and chip clacks at each chip time
// (both in seconds from the start). Silence at both ends.
std::vector<int16_t> movieSoundtrack(double seconds, const std::vector<double>& cardTimes,
                                     const std::vector<double>& chipTimes);

} // namespace assets
