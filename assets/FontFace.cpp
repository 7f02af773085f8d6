/*
 * Opens one font file at a set pixel height through FreeType and turns code points into grey
 * coverage bitmaps. The constructor sets the face only once each step has worked; without it
 * render() returns an empty glyph. Rendering goes through the one glyph slot the face owns and
 * copies the pixels out, so even const calls on one object share state and must not overlap
 * between threads.
 */
#include "assets/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace assets {

namespace {

FT_Face ftFace(void* face) {
    return static_cast<FT_Face>(face);
}

} // namespace

FontFace::FontFace(const std::string& fileName, int pixelSize) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0)
        return;
    // Kept before the face is opened, so that the destructor frees the library even when a later
    // step fails.
    library = lib;
    FT_Face f = nullptr;
    if (FT_New_Face(lib, fileName.c_str(), 0, &f) != 0)
        return;
    if (FT_Set_Pixel_Sizes(f, 0, FT_UInt(pixelSize)) != 0) {
        FT_Done_Face(f);
        return;
    }
    face = f;
    // FreeType measures in 1/64 pixel; adding 63 rounds up, so 912 (14.25 pixels) gives 15.
    ascent = int((f->size->metrics.ascender + 63) >> 6);
    descent = int((-f->size->metrics.descender + 63) >> 6);
}

FontFace::~FontFace() {
    // The face goes first, because closing the library also frees its faces.
    if (face)
        FT_Done_Face(ftFace(face));
    if (library)
        FT_Done_FreeType(static_cast<FT_Library>(library));
}

bool FontFace::hasGlyph(uint32_t codePoint) const {
    return face && codePoint != 0 && FT_Get_Char_Index(ftFace(face), codePoint) != 0;
}

GlyphCoverage FontFace::render(uint32_t codePoint) const {
    GlyphCoverage glyph;
    if (!face)
        return glyph;
    FT_Face f = ftFace(face);
    // A code point the font lacks gives index 0, which draws the missing-glyph picture.
    const FT_UInt index = FT_Get_Char_Index(f, codePoint);
    if (FT_Load_Glyph(f, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL) != 0)
        return glyph;
    if (FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return glyph;
    const FT_Bitmap& bitmap = f->glyph->bitmap;
    glyph.advance = int((f->glyph->advance.x + 32) >> 6);
    glyph.left = f->glyph->bitmap_left;
    glyph.top = -f->glyph->bitmap_top;
    glyph.width = int(bitmap.width);
    glyph.height = int(bitmap.rows);
    glyph.coverage.resize(size_t(glyph.width) * size_t(glyph.height));
    // FreeType's rows lie pitch bytes apart; the copy packs them at width.
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            glyph.coverage[size_t(y) * size_t(glyph.width) + size_t(x)] = bitmap.buffer[y * bitmap.pitch + x];
    return glyph;
}

int FontFace::textWidth(const std::string& text) const {
    int width = 0;
    for (unsigned char c : text)
        width += render(windows1252ToUnicode(c)).advance;
    return width;
}

std::string dejaVuFile(const char* name) {
    return std::string("/usr/share/fonts/truetype/dejavu/") + name;
}

uint32_t windows1252ToUnicode(uint8_t code) {
    // 0x80-0x9F are the only codes where Windows-1252 differs from Latin-1.
    static constexpr uint16_t high[32] = {
        0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
    };
    if (code >= 0x80 && code < 0xA0)
        return high[code - 0x80];
    return code;
}

} // namespace assets
