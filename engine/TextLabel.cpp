/*
 * Draws a string with glyphs cut from a font's sheet into a bitmap the label owns, then marks the
 * covered area for repainting. Each setter that changes something ends in render(), which does
 * nothing until both a text and a sheet exist, so they may be called in any order. Both measure()
 * and render() ask breaksBefore() where a line ends.
 */
#include "engine/TextLabel.h"

#include "engine/DibBitmap.h"
#include "engine/Memory.h"
#include "engine/Resource.h"
#include "engine/ResourceLibrary.h"
#include "engine/Trace.h"

#include <cstring>

namespace {

constexpr int DEFAULT_FONT = 2;

// The copy must be freed with memFree(). A failed allocation gives null, which the label treats as
// having no text.
char* copyText(const char* text) {
    const size_t length = std::strlen(text);
    auto* copy = static_cast<char*>(memAlloc(length + 1));
    if (copy)
        std::memcpy(copy, text, length + 1);
    return copy;
}

} // namespace

// The render() calls inside these setters return at once, since text_ is still null. fontId_
// starts at -1, so setFont() does not take font 2 for already loaded.
TextLabel::TextLabel() {
    setWidth(128);
    setHeight(64);
    setAlignment(ALIGN_LEFT | ALIGN_TOP);
    setFont(DEFAULT_FONT);
}

TextLabel::~TextLabel() {
    memFree(text_);
    text_ = nullptr;
    releaseFontPicture();
    deleteBitmap();
}

// The sheet is borrowed from the library, so it is released and not deleted; clearing the pointer
// makes a second call harmless.
void TextLabel::releaseFontPicture() {
    if (fontPicture && library)
        library->release(fontPicture);
    fontPicture = nullptr;
}

void TextLabel::deleteBitmap() {
    // The bitmap is the label's own, never the library's: PictureView must not give it back.
    delete picture;
    // render() makes a bitmap of the current size when it finds none, so this is all a size change
    // needs.
    picture = nullptr;
}

// PictureView::init() must see neither picture nor id. Both are put back before render(), which
// would otherwise make a second bitmap and lose the first.
void TextLabel::init() {
    DibBitmap* own = picture;
    const int id = pictureId_;
    picture = nullptr;
    pictureId_ = 0;
    PictureView::init();
    picture = own;
    pictureId_ = id;
    render();
}

void TextLabel::setText(const char* newText) {
    if (text_ && newText && std::strcmp(text_, newText) == 0)
        return;
    memFree(text_);
    text_ = newText ? copyText(newText) : nullptr;
    render();
}

void TextLabel::setColor(int index) {
    colour_ = uint8_t(index);
    render();
}

void TextLabel::setAlignment(int flags) {
    alignment_ = flags;
    render();
}

void TextLabel::setWidth(int width) {
    deleteBitmap();
    labelWidth = width;
    DisplayObject::setWidth(width);
    render();
}

void TextLabel::setHeight(int height) {
    deleteBitmap();
    labelHeight = height;
    DisplayObject::setHeight(height);
    render();
}

// The resource is needed only while the label's own tables are filled, so it goes back on success
// and failure alike.
bool TextLabel::readFont(int n) {
    Resource* font = library ? library->get(RESOURCE_FONT, n) : nullptr;
    if (!font)
        return false;
    const bool read = font->data() && readFontResource(font->bytes, font->size, fontHeader, glyphs);
    if (font->data() && !read)
        trace("Font %d is damaged.\n", n);
    library->release(font);
    return read;
}

void TextLabel::setFont(int n) {
    if (n == fontId_)
        return;
    bool read = readFont(n);
    if (!read && n != DEFAULT_FONT) {
        n = DEFAULT_FONT;
        read = readFont(n);
    }
    // The font really tried last is remembered: if font 7 falls back to 2, a later setFont(7)
    // tries again.
    fontId_ = n;
    // If no font could be read the sheet stays null, which keeps render() from using the glyph
    // tables.
    releaseFontPicture();
    if (read) {
        fontPicture = static_cast<DibBitmap*>(library->get(RESOURCE_BITMAP, fontHeader[FONT_SHEET]));
        if (fontPicture && !fontPicture->data())
            releaseFontPicture();
        if (fontPicture)
            clipGlyphsToSheet(glyphs, fontHeader[FONT_GLYPH_COUNT], fontPicture->width(),
                              fontPicture->height());
    }
    render();
}

