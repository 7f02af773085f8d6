#pragma once

#include "engine/FontResource.h"
#include "engine/PictureView.h"

#include <cstdint>

// Alignment flags of a label's text block; where several of one direction are set, the last of
// left, right, centre (or top, bottom, centre) wins.
enum : int {
    ALIGN_LEFT = 1,
    ALIGN_RIGHT = 2,
    ALIGN_TOP = 4,
    ALIGN_BOTTOM = 8,
    ALIGN_VCENTER = 0x10,
    ALIGN_HCENTER = 0x20,
};

// Text drawn with a bitmap font into a bitmap of the label's own, of a fixed size: lines wrap where
// the next character would cross the right edge, and the block is aligned in the bitmap. Whatever
// does not fit is clipped.
class TextLabel : public PictureView {
public:
    TextLabel();
    // Frees the text, gives the glyph sheet back and deletes the label's bitmap.
    ~TextLabel() override;

    // Joins the plane without touching the label's own bitmap, then renders.
    void init() override;
    // Redraws the bitmap from the text; nothing without a text or a glyph sheet.
    virtual void render();

    // Copies the text (null: none); nothing happens when it equals the current one.
    void setText(const char* newText);
    const char* text() const { return text_ ? text_ : ""; }
    void setColor(int index);
    void setAlignment(int flags);
    // A new size makes a new bitmap.
    void setWidth(int width);
    void setHeight(int height);
    // Font n from the label's library; a missing or damaged one gives font 2.
    void setFont(int n);
    int fontId() const { return fontId_; }
    int alignment() const { return alignment_; }
    int colour() const { return colour_; }
    // The pen after the last character of the last rendering, relative to the label.
    int textX() const { return textX_; }
    int textY() const { return textY_; }

    // The block's size as it would be drawn: widest line less the extra width, lines times height.
    void measure(const char* from, int& width, int& height) const;
    int advanceOf(uint8_t code) const;

    uint8_t colour_ = 0;
    int labelWidth = 0;
    int labelHeight = 0;
    char* text_ = nullptr;
    uint16_t fontHeader[FONT_HEADER_WORDS] = {};
    GlyphRect glyphs[FONT_MAX_GLYPHS] = {};
    DibBitmap* fontPicture = nullptr;
    int alignment_ = 0;
    int textX_ = 0;
    int textY_ = 0;
    int fontId_ = -1;

private:
    // Reads font n into the header and glyph tables: false when it is missing or damaged.
    bool readFont(int n);
    void releaseFontPicture();
    void deleteBitmap();
    // The start of a line of that width by the horizontal flags.
    int lineStartX(int lineWidth) const;
    // Whether a line ends before next, the line reaching lineEnd with the characters before it.
    bool breaksBefore(const char* next, int lineEnd) const;
};
