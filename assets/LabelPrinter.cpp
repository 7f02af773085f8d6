/*
 * Lays text out in a label box and copies its glyphs from the font's sheet into a picture. print()
 * measures the whole block to place it, then walks the text once, asking breaksBefore() after each
 * character whether a new line starts. measureFrom() asks the same question, so measured and
 * printed lines break at the same places.
 */
#include "assets/LabelPrinter.h"

#include "engine/TextLabel.h"

namespace assets {

// Only a pointer to the sheet is kept, so the font must outlive the printer.
LabelPrinter::LabelPrinter(const FontResource& font) : sheet_(&font.sheet.image) {
    readable_ = readFontResource(font.bytes.data(), int(font.bytes.size()), header_, glyphs_) != 0;
    if (readable_)
        clipGlyphsToSheet(glyphs_, header_[FONT_GLYPH_COUNT], sheet_->width, sheet_->height);
}

int LabelPrinter::advance(uint8_t code) const {
    return glyphWidth(glyphs_[code]) + header_[FONT_SPACING];
}

// Wraps between any two characters, not at words. With the line at 90, an advance of 12 and 2
// extra columns, the next character needs 100: a label of 100 holds it, one of 99 breaks. Past the
// end, code 0 stands in.
bool LabelPrinter::breaksBefore(const std::string& text, size_t next, int lineEnd, int labelWidth) const {
    const uint8_t code = next < text.size() ? uint8_t(text[next]) : 0;
    return code == '\n' || labelWidth < lineEnd + advance(code) - header_[FONT_EXTRA_WIDTH];
}

void LabelPrinter::measureFrom(const std::string& text, size_t from, int labelWidth, int& width,
                               int& height) const {
    int lineWidth = 0, widest = 0, lines = 0;
    for (size_t i = from; i < text.size(); ++i) {
        lineWidth += advance(uint8_t(text[i]));
        widest = std::max(widest, lineWidth);
        if (breaksBefore(text, i + 1, lineWidth, labelWidth)) {
            lineWidth = 0;
            ++lines;
        }
    }
    // The last line has no break after it, hence the added one; empty text still measures one line
    // high.
    height = (lines + 1) * header_[FONT_LINE_HEIGHT];
    width = widest - header_[FONT_EXTRA_WIDTH];
}

void LabelPrinter::measure(const std::string& text, int labelWidth, int& width, int& height) const {
    measureFrom(text, 0, labelWidth, width, height);
}

void LabelPrinter::print(Image8& target, int x0, int y0, int width, int height, int alignment,
                         const std::string& text) const {
    if (!readable_)
        return;
    auto lineStart = [&](int lineWidth) {
        int x = 0;
        if (alignment & ALIGN_RIGHT)
            x = width - lineWidth;
        // Tested after ALIGN_RIGHT, so centring wins when both flags are set.
        if (alignment & ALIGN_HCENTER)
            x = (width - lineWidth) / 2;
        return x;
    };
    int w = 0, h = 0;
    measure(text, width, w, h);
    int x = lineStart(w), y = 0;
    if (alignment & ALIGN_BOTTOM)
        y = height - h;
    if (alignment & ALIGN_VCENTER)
        y = (height - h) / 2;
    const int extraWidth = header_[FONT_EXTRA_WIDTH], extraHeight = header_[FONT_EXTRA_HEIGHT];
    for (size_t i = 0; i < text.size(); ++i) {
        const GlyphRect& g = glyphs_[uint8_t(text[i])];
        if (glyphWidth(g) > 0)
            for (int sy = g.top; sy <= g.bottom + extraHeight && sy < sheet_->height; ++sy)
                for (int sx = g.left; sx <= g.right + extraWidth && sx < sheet_->width; ++sx) {
                    const int bx = x + sx - g.left, by = y + sy - g.top;
                    const int tx = x0 + bx, ty = y0 + by;
                    const uint8_t p = sheet_->at(sx, sy);
                    if (p != 0 && bx >= 0 && by >= 0 && bx < width && by < height && tx >= 0 && ty >= 0 &&
                        tx < target.width && ty < target.height)
                        target.at(tx, ty) = p;
                }
        x += advance(uint8_t(text[i]));
        if (breaksBefore(text, i + 1, x, width)) {
            y += header_[FONT_LINE_HEIGHT];
            // This measures all the text that remains, so the new line is placed by the widest
            // line from here on.
            measureFrom(text, i + 1, width, w, h);
            x = lineStart(w);
        }
    }
}

const FontResource* findFont(const std::vector<FontResource>& fonts, int number) {
    for (const FontResource& font : fonts)
        if (font.number == number)
            return &font;
    return nullptr;
}

} // namespace assets