int TextLabel::advanceOf(uint8_t code) const {
    return glyphWidth(glyphs[code]) + fontHeader[FONT_SPACING];
}

// With labelWidth 128, an extra width of 2 and a line at 120, an advance of 10 gives 128 and
// stays; 11 gives 129 and wraps.
bool TextLabel::breaksBefore(const char* next, int lineEnd) const {
    // A plain char above 127 may be negative and would index before the glyph table.
    const auto code = static_cast<uint8_t>(*next);
    return code == '\n' || labelWidth < lineEnd + advanceOf(code) - fontHeader[FONT_EXTRA_WIDTH];
}

// lines counts breaks, hence the + 1. With labelWidth 128, no extra width and every advance 50,
// "abc" breaks before c: width 100, height two lines.
void TextLabel::measure(const char* from, int& width, int& height) const {
    int lineWidth = 0;
    int widest = 0;
    int lines = 0;
    for (const char* c = from; *c; ++c) {
        lineWidth += advanceOf(static_cast<uint8_t>(*c));
        if (lineWidth > widest)
            widest = lineWidth;
        if (breaksBefore(c + 1, lineWidth)) {
            lineWidth = 0;
            ++lines;
        }
    }
    height = (lines + 1) * fontHeader[FONT_LINE_HEIGHT];
    width = widest - fontHeader[FONT_EXTRA_WIDTH];
}

// In a label 128 wide, a line of 100 starts at 28 when aligned right and at 14 when centred.
int TextLabel::lineStartX(int lineWidth) const {
    int x = 0;
    if (alignment_ & ALIGN_LEFT)
        x = 0;
    if (alignment_ & ALIGN_RIGHT)
        x = labelWidth - lineWidth;
    if (alignment_ & ALIGN_HCENTER)
        x = (labelWidth - lineWidth) / 2;
    return x;
}

void TextLabel::render() {
    // An empty string gets past this test and leaves a plain filled bitmap; a null text leaves the
    // bitmap as it was.
    if (!text_ || !fontPicture)
        return;
    if (!picture) {
        picture = new DibBitmap(labelWidth, labelHeight);
        if (!picture)
            return;
    }
    int w = 0, h = 0;
    measure(text_, w, h);
    int x = lineStartX(w);
    int y = 0;
    if (alignment_ & ALIGN_TOP)
        y = 0;
    if (alignment_ & ALIGN_BOTTOM)
        y = labelHeight - h;
    if (alignment_ & ALIGN_VCENTER)
        y = (labelHeight - h) / 2;

    // colour_ is the ground behind the glyphs; filling with it also wipes the previous rendering.
    picture->fill({0, 0, picture->width(), picture->height()}, colour_);
    const int extraWidth = fontHeader[FONT_EXTRA_WIDTH];
    const int extraHeight = fontHeader[FONT_EXTRA_HEIGHT];
    for (const char* c = text_; *c; ++c) {
        const GlyphRect& g = glyphs[static_cast<uint8_t>(*c)];
        // The copy is clipped to both pictures: text that does not fit is cut off at the edges.
        if (glyphWidth(g) > 0) {
            const platform::Rect source = {g.left, g.top, g.right + extraWidth + 1,
                                           g.bottom + extraHeight + 1};
            fontPicture->copyRect(picture, {x, y, x + source.width(), y + source.height()}, source, 1);
        }
        x += advanceOf(static_cast<uint8_t>(*c));
        if (breaksBefore(c + 1, x)) {
            y += fontHeader[FONT_LINE_HEIGHT];
            // Measuring runs to the end of the text, so the start comes from the widest line still
            // to be drawn.
            measure(c + 1, w, h);
            x = lineStartX(w);
        }
    }

    // A smaller bitmap than before leaves the old area to be repainted too.
    const platform::Rect before = drawRect;
    drawRect = {left, top, left + picture->width(), top + picture->height()};
    right = drawRect.right;
    bottom = drawRect.bottom;
    if (initialised) {
        if (before.left != drawRect.left || before.top != drawRect.top || before.right != drawRect.right ||
            before.bottom != drawRect.bottom)
            markDirty(before);
        markDirty(drawRect);
    }
    textX_ = x;
    textY_ = y;
}
