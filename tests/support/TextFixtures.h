#pragma once

// A small font of known metrics for the label and field tests: every glyph is a solid block of
// the ink colour with one shadow column, on a sheet whose background is transparent.

#include "assets/ArchiveWriter.h"
#include "assets/ByteWriter.h"
#include "assets/ResourceEncoders.h"
#include "engine/Palette.h"
#include "engine/TextLabel.h"
#include "support/ScreenFixture.h"

#include <array>
#include <cstdint>
#include <vector>

namespace text {

constexpr uint8_t INK = 50;
constexpr uint8_t SHADOW = 51;
constexpr int CELL = 24;
constexpr int SHEET_HEIGHT = 12;

struct FontSpec {
    int number = 2;
    int extraWidth = 1;
    int extraHeight = 0;
    int spacing = 0;
    int lineHeight = 10;
    int glyphCount = 256;
    std::array<int, 256> widths{};
};

// Widths: code 0 and line feed 0, every other code 10 (tests change what they need).
inline FontSpec plainFont(int number = 2) {
    FontSpec spec;
    spec.number = number;
    spec.widths.fill(10);
    spec.widths[0] = 0;
    spec.widths['\n'] = 0;
    return spec;
}

inline int sheetNumber(const FontSpec& spec) {
    return 8000 + spec.number;
}

// The glyph of code c starts at x = 1 + c * CELL; column 0 stays empty for zero-width glyphs.
inline std::vector<uint8_t> fontBytes(const FontSpec& spec) {
    assets::ByteWriter out;
    out.put16(sheetNumber(spec));
    out.put16(spec.extraWidth);
    out.put16(spec.extraHeight);
    out.put16(spec.spacing);
    out.put16(spec.lineHeight);
    out.put16(spec.glyphCount);
    for (int c = 0; c < spec.glyphCount && c < 256; ++c) {
        const int x = 1 + c * CELL;
        out.put16(0);
        out.put16(x);
        out.put16(spec.lineHeight - 1);
        out.put16(x + spec.widths[size_t(c)] - 1);
    }
    return out.bytes;
}

inline std::vector<uint8_t> sheetBytes(const FontSpec& spec) {
    assets::Image8 sheet(1 + 256 * CELL, SHEET_HEIGHT, 0);
    for (int c = 0; c < 256; ++c) {
        const int x = 1 + c * CELL;
        const int w = spec.widths[size_t(c)];
        for (int y = 0; y < spec.lineHeight && y < SHEET_HEIGHT; ++y) {
            for (int i = 0; i < w; ++i)
                sheet.at(x + i, y) = INK;
            for (int i = 0; i < spec.extraWidth; ++i)
                sheet.at(x + w + i, y) = SHADOW;
        }
    }
    return assets::encodeTexture(sheet, screen::distinctColours());
}

inline void addFont(assets::ArchiveWriter& writer, const FontSpec& spec) {
    writer.add("FONT", spec.number, fontBytes(spec));
    writer.add("TEX ", sheetNumber(spec), sheetBytes(spec));
}

// The screen fixture with fonts of its own in front of its pictures.
class TextTest : public screen::ScreenTest {
protected:
    void SetUp() override {
        screen::ScreenTest::SetUp();
        const assets::Palette256 colours = screen::distinctColours();
        for (int i = 0; i < 256; ++i) {
            palette.entries[i][0] = colours[size_t(i)].b;
            palette.entries[i][1] = colours[size_t(i)].g;
            palette.entries[i][2] = colours[size_t(i)].r;
        }
        palette.buildColourCube();
        hooks.palette = &palette;
    }
    void TearDown() override {
        hooks.palette = nullptr;
        screen::ScreenTest::TearDown();
    }

    void useFonts(const std::vector<FontSpec>& specs,
                  const std::vector<std::pair<int, std::vector<uint8_t>>>& raw = {}) {
        assets::ArchiveWriter writer;
        for (const FontSpec& spec : specs)
            addFont(writer, spec);
        for (const auto& [number, bytes] : raw)
            writer.add("FONT", number, bytes);
        hooks.library->addArchive(memory.open(writer.bytes()));
    }

    // The label's own bitmap at (x, y) from its top left.
    static int pixelAt(TextLabel& label, int x, int y) { return label.picture->getPixel(x, y); }

    // The first column of row y that holds ink, or -1.
    static int firstInk(TextLabel& label, int y) {
        for (int x = 0; x < label.picture->width(); ++x)
            if (pixelAt(label, x, y) == INK)
                return x;
        return -1;
    }

    Palette palette{0, nullptr};
};

} // namespace text
