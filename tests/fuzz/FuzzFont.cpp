// A "FONT" resource from the fuzzer's bytes: read and clipped to a sheet by hand, then taken by a text
// label from a library and used to render every character code into a label of the given size.
#include "FuzzSupport.h"

#include "assets/ArchiveWriter.h"
#include "engine/DibBitmap.h"
#include "engine/FontResource.h"
#include "engine/LittleEndian.h"
#include "engine/TextLabel.h"
#include "engine/View.h"
#include "support/ResourceFixtures.h"

#include <array>
#include <cstring>
#include <string>

namespace {

using namespace fuzz::font;
using fuzz::require;

// These bytes serve twice: stored in the library as INTACT_FONT, and read again by the target as
// the expected result when the fuzzed font is refused. Both uses must get the same font.
std::vector<uint8_t> intactFont() {
    return fontBytes(TEXTURE_SHEET, 1, 0, 1, 12, 256, 4, TEXTURE_SHEET_WIDTH);
}

// Built on the first call and shared by every later input, so the pictures are encoded once. The
// contents must not depend on the input, because sheetColoursOf keeps its counts from one input to
// the next.
const std::vector<uint8_t>& sheets() {
    static const std::vector<uint8_t> bytes = [] {
        const assets::Palette256 colours = fuzz::spreadColours();
        assets::ArchiveWriter writer;
        writer.add("TEX ", TEXTURE_SHEET,
                   assets::encodeTexture(fuzz::patterned(TEXTURE_SHEET_WIDTH, TEXTURE_SHEET_HEIGHT, 40, 8),
                                         colours));
        writer.add(
            "BTMP", BITMAP_SHEET,
            assets::encodeBmp(fuzz::patterned(BITMAP_SHEET_WIDTH, BITMAP_SHEET_HEIGHT, 60, 4), colours));
        writer.add("FONT", INTACT_FONT, intactFont());
        return writer.bytes();
    }();
    return bytes;
}

bool sameGlyph(const GlyphRect& a, const GlyphRect& b) {
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

// The reader by itself: what it accepts, what it fills in, and that a refusal leaves both tables alone.
bool readerKeepsItsWord(const uint8_t* bytes, int size, uint16_t header[FONT_HEADER_WORDS],
                        GlyphRect glyphs[FONT_MAX_GLYPHS]) {
    // Both tables start from a known pattern that differs from entry to entry, so a refusal that
    // wrote, moved or cleared something shows up afterwards.
    for (int i = 0; i < FONT_HEADER_WORDS; ++i)
        header[i] = uint16_t(0xA5A5 + i);
    for (int code = 0; code < FONT_MAX_GLYPHS; ++code)
        glyphs[code] = {uint16_t(code), 7, 7, uint16_t(code)};
    const int read = readFontResource(bytes, size, header, glyphs);
    // The glyph count is the word at byte 10, the last of the 12 header bytes; -1 stands for a
    // header that is cut short. Each glyph takes 8 bytes, so a count of 3 needs 12 + 24 = 36
    // bytes: 35 are refused, and bytes beyond 36 do no harm.
    const int count = size >= 12 ? readLittle16(bytes + 10) : -1;
    const bool fits = count >= 0 && count <= FONT_MAX_GLYPHS && size >= 12 + 8 * count;
    require(read == (fits ? 1 : 0), "a font is read exactly when its header and glyph count fit its bytes");
    for (int code = 0; code < FONT_MAX_GLYPHS; ++code) {
        if (!read) {
            require(sameGlyph(glyphs[code], GlyphRect{uint16_t(code), 7, 7, uint16_t(code)}),
                    "a refused font leaves the glyph table alone");
            continue;
        }
        // The reader has to overwrite the pattern here too: a code the font does not hold must end
        // with no width.
        if (code >= count) {
            require(glyphWidth(glyphs[code]) == 0, "glyphs past the count are empty");
            continue;
        }
        const uint8_t* at = bytes + 12 + 8 * code;
        require(sameGlyph(glyphs[code], GlyphRect{readLittle16(at), readLittle16(at + 2),
                                                  readLittle16(at + 4), readLittle16(at + 6)}),
                "a glyph is its rectangle as stored");
    }
    // The stored words are looked at only for an accepted font, since a refused one may be shorter
    // than its header.
    for (int i = 0; i < FONT_HEADER_WORDS; ++i)
        require(header[i] == (read ? readLittle16(bytes + 2 * i) : uint16_t(0xA5A5 + i)),
                "the header is the stored words, or untouched when refused");
    return read != 0;
}

// Right and bottom are inclusive, so in a sheet 70 wide the last allowed right is 69. In a sheet
// of width or height 0 no glyph can pass, and all must have been given zero width.
void requireInsideSheet(const GlyphRect glyphs[FONT_MAX_GLYPHS], int width, int height) {
    for (int code = 0; code < FONT_MAX_GLYPHS; ++code) {
        const GlyphRect& g = glyphs[code];
        if (glyphWidth(g) == 0)
            continue;
        // The + 1 lets a glyph have no rows: top 5 with bottom 4 passes, top 5 with bottom 3 does
        // not.
        require(g.left <= g.right && g.right < width && g.top <= g.bottom + 1 && g.bottom < height,
                "a clipped glyph of some width lies inside its sheet");
    }
}

// Which indices a picture holds.
std::array<bool, 256> coloursOf(DibBitmap& picture) {
    std::array<bool, 256> colours{};
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours[size_t(picture.getPixel(x, y))] = true;
    return colours;
}

// A run of 64 character codes from `first` (1 to 192), and the line feed: the inputs between them
// cover every code, and each one renders a text a quarter as long, the render being quadratic in the
// number of lines.
std::string codesFrom(int first) {
    // With `first` from 1 to 192 the last code is at most 255, and code 0, which would end the
    // text early when it is passed on as a C string, never occurs.
    std::string text;
    for (int code = first; code < first + 64; ++code)
        text += char(code);
    return text + '\n';
}

// The glyph sheets are the fixed ones of sheets(): their colours are counted once each.
const std::array<bool, 256>& sheetColoursOf(DibBitmap& sheet, int sheetId) {
    // One slot for each sheet. Any id other than TEXTURE_SHEET falls into the second slot, so the
    // caller must first have checked that the id is one of the two.
    static std::array<bool, 256> counted[2];
    static bool done[2] = {};
    const size_t which = sheetId == TEXTURE_SHEET ? 0 : 1;
    if (!done[which]) {
        counted[which] = coloursOf(sheet);
        done[which] = true;
    }
    return counted[which];
}

// The colour table is taken by value: the label's own colour is added to this copy, and the cached
// table of the sheet stays as counted.
void requireRendered(TextLabel& label, std::array<bool, 256> allowed) {
    const DibBitmap* picture = label.picture;
    require(picture && picture->width() == label.labelWidth && picture->height() == label.labelHeight,
            "a rendered label keeps a bitmap of its own size");
    allowed[label.colour()] = true;
    for (int row = 0; row < picture->height(); ++row) {
        // Rows are walked as stored, by stride. Their order does not matter, because each pixel is
        // judged by itself.
        const uint8_t* pixel = picture->pixels + size_t(row) * picture->stride;
        for (int x = 0; x < picture->width(); ++x)
            if (!allowed[pixel[x]])
                require(false, "a label holds only its colour and its glyph sheet's pixels");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < SETTINGS_BYTES || size > 64 * 1024)
        return 0;
    const uint8_t* fontData = data + SETTINGS_BYTES;
    const int fontSize = int(size - SETTINGS_BYTES);

    uint16_t header[FONT_HEADER_WORDS];
    GlyphRect expected[FONT_MAX_GLYPHS];
    const bool fuzzedReads = readerKeepsItsWord(fontData, fontSize, header, expected);
    if (fuzzedReads) {
        // The clipping works on a copy, as the unclipped glyphs are needed again below for the
        // label's real sheet. The sizes run from 0 to 69, so empty sheets are tried as well.
        GlyphRect clipped[FONT_MAX_GLYPHS];
        std::memcpy(clipped, expected, sizeof clipped);
        clipGlyphsToSheet(clipped, header[FONT_GLYPH_COUNT], data[0] % 70, data[1] % 70);
        requireInsideSheet(clipped, data[0] % 70, data[1] % 70);
    }

    fixtures::TestApplication app;
    fixtures::MemoryArchives memory;
    assets::ArchiveWriter fuzzed;
    fuzzed.add("FONT", FUZZED_FONT, std::vector<uint8_t>(fontData, fontData + fontSize));
    app.library = memory.library({sheets(), fuzzed.bytes()});
    {
        TextLabel label;
        // The added 1 keeps both sizes above zero: the width runs from 1 to 256, the height from 1
        // to 64.
        label.setWidth(1 + data[0]);
        label.setHeight(1 + data[1] % 64);
        label.setAlignment(data[2] & 0x3F);
        label.setColor(data[3]);
        label.setFont(FUZZED_FONT);

        require(label.fontId() == (fuzzedReads ? FUZZED_FONT : INTACT_FONT),
                "a damaged font gives font 2, an intact one is taken");
        // After a refusal `header` and `expected` still hold the fill pattern. Reading the intact
        // font into them lets the checks below compare the label with the font it fell back to.
        if (!fuzzedReads) {
            const std::vector<uint8_t> intact = intactFont();
            readerKeepsItsWord(intact.data(), int(intact.size()), header, expected);
        }
        // A fuzzed font may name any sheet id, but the library holds pictures only under these
        // two.
        const bool sheetExists = header[FONT_SHEET] == TEXTURE_SHEET || header[FONT_SHEET] == BITMAP_SHEET;
        require((label.fontPicture != nullptr) == sheetExists,
                "the glyph sheet is the picture the font names");
        if (label.fontPicture) {
            clipGlyphsToSheet(expected, header[FONT_GLYPH_COUNT], label.fontPicture->width(),
                              label.fontPicture->height());
            for (int code = 0; code < FONT_MAX_GLYPHS; ++code)
                require(sameGlyph(label.glyphs[code], expected[code]),
                        "the label's glyphs are the font's, clipped to its sheet");
            requireInsideSheet(label.glyphs, label.fontPicture->width(), label.fontPicture->height());
        }

        const std::array<bool, 256> sheetColours =
            label.fontPicture ? sheetColoursOf(*label.fontPicture, header[FONT_SHEET])
                              : std::array<bool, 256>{};
        // The settings choose where the run of codes starts: bytes 10, 2 and 5 give 310 + 14 + 5 =
        // 329, which leaves 137 after % 192, so the codes are 138 to 201. The second text then
        // replaces the first in the same label.
        for (const std::string& text :
             {codesFrom(1 + (data[0] * 31 + data[1] * 7 + data[3]) % 192), std::string("Yarlo\nPoker")}) {
            label.setText(text.c_str());
            if (!label.fontPicture) {
                require(label.picture == nullptr, "without a glyph sheet nothing is rendered");
                continue;
            }
            requireRendered(label, sheetColours);
        }
    }
    // The label lives in the inner block, so it is gone before the library its font and sheet came
    // from.
    delete app.library;
    return 0;
}
