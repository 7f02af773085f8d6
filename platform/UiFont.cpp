/*
 * Renders text with FreeType and blends it onto a canvas glyph by glyph. Measuring and drawing run
 * through the same walk over the text and the same glyph cache, so a measured width equals the
 * distance the pen moves when drawing with the same mnemonics setting. The shared fonts are built
 * on first use, each with its own FreeType library, face and cache.
 */
#include "platform/UiFont.h"

#include "platform/AsciiCase.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

// Debian's fonts-dejavu-core puts them here.
const char* const FONT_FOLDERS[] = {"/usr/share/fonts/truetype/dejavu/", "/usr/local/share/fonts/dejavu/",
                                    "/usr/share/fonts/dejavu/"};
constexpr int UI_PIXEL_SIZE = 12;

// Copy of a rendered bitmap, needed because the next load overwrites the face's glyph slot. Rows
// are packed without padding; top counts upwards from the baseline to the first row.
struct Glyph {
    std::vector<uint8_t> coverage;
    int width = 0;
    int rows = 0;
    int left = 0;
    int top = 0;
    int advance = 0;
};

// Next character of the text: a UTF-8 sequence when it is one, else the byte itself.
uint32_t nextCharacter(const std::string& text, size_t& i) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char c = p[i];
    // Lead bytes start at 0xC2 because 0xC0 and 0xC1 could only begin overlong ASCII. The bytes C3
    // A9 give (3 << 6) | 0x29 = 233, the same code as the lone Latin-1 byte E9.
    if (c >= 0xC2 && c <= 0xDF && i + 1 < text.size() && (p[i + 1] & 0xC0) == 0x80) {
        const uint32_t code = ((c & 0x1Fu) << 6) | (p[i + 1] & 0x3Fu);
        i += 2;
        return code;
    }
    if (c >= 0xE0 && c <= 0xEF && i + 2 < text.size() && (p[i + 1] & 0xC0) == 0x80 &&
        (p[i + 2] & 0xC0) == 0x80) {
        const uint32_t code = ((c & 0x0Fu) << 12) | ((p[i + 1] & 0x3Fu) << 6) | (p[i + 2] & 0x3Fu);
        i += 3;
        return code;
    }
    ++i;
    return c;
}

// Walks a text: calls visit(character, underlined) for each character shown.
template <typename Visit> void walk(const std::string& text, bool mnemonics, Visit visit) {
    size_t i = 0;
    while (i < text.size()) {
        bool underlined = false;
        if (mnemonics && text[i] == '&') {
            ++i;
            if (i >= text.size())
                break;
            // For "&&" the first ampersand is skipped and the second is visited as a plain
            // character; a single "&" at the end shows nothing.
            underlined = text[i] != '&';
        }
        visit(nextCharacter(text, i), underlined);
    }
}

} // namespace

struct UiFont::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::unordered_map<uint32_t, Glyph> glyphs;

    const Glyph& glyph(uint32_t code) {
        auto found = glyphs.find(code);
        if (found != glyphs.end())
            return found->second;
        // The entry is made before loading, so a character that fails to load stays cached as an
        // empty glyph with no advance and is not tried again. References into an unordered_map
        // survive later insertions.
        Glyph& g = glyphs[code];
        if (face && FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) == 0) {
            const FT_GlyphSlot slot = face->glyph;
            g.width = static_cast<int>(slot->bitmap.width);
            g.rows = static_cast<int>(slot->bitmap.rows);
            g.left = slot->bitmap_left;
            g.top = slot->bitmap_top;
            // FreeType gives the advance in 1/64 pixel; adding 32 rounds to the nearest pixel, so
            // 480 (7.5 pixels) becomes 512 >> 6 = 8.
            g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
            g.coverage.resize(static_cast<size_t>(g.width) * g.rows);
            for (int y = 0; y < g.rows; ++y)
                for (int x = 0; x < g.width; ++x)
                    g.coverage[static_cast<size_t>(y) * g.width + x] =
                        slot->bitmap.buffer[y * slot->bitmap.pitch + x];
        }
        return g;
    }
};

UiFont::UiFont(const char* fileName, int pixelSize) : impl(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl->library) != 0) {
        impl->library = nullptr;
        return;
    }
    for (const char* folder : FONT_FOLDERS) {
        const std::string path = std::string(folder) + fileName;
        if (FT_New_Face(impl->library, path.c_str(), 0, &impl->face) == 0)
            break;
        impl->face = nullptr;
    }
    if (!impl->face) {
        std::fprintf(stderr, "The UI font %s is missing (Debian package fonts-dejavu-core).\n", fileName);
        return;
    }
    FT_Set_Pixel_Sizes(impl->face, 0, pixelSize);
    // Rounded up to whole pixels: 710 becomes 773 >> 6 = 12. Without a face the default metrics
    // stay.
    ascent_ = static_cast<int>((impl->face->size->metrics.ascender + 63) >> 6);
    lineHeight_ = static_cast<int>((impl->face->size->metrics.height + 63) >> 6);
}

UiFont::~UiFont() {
    // The face goes first, because closing the library also destroys the faces still open in it.
    if (impl->face)
        FT_Done_Face(impl->face);
    if (impl->library)
        FT_Done_FreeType(impl->library);
}

UiFont& UiFont::regular() {
    static UiFont font("DejaVuSans.ttf", UI_PIXEL_SIZE);
    return font;
}

UiFont& UiFont::bold() {
    static UiFont font("DejaVuSans-Bold.ttf", UI_PIXEL_SIZE);
    return font;
}

UiFont& UiFont::iconMark() {
    static UiFont font("DejaVuSans-Bold.ttf", 22);
    return font;
}

int UiFont::textWidth(const std::string& text, bool mnemonics) {
    int width = 0;
    walk(text, mnemonics, [&](uint32_t code, bool) { width += impl->glyph(code).advance; });
    return width;
}

void UiFont::draw(Canvas& canvas, int x, int top, const std::string& text, uint32_t color, bool mnemonics) {
    const int baseline = top + ascent_;
    walk(text, mnemonics, [&](uint32_t code, bool underlined) {
        const Glyph& g = impl->glyph(code);
        for (int row = 0; row < g.rows; ++row)
            for (int column = 0; column < g.width; ++column)
                canvas.blend(x + g.left + column, baseline - g.top + row, color,
                             g.coverage[static_cast<size_t>(row) * g.width + column]);
        if (underlined)
            canvas.horizontalLine(x, x + g.advance, baseline + 1, color);
        x += g.advance;
    });
}

char mnemonicOf(const std::string& text) {
    // Comparing i + 1 with the size keeps an empty text from wrapping round and leaves a final "&"
    // without a letter.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] == '&') {
            // Steps over the pair, so "A && &B" gives 'b'.
            ++i;
            continue;
        }
        return lowerAscii(text[i + 1]);
    }
    return 0;
}

} // namespace platform
