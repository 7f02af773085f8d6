/*
 * Loads a DejaVu font from its fixed path through FreeType, hands it to Cairo as a font face, and
 * measures text or adds its outline to a canvas's path. The selected face and size live in the
 * canvas's Cairo context, so use must run before text is measured or outlined, and again for each
 * change of size. If loading fails, face_ stays null and use sets only the size and the options.
 */
#include "assets/TextFace.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace assets {

namespace {

const char* fontFile(FontStyle style) {
    switch (style) {
    case FontStyle::Sans:
        return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    case FontStyle::SansBold:
        return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    case FontStyle::Serif:
        return "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
    case FontStyle::SerifBold:
        return "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
    case FontStyle::SansCondensedBold:
        return "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
    case FontStyle::SerifCondensedBold:
        return "/usr/share/fonts/truetype/dejavu/DejaVuSerifCondensed-Bold.ttf";
    }
    return "";
}

// The FreeType handles live as long as Cairo needs the face: Cairo frees them when it drops the face.
struct FreeTypeHandles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

// The face goes before its library, because FT_Done_FreeType also discards the faces opened from
// it. The null checks let this clean up after a load that stopped halfway.
void releaseHandles(void* data) {
    auto* handles = static_cast<FreeTypeHandles*>(data);
    if (handles->face)
        FT_Done_Face(handles->face);
    if (handles->library)
        FT_Done_FreeType(handles->library);
    delete handles;
}

// Cairo tells user data apart by the key's address, so the contents don't matter.
const cairo_user_data_key_t HANDLES_KEY{};

} // namespace

TextFace::TextFace(FontStyle style) {
    auto* handles = new FreeTypeHandles;
    if (FT_Init_FreeType(&handles->library) != 0 ||
        FT_New_Face(handles->library, fontFile(style), 0, &handles->face) != 0) {
        releaseHandles(handles);
        return;
    }
    face_ = cairo_ft_font_face_create_for_ft_face(handles->face, FT_LOAD_NO_HINTING);
    // On success Cairo owns the handles, and a context that still refers to the face keeps them
    // alive after the TextFace is gone. On failure they are still ours, and the face is dropped
    // before the handles it rests on.
    if (cairo_font_face_set_user_data(face_, &HANDLES_KEY, handles, releaseHandles) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(face_);
        face_ = nullptr;
        releaseHandles(handles);
    }
}

TextFace::~TextFace() {
    if (face_)
        cairo_font_face_destroy(face_);
}

void TextFace::use(const Canvas& canvas, double size) const {
    cairo_t* cr = canvas.cr();
    if (face_)
        cairo_set_font_face(cr, face_);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

double TextFace::advance(const Canvas& canvas, const std::string& utf8) {
    cairo_text_extents_t extents;
    cairo_text_extents(canvas.cr(), utf8.c_str(), &extents);
    // The advance, unlike the ink width, counts spaces, which the leading one in " Poker" relies
    // on.
    return extents.x_advance;
}

void TextFace::centredPath(const Canvas& canvas, double x, double baseline, const std::string& utf8) {
    cairo_move_to(canvas.cr(), x - advance(canvas, utf8) / 2.0, baseline);
    cairo_text_path(canvas.cr(), utf8.c_str());
}

void productTitlePath(const Canvas& canvas, const TextFace& face, double size, double centreX,
                      double baseline) {
    cairo_t* cr = canvas.cr();
    // At size 40 the sign is 20 high in em and sits 15.2 pixels above the baseline. All three
    // widths are measured before drawing, since the starting x depends on their sum.
    const double markSize = size * 0.5;
    face.use(canvas, size);
    double first = TextFace::advance(canvas, "Yarlo"), second = TextFace::advance(canvas, " Poker");
    face.use(canvas, markSize);
    double mark = TextFace::advance(canvas, "\u00AE");
    double x = centreX - (first + mark + second) / 2;
    face.use(canvas, size);
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, "Yarlo");
    face.use(canvas, markSize);
    cairo_move_to(cr, x + first, baseline - size * 0.38);
    cairo_text_path(cr, "\u00AE");
    face.use(canvas, size);
    cairo_move_to(cr, x + first + mark, baseline);
    cairo_text_path(cr, " Poker");
}

} // namespace assets
