#include "assets/preview/PanelMockups.h"

#include "assets/ButtonArt.h"
#include "assets/LabelPrinter.h"
#include "assets/PanelLayouts.h"
#include "assets/PanelStyle.h"
#include "assets/PngWriter.h"

#include <cstdio>

namespace assets {

namespace {

const ArtPicture* pictureOf(const std::vector<ArtPicture>& pictures, int number) {
    for (const ArtPicture& p : pictures)
        if (p.number == number)
            return &p;
    return nullptr;
}

// Copies a cel with its index 0 left out, as views draw.
void blit(Image8& frame, const Image8& image, int left, int top) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const int fx = left + x, fy = top + y;
            const uint8_t index = image.at(x, y);
            if (index != 0 && fx >= 0 && fy >= 0 && fx < frame.width && fy < frame.height)
                frame.at(fx, fy) = index;
        }
}

bool writeScaled(const std::string& path, const Image8& frame, const Palette256& shown, int left, int top,
                 int width, int height, int scale) {
    std::vector<uint8_t> rgb(size_t(width * scale) * size_t(height * scale) * 3);
    for (int y = 0; y < height * scale; ++y)
        for (int x = 0; x < width * scale; ++x) {
            const Rgb& c = shown[frame.at(left + x / scale, top + y / scale)];
            const size_t i = (size_t(y) * size_t(width * scale) + size_t(x)) * 3;
            rgb[i] = c.r, rgb[i + 1] = c.g, rgb[i + 2] = c.b;
        }
    return writePng(path, width * scale, height * scale, rgb);
}

} // namespace

bool writePanelMockups(const std::vector<ArtPicture>& pictures, const std::vector<FontResource>& fonts,
                       const Palette256& shown, const std::string& folder) {
    const ArtPicture* felt = pictureOf(pictures, 3100);
    if (!felt)
        return false;
    bool ok = true;
    for (const PanelLayout& layout : panelLayouts()) {
        const ArtPicture* background = pictureOf(pictures, layout.background);
        if (!background) {
            std::fprintf(stderr, "no picture %d for the %s panel\n", layout.background, layout.name);
            ok = false;
            continue;
        }
        Image8 frame = felt->image;
        const int px = layout.x, py = layout.y;
        const int w = background->image.width, h = background->image.height;
        blit(frame, background->image, px, py);
        for (const PanelView& view : layout.views) {
            const ArtPicture* p = pictureOf(pictures, view.picture);
            if (!p) {
                std::fprintf(stderr, "no picture %d in the %s panel\n", view.picture, layout.name);
                ok = false;
                continue;
            }
            const int x = view.x < 0 && p->layout ? p->layout->x : view.x;
            const int y = view.x < 0 && p->layout ? p->layout->y : view.y;
            blit(frame, p->cel(view.cel < p->celCount() ? view.cel : 0), px + x, py + y);
        }
        const panel::StandardButtons at = panel::standardButtons(layout.buttons, w, PANEL_BUTTON_WIDTH);
        const int buttonTop = py + h - PANEL_BUTTON_HEIGHT - panel::BUTTON_MARGIN;
        const int standard[3][2] = {{at.ok, 8301}, {at.cancel, layout.cancelPicture}, {at.help, 8305}};
        for (const auto& button : standard)
            if (button[0] >= 0)
                if (const ArtPicture* p = pictureOf(pictures, button[1]))
                    blit(frame, p->image, px + button[0], buttonTop);
        for (const PanelText& label : layout.labels)
            if (const FontResource* font = findFont(fonts, label.font)) {
                const LabelPrinter printer(*font);
                int textWidth = 0, textHeight = 0;
                printer.measure(label.sample, 10000, textWidth, textHeight);
                if (textWidth > label.width)
                    std::printf("%s panel: \"%s\" in font %d is %d wide, its label %d\n", layout.name,
                                label.sample, label.font, textWidth, label.width);
                printer.print(frame, px + label.x, py + label.y, label.width, label.height, label.alignment,
                              label.sample);
            }
        const std::string base = folder + "/mockup-" + layout.name;
        ok = writeScaled(base + ".png", frame, shown, 0, 0, 640, 480, 1) &&
             writeScaled(base + "-2x.png", frame, shown, px, py, w, h, 2) && ok;
        std::printf("%s.png\n", base.c_str());
    }
    return ok;
}

} // namespace assets
