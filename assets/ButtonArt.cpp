// The panels' keys: a rounded, bevelled wooden key with a printed label or icon, in the four cels
// every button uses (normal, pressed, disabled, hover); the standard OK, Cancel and Help buttons
// are three of them.
#include "assets/ButtonArt.h"

#include "assets/Art.h"
#include "assets/Canvas.h"
#include "assets/FontFace.h"
#include "assets/PaletteMapper.h"
#include "assets/PanelStyle.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace assets {

namespace {

// How one visual state looks.
struct KeyLook {
    Colour top, bottom;       // body gradient
    Colour light, dark;       // bevel edges (swapped when pressed)
    Colour label, labelShade; // printed label and its drop shadow
    int labelShift;           // a pressed key moves its label down and right
};

const Colour OUTLINE{20, 14, 8};

// The standard keys' four looks: normal, pressed, disabled, hover.
const KeyLook STANDARD_LOOKS[4] = {
    // normal
    {{132, 92, 52}, {78, 50, 26}, {214, 172, 112}, {48, 30, 14}, {252, 242, 210}, {30, 18, 8}, 0},
    // pressed: lit from below, as if pushed into the panel
    {{70, 44, 22}, {112, 76, 42}, {40, 24, 10}, {150, 110, 66}, {240, 226, 190}, {24, 14, 6}, 1},
    // disabled: the colour drained out, the label faint
    {{104, 96, 88}, {74, 68, 62}, {150, 142, 132}, {52, 48, 44}, {150, 144, 134}, {60, 56, 52}, 0},
    // hover: a warmer, brighter key with a golden label
    {{156, 112, 64}, {94, 62, 32}, {236, 196, 130}, {56, 36, 16}, {255, 226, 132}, {30, 18, 8}, 0},
};

// How many looks a finish has.
int lookCount(KeyFinish finish) {
    return finish == KeyFinish::Standard ? 4 : 3;
}

// The bodies of the other finishes: gradient top and bottom, light and dark bevel edges.
const Colour MAHOGANY[4] = {{140, 60, 44}, {84, 30, 22}, {222, 150, 118}, {52, 18, 12}};
const Colour BAIZE[4] = {{44, 128, 70}, {16, 72, 40}, {120, 196, 140}, {8, 36, 20}};

// The normal look of each finish; the walnut ones are the standard keys' own.
KeyLook normalLook(KeyFinish finish) {
    KeyLook look = STANDARD_LOOKS[0];
    const Colour* body = finish == KeyFinish::Mahogany ? MAHOGANY
                         : finish == KeyFinish::Baize  ? BAIZE
                                                       : nullptr;
    if (body) {
        look.top = body[0];
        look.bottom = body[1];
        look.light = body[2];
        look.dark = body[3];
    }
    return look;
}

// A cel's look. The finishes other than the standard one keep its labels and its drained disabled
// look; pressed, their body is lit from below by darkening their normal one.
KeyLook lookOf(KeyFinish finish, int cel) {
    if (finish == KeyFinish::Standard || cel == 2)
        return STANDARD_LOOKS[cel];
    const KeyLook normal = normalLook(finish);
    if (cel == 0)
        return normal;
    KeyLook pressed = STANDARD_LOOKS[1];
    pressed.top = scaleColour(normal.bottom, 0.9f);
    pressed.bottom = scaleColour(normal.top, 0.85f);
    pressed.light = scaleColour(normal.dark, 0.83f);
    pressed.dark = scaleColour(normal.light, 0.7f);
    return pressed;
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
            image.at(x, y) = mapper.indexOf({channel(16, OUTLINE.r / 255.0), channel(8, OUTLINE.g / 255.0),
                                             channel(0, OUTLINE.b / 255.0)});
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

// The key's body on its own canvas: a dark rim, the body inset by one pixel with its gradient, and
// the bevel. Small keys get smaller corners so that their faces stay square enough for the label.
void drawBody(const Canvas& canvas, const KeySpec& key, const KeyLook& look) {
    cairo_t* cr = canvas.cr();
    const int w = key.width, h = key.height;
    const double radius = std::min(4.0, h / 5.0);
    canvas.roundedRect(0, 0, w, h, radius);
    canvas.fillWith(OUTLINE);
    canvas.roundedRect(1, 1, w - 2, h - 2, radius - 1);
    canvas.fillGradient({0, 1}, {0, double(h - 1)}, look.top, look.bottom);

    // Bevel: a light line along the top and left inside the rim, a dark one along the bottom and right.
    cairo_set_line_width(cr, 1);
    canvas.setColour(look.light);
    cairo_move_to(cr, 2.5, h - 3.0);
    cairo_line_to(cr, 2.5, 2.5);
    cairo_line_to(cr, w - 3.0, 2.5);
    cairo_stroke(cr);
    canvas.setColour(look.dark);
    cairo_move_to(cr, 3.0, h - 2.5);
    cairo_line_to(cr, w - 2.5, h - 2.5);
    cairo_line_to(cr, w - 2.5, 3.0);
    cairo_stroke(cr);
}

// The icon and the label in the bold face side by side, centred; the label on its capital height so
// that every button's words sit alike.
void drawFace(const Canvas& canvas, const FontFace& face, const KeySpec& key, const KeyLook& look) {
    cairo_t* cr = canvas.cr();
    const int w = key.width, h = key.height;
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
        canvas.fillWith(look.labelShade);
        iconPath(cr, icon, x, y);
        canvas.fillWith(look.label);
    }
    if (textW > 0) {
        cairo_surface_t* mask = labelMask(face, key.label);
        const int capHeight = face.render('H').height;
        const int x = int(textLeft) + look.labelShift;
        const int y = (h + capHeight) / 2 - face.ascender() + look.labelShift;
        canvas.setColour(look.labelShade);
        cairo_mask_surface(cr, mask, x + 1, y + 1);
        canvas.setColour(look.label);
        cairo_mask_surface(cr, mask, x, y);
        cairo_surface_destroy(mask);
    }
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
    for (int cel = 0; cel < cels && cel < lookCount(key.finish); ++cel) {
        const KeyLook look = lookOf(key.finish, cel);
        Canvas canvas(key.width, key.height);
        drawBody(canvas, key, look);
        drawFace(canvas, face, key, look);
        images.push_back(mapSurface(canvas.surface(), mapper));
    }
    return images;
}

// The first cel as the picture, the rest as its further cels; a clear key when none was drawn.
ArtPicture pictureOf(int number, const std::string& name, const KeySpec& key, std::vector<Image8> images) {
    ArtPicture picture{number, name, PictureKind::Texture, false,
                       images.empty() ? Image8(key.width, key.height, 0) : std::move(images.front())};
    if (!images.empty())
        picture.cels.assign(std::make_move_iterator(images.begin() + 1),
                            std::make_move_iterator(images.end()));
    return picture;
}

} // namespace

