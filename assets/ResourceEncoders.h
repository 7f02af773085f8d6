#pragma once

#include "assets/Image8.h"

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

// The bytes of each resource kind the game reads, little-endian.

// A Windows BMP of 8 bits per pixel with its rows written from the top of the picture down (the
// order the game reads); colours: how many entries of the table to store (1 to 256).
std::vector<uint8_t> encodeBmp(const Image8& image, const Palette256& palette, int colours = 256);
// The same picture RLE8-compressed (runs, odd literals padded, end of row and of picture).
std::vector<uint8_t> encodeBmpRle8(const Image8& image, const Palette256& palette, int colours = 256);

// A RIFF form: the form tag, its size, the form type, then each chunk (tag, size, bytes, padding).
struct RiffChunk {
    std::string tag;
    std::vector<uint8_t> bytes;
};
std::vector<uint8_t> encodeRiff(const std::string& formType, const std::vector<RiffChunk>& chunks);

// A RIFF WAVE sound of PCM samples (8-bit unsigned or 16-bit signed little-endian, channels
// interleaved).
std::vector<uint8_t> encodeWave(const std::vector<uint8_t>& samples, int sampleRate, int bitsPerSample,
                                int channels);

// A RIFF palette ("PAL ") of the first count colours.
std::vector<uint8_t> encodePalette(const Palette256& palette, int count = 256);

// One cel of a texture. Without alpha, index 0 is transparent and every other pixel opaque. With
// alpha (one byte per pixel), 0 is transparent, 255 opaque, and anything between blends the pixel's
// index over what lies beneath.
struct TextureCelImage {
    Image8 image;
    std::vector<uint8_t> alpha;
};

// A texture ("TEX "): the palette, then loops of cels as run-length lines. Cels are at most 8000
// pixels wide (a line's byte count is 16 bits).
std::vector<uint8_t> encodeTexture(const std::vector<std::vector<TextureCelImage>>& loops,
                                   const Palette256& palette);
// A texture of one loop with one cel.
std::vector<uint8_t> encodeTexture(const Image8& image, const Palette256& palette);

// A view layout ("CW  "): where the view goes, its size and the picture it shows.
std::vector<uint8_t> encodeLayout(int x, int y, int width, int height, int picture);

} // namespace assets
