#pragma once

// What the fuzz targets share: the check of a promise the reader makes, which stops the run so that
// the fuzzer keeps the input that broke it, and the pieces of the small archives the targets read
// their inputs through.

#include "assets/ResourceEncoders.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace fuzz {

inline void require(bool holds, const char* promise) {
    if (holds)
        return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

// Distinct colours, so that a picture's indices survive the mapping to the screen palette.
inline assets::Palette256 spreadColours() {
    assets::Palette256 palette{};
    for (int i = 0; i < 256; ++i)
        palette[size_t(i)] = assets::Rgb{uint8_t(i), uint8_t(255 - i), uint8_t(i * 7)};
    return palette;
}

// A picture of a few colours from first on, with transparent holes (index 0) along diagonals.
inline assets::Image8 patterned(int width, int height, int first, int colours) {
    assets::Image8 image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.at(x, y) = (x + y) % 5 == 0 ? 0 : uint8_t(first + (x * 3 + y) % colours);
    return image;
}

inline std::vector<uint8_t> bytesOf(const std::vector<uint16_t>& words) {
    std::vector<uint8_t> bytes;
    for (uint16_t word : words) {
        bytes.push_back(uint8_t(word & 0xFF));
        bytes.push_back(uint8_t(word >> 8));
    }
    return bytes;
}

// The fonts' target: four bytes of label settings (width, height, alignment, colour), then the "FONT"
// resource read as font FUZZED_FONT beside an intact font 2; its glyph sheet may be either picture.
namespace font {
constexpr int SETTINGS_BYTES = 4;
constexpr int FUZZED_FONT = 7;
constexpr int INTACT_FONT = 2;
constexpr int TEXTURE_SHEET = 8002; // a "TEX " of 64 x 12, the intact font's sheet
constexpr int TEXTURE_SHEET_WIDTH = 64;
constexpr int TEXTURE_SHEET_HEIGHT = 12;
constexpr int BITMAP_SHEET = 8003; // a "BTMP" of 40 x 9
constexpr int BITMAP_SHEET_WIDTH = 40;
constexpr int BITMAP_SHEET_HEIGHT = 9;

// A font of count glyphs laid side by side in the sheet, width wide and lineHeight - 1 tall.
inline std::vector<uint8_t> fontBytes(int sheet, int extraWidth, int extraHeight, int spacing, int lineHeight,
                                      int count, int width, int sheetWidth) {
    std::vector<uint16_t> words = {uint16_t(sheet),   uint16_t(extraWidth), uint16_t(extraHeight),
                                   uint16_t(spacing), uint16_t(lineHeight), uint16_t(count)};
    const int perRow = sheetWidth / width;
    for (int code = 0; code < count; ++code) {
        const int left = code % perRow * width;
        words.insert(words.end(), {0, uint16_t(left), uint16_t(lineHeight - 1), uint16_t(left + width - 1)});
    }
    return bytesOf(words);
}
} // namespace font

// The sequence cycler's target: sixteen bytes of control, then "SYNC" resource SEQUENCES, played on a
// view of picture CELS (CEL_COUNT cels). Sound SOUND is in the archive, and lasts SOUND_TICKS.
namespace sync {
constexpr int CONTROL_BYTES = 16;
constexpr int PLAYS = 0;    // the number of plays less one, modulo 12
constexpr int STEP = 1;     // ticks between two updates less one, modulo 8
constexpr int FLUSH_AT = 2; // the update that flushes the cycler, 0 for none
constexpr int DRAWS = 4;    // six 16-bit draws, used in turn by the plays
constexpr int DRAW_COUNT = 6;
constexpr int SEQUENCES = 600;
constexpr int CELS = 120;
constexpr int CEL_COUNT = 4;
constexpr int SOUND = 7;
constexpr int SOUND_TICKS = 6;
} // namespace sync

// The layout records' target: six bytes of control, then "CW  " record LAYOUT, in an archive of
// either byte order. The record may name picture TEXTURE or BITMAP (any other number names nothing).
namespace layout {
constexpr int CONTROL_BYTES = 6;
constexpr int FLAGS = 0;       // OTHER_ORDER and PLACED
constexpr int OTHER_ORDER = 1; // the archive is big-endian, with a layout for the record
constexpr int PLACED = 2;      // the view has a position of its own: the 16-bit x and y that follow
constexpr int POSITION = 1;
constexpr int CEL = 5;
constexpr int LAYOUT = 300;
constexpr int TEXTURE = 100; // a "TEX " of three cels, 23 x 17
constexpr int BITMAP = 101;  // a "BTMP" of 9 x 30
} // namespace layout

} // namespace fuzz