std::vector<ButtonPicture> drawPanelButtons() {
    return drawPanelButtons(masterPalette());
}

std::vector<ButtonPicture> drawPanelButtons(const Palette256& palette) {
    // The panel buttons drawn: picture number and label.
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
    return pictureOf(number, name, key, drawKeyCels(key, cels));
}

std::vector<Image8> drawKeyCels(const PanelPainter& painter, const KeySpec& key, int cels) {
    std::vector<Image8> images;
    for (int cel = 0; cel < cels && cel < lookCount(key.finish); ++cel) {
        const KeyLook look = lookOf(key.finish, cel);
        Canvas canvas(key.width, key.height);
        drawBody(canvas, key, look);
        Image8 image = canvas.toSprite(painter.matcher(), OUTLINE, 0.0f);
        if (!key.label.empty()) {
            const int shift = look.labelShift;
            painter.print(image, cel == 2 ? panel::GREYED_FONT : panel::KEY_FONT, 2 + shift, 2 + shift,
                          key.width - 4, key.height - 4, panel::CENTRED, key.label);
        }
        images.push_back(std::move(image));
    }
    return images;
}

ArtPicture keyPicture(const PanelPainter& painter, int number, const std::string& name, const KeySpec& key,
                      int cels) {
    return pictureOf(number, name, key, drawKeyCels(painter, key, cels));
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
