#pragma once

#include "assets/Canvas.h"

#include <cairo.h>

#include <string>

namespace assets {

// One of the DejaVu faces that pictures print their words in.
enum class FontStyle { Sans, SansBold, Serif, SerifBold, SansCondensedBold, SerifCondensedBold };

// A DejaVu face loaded through FreeType, ready for Cairo. Hinting is off so that the glyphs come out
// the same whatever the machine's font settings are.
class TextFace {
public:
    explicit TextFace(FontStyle style);
    ~TextFace();
    TextFace(const TextFace&) = delete;
    TextFace& operator=(const TextFace&) = delete;

    bool loaded() const { return face_ != nullptr; }

    // Selects this face at the size (pixels per em) on the canvas's context.
    void use(const Canvas& canvas, double size) const;
    // Width in pixels of a text in the face last selected.
    static double advance(const Canvas& canvas, const std::string& utf8);
    // Adds the text's outline to the current path, its baseline centred on x.
    static void centredPath(const Canvas& canvas, double x, double baseline, const std::string& utf8);

private:
    cairo_font_face_t* face_ = nullptr;
};

// Adds the product title "Yarlo® Poker" to the current path, centred on x, with the registered sign
// small and raised as it is printed.
void productTitlePath(const Canvas& canvas, const TextFace& face, double size, double centreX,
                      double baseline);

} // namespace assets
