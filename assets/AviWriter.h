#pragma once

#include "assets/Image8.h"

#include <cstdint>
#include <vector>

namespace assets {

// An uncompressed 8-bit movie with its PCM sound, as the game's movie device reads it.
struct AviContent {
    int width = 0;
    int height = 0;
    uint32_t rate = 15; // frames per second: rate / scale
    uint32_t scale = 1;
    Palette256 palette{};
    std::vector<Image8> frames; // each width x height
    // Interleaved PCM: unsigned 8-bit or signed 16-bit little-endian; none when empty.
    int soundRate = 22050;
    int soundChannels = 1;
    int soundBits = 16;
    std::vector<uint8_t> sound;
};

// A RIFF AVI: the headers, each frame followed by its share of the sound, and the index.
std::vector<uint8_t> writeAvi(const AviContent& content);

} // namespace assets
