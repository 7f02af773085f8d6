/*
 * Draws the program's icon with cairo and writes it as a PNG for each size in ICON_SIZES.
 * drawIcon() paints from back to front, with lengths worked out from the size, so a small icon is
 * drawn anew and not shrunk from a large one. card() and chip() paint onto the canvas they are
 * given and put its transform back. The finished surface is then turned from cairo's premultiplied
 * 32-bit pixels into plain RGBA bytes for the PNG writer.
 */
#include "assets/IconArt.h"

#include "assets/Canvas.h"
#include "assets/PngWriter.h"
#include "assets/SuitShape.h"

#include <cmath>
#include <filesystem>

namespace assets {

namespace {

constexpr Colour FELT_LIGHT{46, 140, 78};
constexpr Colour FELT_DARK{14, 72, 38};
constexpr Colour RAIL_LIGHT{176, 110, 58};
constexpr Colour RAIL_DARK{92, 50, 22};
constexpr Colour OUTLINE{24, 16, 10};
constexpr Colour PAPER{250, 248, 240};
constexpr Colour CARD_RED{200, 24, 34};
constexpr Colour INK{22, 22, 26};
constexpr Colour CHIP{196, 32, 40};
constexpr Colour CHIP_STRIPE{246, 242, 230};

// A card of w x h centred on (cx, cy), turned by angle; the ace alone shows its rank.
void card(const Canvas& c, double cx, double cy, double w, double h, double angle, Suit suit, bool rank) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // The card turns about its centre; this second move puts the origin at its top left corner, so
    // the drawing below runs from 0 to w and 0 to h.
    cairo_translate(cr, -w / 2, -h / 2);
    const double radius = w * 0.12;
    c.roundedRect(0, 0, w, h, radius);
    c.fillWith(PAPER);
    c.roundedRect(0, 0, w, h, radius);
    // The floor of one pixel keeps the edge visible on small cards: at w = 11.5 the share alone
    // would be 0.46.
    c.strokeWith(OUTLINE, std::max(1.0, w * 0.04));
    const Colour ink = isRedSuit(suit) ? CARD_RED : INK;
    suitPath(cr, suit, w / 2, h * 0.56, h * 0.46);
    c.fillWith(ink);
    if (rank) {
        // The ace's corner: a bold "A" made of strokes, which needs no font at any size.
        const double s = w * 0.2, x = w * 0.1, y = h * 0.06;
        cairo_move_to(cr, x, y + s * 1.3);
        cairo_line_to(cr, x + s / 2, y);
        cairo_line_to(cr, x + s, y + s * 1.3);
        // At this height the legs stand at about 0.19 and 0.81 of s, so the bar ends just inside
        // them and the stroke's thickness closes the gap.
        cairo_move_to(cr, x + s * 0.22, y + s * 0.8);
        cairo_line_to(cr, x + s * 0.78, y + s * 0.8);
        c.strokeWith(ink, std::max(1.0, w * 0.06));
    }
    cairo_restore(cr);
}

void chip(const Canvas& c, double cx, double cy, double r) {
    cairo_t* cr = c.cr();
    c.ellipse(cx, cy, r, r);
    c.fillWith(CHIP);
    // Edge stripes: six short bars round the rim.
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        cairo_save(cr);
        // Turning by the same angle points each bar outwards; it covers 0.64 to 0.96 of r and so
        // stays within the rim.
        cairo_translate(cr, cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r * 0.8);
        cairo_rotate(cr, a);
        cairo_rectangle(cr, -r * 0.16, -r * 0.12, r * 0.32, r * 0.24);
        // The path survives the restore, since cairo fixes its points as they are added and does
        // not save it with the state.
        cairo_restore(cr);
        c.fillWith(CHIP_STRIPE);
    }
    c.ellipse(cx, cy, r * 0.5, r * 0.5);
    c.strokeWith(CHIP_STRIPE, std::max(1.0, r * 0.1));
    c.ellipse(cx, cy, r, r);
    c.strokeWith(OUTLINE, std::max(1.0, r * 0.08));
}

} // namespace

std::vector<uint8_t> drawIcon(int size) {
    Canvas canvas(size, size);
    const double s = size / 256.0;
    // Below 32 pixels the outline is one pixel thick, and half a pixel of inset makes it cover
    // exactly the outermost pixels along the straight sides.
    const double inset = size >= 32 ? 8 * s : 0.5;
    const double edge = size - 2 * inset;
    // The rail, then the felt inside it, lit from the top left.
    canvas.roundedRect(inset, inset, edge, edge, edge * 0.2);
    canvas.fillGradient({0, 0}, {double(size), double(size)}, RAIL_LIGHT, RAIL_DARK);
    const double rail = std::max(1.0, edge * 0.07);
    canvas.roundedRect(inset + rail, inset + rail, edge - 2 * rail, edge - 2 * rail, edge * 0.16);
    canvas.fillGradient({0, 0}, {double(size), double(size)}, FELT_LIGHT, FELT_DARK);
    canvas.roundedRect(inset, inset, edge, edge, edge * 0.2);
    canvas.strokeWith(OUTLINE, std::max(1.0, size / 64.0));
    if (size >= 32) {
        card(canvas, 104 * s, 118 * s, 92 * s, 128 * s, -0.3, Suit::Hearts, false);
        card(canvas, 142 * s, 112 * s, 92 * s, 128 * s, 0.14, Suit::Spades, true);
        chip(canvas, 186 * s, 190 * s, 34 * s);
    } else {
        card(canvas, size / 2.0, size / 2.0, size * 0.52, size * 0.7, 0, Suit::Spades, false);
    }

    cairo_surface_t* surface = canvas.surface();
    // Cairo may hold back drawing, so it must be flushed before the pixels are read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<uint8_t> rgba(size_t(size) * size_t(size) * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const uint32_t v = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride))[x];
            const uint32_t a = v >> 24;
            uint8_t* out = &rgba[(size_t(y) * size_t(size) + size_t(x)) * 4];
            // Cairo keeps colours premultiplied by their cover; a PNG does not.
            for (int k = 0; k < 3; ++k) {
                const uint32_t channel = (v >> (16 - 8 * k)) & 0xFF;
                // Adding a / 2 rounds to nearest: channel 64 at cover 128 gives 128. Cover 0 would
                // divide by zero, so it yields black.
                out[k] = a ? uint8_t(std::min<uint32_t>(255, (channel * 255 + a / 2) / a)) : 0;
            }
            out[3] = uint8_t(a);
        }
    return rgba;
}

bool writeIcons(const std::string& folder, const std::string& name) {
    for (int size : ICON_SIZES) {
        const std::filesystem::path at =
            std::filesystem::path(folder) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code error;
        std::filesystem::create_directories(at, error);
        // The first failure ends the run; icons written before it stay on disk.
        if (error || !writePngRgba((at / (name + ".png")).string(), size, size, drawIcon(size)))
            return false;
    }
    return true;
}

} // namespace assets
