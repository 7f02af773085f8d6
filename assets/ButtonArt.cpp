// The standard panel buttons: a rounded, bevelled wooden key with a printed label, in the four
// cels every button uses (normal, pressed, disabled, hover).
#include "assets/ButtonArt.h"

#include "assets/Art.h"
#include "assets/Canvas.h"
#include "assets/FontFace.h"
#include "assets/PaletteMapper.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>

namespace assets {

namespace {

struct Colour {
    double r, g, b;
};

Colour rgb(int r, int g, int b) {
    return {r / 255.0, g / 255.0, b / 255.0};
}

// How one visual state looks.
struct ButtonLook {
    Colour top, bottom;       // body gradient
    Colour light, dark;       // bevel edges (swapped when pressed)
    Colour label, labelShade; // printed label and its drop shadow
    int labelShift;           // a pressed key moves its label down and right
};

const Colour OUTLINE = rgb(20, 14, 8);

// The panel buttons' four looks: normal, pressed, disabled, hover.
const ButtonLook looks[4] = {
    // normal
    {rgb(132, 92, 52), rgb(78, 50, 26), rgb(214, 172, 112), rgb(48, 30, 14), rgb(252, 242, 210),
     rgb(30, 18, 8), 0},
    // pressed: lit from below, as if pushed into the panel
    {rgb(70, 44, 22), rgb(112, 76, 42), rgb(40, 24, 10), rgb(150, 110, 66), rgb(240, 226, 190),
     rgb(24, 14, 6), 1},
    // disabled: the colour drained out, the label faint
    {rgb(104, 96, 88), rgb(74, 68, 62), rgb(150, 142, 132), rgb(52, 48, 44), rgb(150, 144, 134),
     rgb(60, 56, 52), 0},
    // hover: a warmer, brighter key with a golden label
    {rgb(156, 112, 64), rgb(94, 62, 32), rgb(236, 196, 130), rgb(56, 36, 16), rgb(255, 226, 132),
     rgb(30, 18, 8), 0},
};

void setColour(cairo_t* cr, Colour c) {
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

// The label's coverage as an A8 surface, its pen at (0, ascender).
cairo_surface_t* labelMask(const FontFace& face, const std::string& text) {
    const int width = face.textWidth(text) + 2, height = face.ascender() + face.descender();
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    unsigned char* data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    int pen = 0;
    for (unsigned char c : text) {
        const GlyphCoverage g = face.render(windows1252ToUnicode(c));
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                const int mx = pen + g.left + x, my = face.ascender() + g.top + y;
                if (mx >= 0 && my >= 0 && mx < width && my < height)
                    data[my * stride + mx] = std::max<unsigned char>(data[my * stride + mx], g.at(x, y));
            }
        pen += g.advance;
    }
    cairo_surface_mark_dirty(mask);
    return mask;
}

// Maps the drawn surface to palette indices: pixels under half covered become transparent (index
// 0), partly covered ones are blended toward the dark outline rather than toward any background.
Image8 mapSurface(cairo_surface_t* surface, PaletteMapper& mapper) {
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface),
              height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    Image8 image(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t p = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
            const int a = int(p >> 24);
            if (a < 128)
                continue;
            // Premultiplied colour over the outline colour.
            auto channel = [&](int shift, double outline) {
                return uint8_t(int((p >> shift) & 0xFF) + int(outline * 255 * (255 - a) / 255 + 0.5));
            };
            image.at(x, y) =
                mapper.indexOf({channel(16, OUTLINE.r), channel(8, OUTLINE.g), channel(0, OUTLINE.b)});
        }
    return image;
}

Image8 drawCel(const FontFace& face, const std::string& label, const ButtonLook& look,
               PaletteMapper& mapper) {
    const int w = PANEL_BUTTON_WIDTH, h = PANEL_BUTTON_HEIGHT;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);

    // Dark rim, then the body inset by one pixel with its gradient.
    roundedRectPath(cr, 0, 0, w, h, 4);
    setColour(cr, OUTLINE);
    cairo_fill(cr);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, 1, 0, h - 1);
    cairo_pattern_add_color_stop_rgb(body, 0, look.top.r, look.top.g, look.top.b);
    cairo_pattern_add_color_stop_rgb(body, 1, look.bottom.r, look.bottom.g, look.bottom.b);
    roundedRectPath(cr, 1, 1, w - 2, h - 2, 3);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);

    // Bevel: a light line along the top and left inside the rim, a dark one along the bottom and right.
    cairo_set_line_width(cr, 1);
    setColour(cr, look.light);
    cairo_move_to(cr, 2.5, h - 3.0);
    cairo_line_to(cr, 2.5, 2.5);
    cairo_line_to(cr, w - 3.0, 2.5);
    cairo_stroke(cr);
    setColour(cr, look.dark);
    cairo_move_to(cr, 3.0, h - 2.5);
    cairo_line_to(cr, w - 2.5, h - 2.5);
    cairo_line_to(cr, w - 2.5, 3.0);
    cairo_stroke(cr);

    // The label, centred on its capital height so that every button's words sit alike.
    cairo_surface_t* mask = labelMask(face, label);
    const int capHeight = face.render('H').height;
    const int x = (w - face.textWidth(label)) / 2 + look.labelShift;
    const int y = (h + capHeight) / 2 - face.ascender() + look.labelShift;
    setColour(cr, look.labelShade);
    cairo_mask_surface(cr, mask, x + 1, y + 1);
    setColour(cr, look.label);
    cairo_mask_surface(cr, mask, x, y);
    cairo_surface_destroy(mask);

    cairo_destroy(cr);
    Image8 cel = mapSurface(surface, mapper);
    cairo_surface_destroy(surface);
    return cel;
}

} // namespace

std::vector<ButtonPicture> drawPanelButtons() {
    return drawPanelButtons(masterPalette());
}

std::vector<ButtonPicture> drawPanelButtons(const Palette256& palette) {
    FontFace face(dejaVuFile("DejaVuSans-Bold.ttf"), 11);
    if (!face.isOpen()) {
        std::fprintf(stderr, "Cannot open %s (install fonts-dejavu-core).\n",
                     dejaVuFile("DejaVuSans-Bold.ttf").c_str());
        return {};
    }
    PaletteMapper mapper(palette);
    // The panel buttons drawn: picture number and label.
    const struct {
        int number;
        const char* label;
    } buttons[] = {{8301, "OK"}, {8303, "Cancel"}, {8305, "Help"}};
    std::vector<ButtonPicture> pictures;
    for (const auto& b : buttons) {
        ButtonPicture picture{b.number, std::string(b.label) + " button", {}};
        for (const ButtonLook& look : looks)
            picture.cels.push_back(drawCel(face, b.label, look, mapper));
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

void addPanelButtonPictures(std::vector<ArtPicture>& pictures) {
    for (ButtonPicture& button : drawPanelButtons()) {
        if (button.cels.empty())
            continue;
        ArtPicture picture{button.number, button.name, PictureKind::Texture, false, button.cels[0]};
        picture.cels.assign(button.cels.begin() + 1, button.cels.end());
        pictures.push_back(std::move(picture));
    }
}

} // namespace assets
