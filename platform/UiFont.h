#pragma once

#include "platform/Canvas.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// The UI font of our menus and message boxes (DejaVu Sans through FreeType), drawn the same by
// every back end, so that the frames of the tests are the frames a player sees. Without the font
// file, text is measured as blank space and not drawn; everything else still works.
// Texts are UTF-8 where they are valid UTF-8, else one byte a character (Latin-1), as the game
// writes them. With mnemonics, "&x" underlines x and "&&" is an ampersand.
class UiFont {
public:
    static UiFont& regular();
    static UiFont& bold();
    // Large and bold, for the marks of the message boxes' icons.
    static UiFont& iconMark();

    ~UiFont();
    int ascent() const { return ascent_; }
    int lineHeight() const { return lineHeight_; }
    int textWidth(const std::string& text, bool mnemonics = false);
    // top is the top of the line.
    void draw(Canvas& canvas, int x, int top, const std::string& text, uint32_t color,
              bool mnemonics = false);

private:
    UiFont(const char* fileName, int pixelSize);
    struct Impl;
    std::unique_ptr<Impl> impl;
    int ascent_ = 10;
    int lineHeight_ = 14;
};

// The lower-cased letter a "&" marks in a menu or button text, 0 when none.
char mnemonicOf(const std::string& text);

} // namespace platform
