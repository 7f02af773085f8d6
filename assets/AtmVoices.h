#pragma once

#include "assets/SoundSynth.h"

#include <string>
#include <vector>

namespace assets {

// The loan companies' spoken offers (9901 company 0, 9902 company 1 to a man, 9907 to a woman, 9903
// company 2) and the line for a customer who already borrowed (921), spoken like the characters'
// lines and cached in the folder (empty: no cache).
std::vector<SoundResource> speakAtmVoices(const std::string& cacheFolder);

} // namespace assets
