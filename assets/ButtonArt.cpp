// The standard panel buttons: a rounded, bevelled wooden key with a printed label, in the four
// cels every button uses (normal, pressed, disabled, hover).
#include "assets/ButtonArt.h"

#include "assets/Art.h"
#include "assets/Canvas.h"
#include "assets/FontFace.h"
#include "assets/PaletteMapper.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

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

// An icon's triangle: `half` its half-width across the way it points, `depth` how far it points.
struct IconShape {
    KeyIcon icon;
    double half, depth;

    bool sideways() const { return icon == KeyIcon::Left || icon == KeyIcon::Right; }
    double width() const { return icon == KeyIcon::None ? 0 : sideways() ? depth : 2 * half; }
    double height() const { return sideways() ? 2 * half : depth; }
};

// Whole-pixel sizes keep the small arrows crisp; beside a label the icon is smaller.
IconShape iconShape(KeyIcon icon, int keyHeight, bool withLabel) {
    const double size =
        withLabel ? std::clamp(keyHeight * 0.45, 5.0, 9.0) : std::clamp(keyHeight * 0.62, 5.0, 11.0);
    return {icon, std::round(size / 2), std::round(size * 0.6)};
}

// The triangle as a path, its box's top left corner at (x, y).
void iconPath(cairo_t* cr, const IconShape& shape, double x, double y) {
    const double w = shape.width(), h = shape.height();
    switch (shape.icon) {
    case KeyIcon::Left:
        cairo_move_to(cr, x, y + h / 2);
        cairo_line_to(cr, x + w, y);
        cairo_line_to(cr, x + w, y + h);
        break;
    case KeyIcon::Right:
        cairo_move_to(cr, x + w, y + h / 2);
        cairo_line_to(cr, x, y);
        cairo_line_to(cr, x, y + h);
        break;
    case KeyIcon::Up:
        cairo_move_to(cr, x + w / 2, y);
        cairo_line_to(cr, x + w, y + h);
        cairo_line_to(cr, x, y + h);
        break;
    case KeyIcon::Down:
        cairo_move_to(cr, x + w / 2, y + h);
        cairo_line_to(cr, x + w, y);
        cairo_line_to(cr, x, y);
        break;
    case KeyIcon::None:
        return;
    }
    cairo_close_path(cr);
}

Image8 drawCel(const FontFace& face, const KeySpec& key, const ButtonLook& look, PaletteMapper& mapper) {
    const int w = key.width, h = key.height;
    // Small keys get smaller corners so that their faces stay square enough for the label.
    const double radius = std::min(4.0, h / 5.0);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);

    // Dark rim, then the body inset by one pixel with its gradient.
    roundedRectPath(cr, 0, 0, w, h, radius);
    setColour(cr, OUTLINE);
    cairo_fill(cr);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, 1, 0, h - 1);
    cairo_pattern_add_color_stop_rgb(body, 0, look.top.r, look.top.g, look.top.b);
    cairo_pattern_add_color_stop_rgb(body, 1, look.bottom.r, look.bottom.g, look.bottom.b);
    roundedRectPath(cr, 1, 1, w - 2, h - 2, radius - 1);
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

    // The icon and the label side by side, centred; the label on its capital height so that every
    // button's words sit alike.
    const int textW = key.label.empty() ? 0 : face.textWidth(key.label);
    const IconShape icon = iconShape(key.icon, h, textW > 0);
    const double iconW = icon.width();
    const double gap = iconW > 0 && textW > 0 ? 4 : 0;
    const double left = (w - (iconW + gap + textW)) / 2;
    const double iconLeft = key.iconLast ? left + textW + gap : left;
    const double textLeft = key.iconLast ? left : left + iconW + gap;
    if (key.icon != KeyIcon::None) {
        const double x = std::round(iconLeft) + look.labelShift;
        const double y = std::round((h - icon.height()) / 2) + look.labelShift;
        iconPath(cr, icon, x + 1, y + 1);
        setColour(cr, look.labelShade);
        cairo_fill(cr);
        iconPath(cr, icon, x, y);
        setColour(cr, look.label);
        cairo_fill(cr);
    }
    if (textW > 0) {
        cairo_surface_t* mask = labelMask(face, key.label);
        const int capHeight = face.render('H').height;
        const int x = int(textLeft) + look.labelShift;
        const int y = (h + capHeight) / 2 - face.ascender() + look.labelShift;
        setColour(cr, look.labelShade);
        cairo_mask_surface(cr, mask, x + 1, y + 1);
        setColour(cr, look.label);
        cairo_mask_surface(cr, mask, x, y);
        cairo_surface_destroy(mask);
    }

    cairo_destroy(cr);
    Image8 cel = mapSurface(surface, mapper);
    cairo_surface_destroy(surface);
    return cel;
}

const std::string& boldFaceFile() {
    static const std::string file = dejaVuFile("DejaVuSans-Bold.ttf");
    return file;
}

// The cels of a key against a palette; none when the font is missing (the reason goes to standard error).
std::vector<Image8> keyCels(const KeySpec& key, int cels, const Palette256& palette) {
    FontFace face(boldFaceFile(), key.labelPixels);
    if (!face.isOpen()) {
        std::fprintf(stderr, "Cannot open %s (install fonts-dejavu-core).\n", boldFaceFile().c_str());
        return {};
    }
    PaletteMapper mapper(palette);
    std::vector<Image8> images;
    for (int cel = 0; cel < cels && cel < int(std::size(looks)); ++cel)
        images.push_back(drawCel(face, key, looks[cel], mapper));
    return images;
}

} // namespace

std::vector<ButtonPicture> drawPanelButtons() {
    return drawPanelButtons(masterPalette());
}

std::vector<ButtonPicture> drawPanelButtons(const Palette256& palette) {
    const struct {
        int number;
        const char* label;
    } buttons[] = {{8301, "OK"}, {8303, "Cancel"}, {8305, "Help"}};
    std::vector<ButtonPicture> pictures;
    for (const auto& b : buttons) {
        KeySpec key;
        key.label = b.label;
        std::vector<Image8> cels = keyCels(key, 4, palette);
        if (cels.empty())
            return {};
        pictures.push_back({b.number, std::string(b.label) + " button", std::move(cels)});
    }
    return pictures;
}

std::vector<Image8> drawKeyCels(const KeySpec& key, int cels) {
    return keyCels(key, cels, masterPalette());
}

ArtPicture keyPicture(int number, const std::string& name, const KeySpec& key, int cels) {
    std::vector<Image8> images = drawKeyCels(key, cels);
    ArtPicture picture{number, name, PictureKind::Texture, false,
                       images.empty() ? Image8(key.width, key.height, 0) : images[0]};
    if (!images.empty())
        picture.cels.assign(images.begin() + 1, images.end());
    return picture;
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
