/*
 * Turns the bytes of a font into a header and a full table of 256 glyph rectangles, then checks
 * those rectangles against the sheet they point into. Reading needs only the bytes; clipping is a
 * separate, later step because it needs the sheet's size.
 */
#include "engine/FontResource.h"

#include <cstring>

namespace {

uint16_t wordAt(const uint8_t* bytes, int offset) {
    uint16_t value;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
}

// Width 0 and a rectangle that copies nothing.
constexpr GlyphRect EMPTY_GLYPH = {1, 1, 0, 0};

} // namespace

int readFontResource(const uint8_t* bytes, int size, uint16_t header[FONT_HEADER_WORDS],
                     GlyphRect glyphs[FONT_MAX_GLYPHS]) {
    const int headerBytes = FONT_HEADER_WORDS * 2;
    if (!bytes || size < headerBytes)
        return 0;
    // Both checks come before the first write to the tables. A font of 3 glyphs needs 12 + 3 * 8 =
    // 36 bytes.
    const int count = wordAt(bytes, FONT_GLYPH_COUNT * 2);
    if (count > FONT_MAX_GLYPHS || size < headerBytes + count * FONT_GLYPH_BYTES)
        return 0;
    for (int i = 0; i < FONT_HEADER_WORDS; ++i)
        header[i] = wordAt(bytes, i * 2);
    for (int code = 0; code < FONT_MAX_GLYPHS; ++code) {
        if (code >= count) {
            glyphs[code] = EMPTY_GLYPH;
            continue;
        }
        const int at = headerBytes + code * FONT_GLYPH_BYTES;
        glyphs[code] = {wordAt(bytes, at), wordAt(bytes, at + 2), wordAt(bytes, at + 4),
                        wordAt(bytes, at + 6)};
    }
    return 1;
}

void clipGlyphsToSheet(GlyphRect glyphs[FONT_MAX_GLYPHS], int count, int sheetWidth, int sheetHeight) {
    if (count > FONT_MAX_GLYPHS)
        count = FONT_MAX_GLYPHS;
    // Edges are inclusive: on a sheet 100 wide, right may be 99 at most, while left may be 100
    // only for a zero-width glyph.
    for (int code = 0; code < count; ++code) {
        const GlyphRect& g = glyphs[code];
        // A zero-width glyph (right = left - 1) is allowed; anything reaching past the sheet is not.
        const bool inside = g.right + 1 >= g.left && g.bottom + 1 >= g.top && g.left <= sheetWidth &&
                            g.right < sheetWidth && g.top <= sheetHeight && g.bottom < sheetHeight;
        if (!inside)
            glyphs[code] = EMPTY_GLYPH;
    }
}
