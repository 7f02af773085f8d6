/*
 * Arranges a list of pictures in rows on one dark sheet, labels each with its number and name, and
 * writes the sheet as a PNG. A first pass only works out positions, because the sheet's height
 * must be known before its surface is created. A second pass draws each picture at the position
 * stored under the same index. Palette indices become colours one picture at a time, in a
 * temporary surface released once painted.
 */
#include "assets/ContactSheet.h"

#include "assets/Canvas.h"
#include "assets/PngWriter.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>

namespace assets {

namespace {

constexpr int margin = 12;
constexpr int labelHeight = 18;
constexpr int minimumSheetWidth = 1320;

// A picture as a Cairo surface; index 0 of a texture (transparent) as a checkerboard.
cairo_surface_t* surfaceOf(const ArtPicture& picture, const Palette256& palette) {
    // The caller owns the returned surface and must destroy it.
    const Image8& image = picture.image;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width, image.height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    // Cairo chooses the bytes per row, so rows are stepped by its stride, not by width times four.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < image.width; ++x) {
            const uint8_t index = image.at(x, y);
            uint32_t colour;
            if (index == 0 && picture.kind == PictureKind::Texture) {
                // Squares of 4 pixels: at (5, 2) the sum is 1 + 0, odd, so the darker grey.
                colour = ((x / 4 + y / 4) & 1) ? 0xB0B0B0 : 0xD8D8D8;
            } else {
                const Rgb& c = palette[index];
                colour = uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
            }
            row[x] = colour;
        }
    }
    // Cairo must be told that its pixels were changed directly, or it may draw stale contents.
    cairo_surface_mark_dirty(surface);
    return surface;
}

struct Placement {
    int x, y;
};

} // namespace

bool writeContactSheet(const std::vector<ArtPicture>& pictures, const Palette256& palette,
                       const std::string& path) {
    int sheetWidth = minimumSheetWidth;
    for (const ArtPicture& picture : pictures)
        sheetWidth = std::max(sheetWidth, picture.image.width + 2 * margin);

    // Shelves left to right, top to bottom.
    std::vector<Placement> places;
    int x = margin, y = margin, shelf = 0;
    for (const ArtPicture& picture : pictures) {
        const int w = std::max(picture.image.width, 90);
        const int h = picture.image.height + labelHeight;
        // On a 1320 sheet, pictures 400 wide start at 12, 424 and 836; a fourth at 1248 would end
        // beyond the edge and wraps. The sheet is wide enough for the widest picture, so a wrap
        // never leaves an empty shelf.
        if (x + w + margin > sheetWidth) {
            x = margin;
            y += shelf + margin;
            shelf = 0;
        }
        places.push_back({x, y});
        x += w + margin;
        shelf = std::max(shelf, h);
    }
    const int sheetHeight = y + shelf + margin;

    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, sheetWidth, sheetHeight);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.16, 0.17, 0.19);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const ArtPicture& picture = pictures[i];
        // An empty picture has no pixels to paint but still gets its label.
        if (picture.image.width > 0 && picture.image.height > 0) {
            cairo_surface_t* image = surfaceOf(picture, palette);
            cairo_set_source_surface(cr, image, places[i].x, places[i].y);
            cairo_paint(cr);
            cairo_surface_destroy(image);
        }
        const std::string label = std::to_string(picture.number) + " " + picture.name;
        cairo_set_source_rgb(cr, 0.92, 0.92, 0.88);
        cairo_move_to(cr, places[i].x, places[i].y + picture.image.height + 13);
        cairo_show_text(cr, label.c_str());
    }
    cairo_destroy(cr);
    const std::vector<uint8_t> rgb = surfaceRgb(sheet);
    cairo_surface_destroy(sheet);
    return writePng(path, sheetWidth, sheetHeight, rgb);
}

} // namespace assets
