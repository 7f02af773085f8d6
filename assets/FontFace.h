#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

// Grey coverage of one rendered glyph (0 = none, 255 = full), placed relative to the pen on the baseline.
struct GlyphCoverage {
    int advance = 0; // whole pixels (hinted)
    int left = 0;    // first column, relative to the pen
    int top = 0;     // first row, relative to the baseline (negative = above it)
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;

    uint8_t at(int x, int y) const { return coverage[size_t(y) * size_t(width) + size_t(x)]; }
};

// One DejaVu face at one pixel size, rendered through FreeType with its hinting, so that small
// text lands on whole pixels and stays crisp after mapping to the palette.
class FontFace {
public:
    FontFace(const std::string& fileName, int pixelSize);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool isOpen() const { return face != nullptr; }
    int ascender() const { return ascent; }   // pixels above the baseline
    int descender() const { return descent; } // pixels below it

    bool hasGlyph(uint32_t codePoint) const;
    GlyphCoverage render(uint32_t codePoint) const;
    int textWidth(const std::string& text) const; // sum of the advances (Latin-1 / Windows-1252 text)

private:
    void* library = nullptr; // FT_Library and FT_Face, kept opaque so that users need no FreeType headers
    void* face = nullptr;
    int ascent = 0;
    int descent = 0;
};

// Where the DejaVu fonts live on Debian (fonts-dejavu-core and fonts-dejavu-extra).
std::string dejaVuFile(const char* name);

// The Unicode character of a Windows-1252 code; 0 for the codes that the code page leaves unassigned.
uint32_t windows1252ToUnicode(uint8_t code);

} // namespace assets
