// Review pictures of the fonts, panel buttons and sounds: glyph sheets, sample labels laid out as
// the text labels lay them out, every button cel, and the sounds as .wav files.
//   preview_fonts OUTPUT_FOLDER [cube]
// "cube" draws against a palette of colour ramps instead of the master palette, to judge the
// colours apart from it.
#include "assets/ButtonArt.h"
#include "assets/FontArt.h"
#include "assets/LabelPrinter.h"
#include "assets/SoundSynth.h"
#include "engine/TextLabel.h"

#include <cairo.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace assets;

namespace {

// A palette other than the master one: ramps of the colours our art is drawn in (greys,
// wood, brass, felts, cream, LCD green), then a coarse cube for everything else.
Palette256 rampPalette() {
    Palette256 p{};
    size_t i = 1;
    auto ramp = [&](Rgb dark, Rgb mid, Rgb light, int n) {
        for (int k = 0; k < n; ++k) {
            const double t = double(k) / (n - 1) * 2;
            const Rgb& a = t < 1 ? dark : mid;
            const Rgb& b = t < 1 ? mid : light;
            const double u = t < 1 ? t : t - 1;
            p[i++] = Rgb{uint8_t(a.r + (b.r - a.r) * u + 0.5), uint8_t(a.g + (b.g - a.g) * u + 0.5),
                         uint8_t(a.b + (b.b - a.b) * u + 0.5)};
        }
    };
    ramp({0, 0, 0}, {128, 128, 128}, {255, 255, 255}, 32);
    ramp({16, 10, 4}, {120, 82, 46}, {250, 222, 172}, 32);
    ramp({30, 20, 0}, {190, 140, 40}, {255, 240, 160}, 24);
    ramp({4, 30, 12}, {20, 110, 40}, {150, 230, 160}, 24);
    ramp({30, 4, 8}, {130, 20, 30}, {240, 150, 150}, 24);
    ramp({40, 36, 30}, {150, 144, 134}, {255, 250, 232}, 24);
    ramp({4, 40, 16}, {60, 170, 90}, {170, 255, 190}, 16);
    for (int r = 0; r < 5 && i < 256; ++r)
        for (int g = 0; g < 5 && i < 256; ++g)
            for (int b = 0; b < 3 && i < 256; ++b)
                p[i++] = Rgb{uint8_t(r * 63), uint8_t(g * 63), uint8_t(b * 127)};
    return p;
}

// Writes the picture through the palette, scaled up by a whole factor; index 0 shows as a checker.
void writePng(const Image8& image, const Palette256& palette, int scale, const std::string& path) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width * scale, image.height * scale);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height * scale; ++y)
        for (int x = 0; x < image.width * scale; ++x) {
            const uint8_t index = image.at(x / scale, y / scale);
            Rgb c = palette[index];
            if (index == 0)
                c = ((x / 4 + y / 4) & 1) ? Rgb{255, 0, 255} : Rgb{200, 0, 200};
            uint32_t* pixel = reinterpret_cast<uint32_t*>(data + y * stride) + x;
            *pixel = uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
        }
    cairo_surface_mark_dirty(surface);
    cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
}

void fill(Image8& image, int x0, int y0, int w, int h, uint8_t index) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            image.at(x, y) = index;
}

} // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    const Palette256 cube = rampPalette();
    const Palette256& palette = argc > 2 && std::string(argv[2]) == "cube" ? cube : masterPalette();
    const std::vector<FontResource> fonts = drawPokerFonts(palette);
    if (fonts.empty())
        return 1;

    // Backgrounds a label may sit on: felt green, felt red, a dark panel, a mid grey, a light panel.
    auto nearest = [&](Rgb c) {
        int best = 1;
        long bestD = -1;
        for (int i = 1; i < 256; ++i) {
            const long d = (palette[i].r - c.r) * (palette[i].r - c.r) +
                           (palette[i].g - c.g) * (palette[i].g - c.g) +
                           (palette[i].b - c.b) * (palette[i].b - c.b);
            if (bestD < 0 || d < bestD)
                bestD = d, best = i;
        }
        return uint8_t(best);
    };
    const uint8_t grounds[] = {nearest({20, 110, 40}), nearest({130, 20, 30}), nearest({50, 42, 36}),
                               nearest({128, 128, 128}), nearest({215, 205, 180})};
    const char* samples[] = {"Mrs. Bramble $1,000,000 Straight Flush A-K-9-4-2",
                             "Pot $1,234,567  Thinking...  Blind Raise :  Call $1,234,567",
                             "-$9,999,999.99  Hall of Shame Statistics  (1,234,567)",
                             "The quick brown fox jumps over the lazy dog.\n\xC4\xD6\xDC\xE9\xE8\xF1\xDF "
                             "\x80 \x96 \x93ok\x94 Tab\there"};
    // Each font's samples on every ground, one label per sample, laid out as a label lays it out
    // (the last sample breaks at a line feed).
    const int labelWidth = 420, rowsPerGround = int(std::size(samples));
    for (const FontResource& f : fonts) {
        writePng(f.sheet.image, palette, 2, folder + "/font" + std::to_string(f.number) + "-sheet.png");
        const LabelPrinter font(f);
        const int rowH = font.lineHeight() * 2 + 4, groundH = rowsPerGround * rowH + 6;
        Image8 sheet(labelWidth, int(std::size(grounds)) * groundH, 0);
        for (size_t g = 0; g < std::size(grounds); ++g) {
            const int y = int(g) * groundH;
            fill(sheet, 0, y, labelWidth, groundH, grounds[g]);
            for (int r = 0; r < rowsPerGround; ++r)
                font.print(sheet, 4, y + 3 + r * rowH, labelWidth - 8, rowH, 0, samples[r]);
        }
        writePng(sheet, palette, 2, folder + "/font" + std::to_string(f.number) + "-samples.png");
        std::printf("font %2d %-22s line %2d, extra %dx%d, digit %d, sheet %dx%d\n", f.number, f.name.c_str(),
                    font.lineHeight(), font.extraWidth(), font.extraHeight(), font.advance('0'),
                    f.sheet.image.width, f.sheet.image.height);
    }
    // Boxes the layouts give, at the sizes the game uses them.
    struct Box {
        int font, width, height;
        const char* text;
    } boxes[] = {{1, 86, 20, "Mrs. Bramble"},
                 {1, 86, 20, "$1,000,000"},
                 {2, 154, 15, "$10,000-$100,000"},
                 {2, 60, 19, "$1,234,567"},
                 {3, 180, 19, "-$9,999,999.99"},
                 {5, 94, 20, "Straight Flush"},
                 {5, 83, 20, "Blind Raise :"},
                 {6, 84, 19, "Call $1,234,567"},
                 {7, 164, 19, "Hall of Shame Statistics"},
                 {10, 75, 17, "(1,234,567)"},
                 {11, 275, 30, "Mrs. Bramble"},
                 {11, 275, 20, "$5,000,000"},
                 {12, 420, 14, "Felix: nice hand!"},
                 {13, 84, 19, "Raise $80,000"},
                 {8, 135, 17, "Mrs. Bramble"}};
    for (int g = 0; g < 5; ++g) {
        Image8 boxSheet(290, int(std::size(boxes)) * 34, grounds[g]);
        for (size_t i = 0; i < std::size(boxes); ++i) {
            const Box& b = boxes[i];
            const FontResource* f = nullptr;
            for (const FontResource& candidate : fonts)
                if (candidate.number == b.font)
                    f = &candidate;
            // The box itself a shade off the ground, so that its edges show.
            fill(boxSheet, 4, int(i) * 34 + 6, b.width, b.height, uint8_t(grounds[g] ^ 1));
            LabelPrinter(*f).print(boxSheet, 4, int(i) * 34 + 6, b.width, b.height,
                                   ALIGN_HCENTER | ALIGN_VCENTER, b.text);
        }
        writePng(boxSheet, palette, 3, folder + "/font-boxes" + std::to_string(g) + ".png");
    }

    for (const ButtonPicture& button : drawPanelButtons(palette)) {
        const int w = button.cels[0].width, h = button.cels[0].height;
        Image8 strip(int(button.cels.size()) * (w + 6) + 6, h + 12, grounds[2]);
        for (size_t c = 0; c < button.cels.size(); ++c)
            for (int yy = 0; yy < h; ++yy)
                for (int xx = 0; xx < w; ++xx) {
                    const uint8_t p = button.cels[c].at(xx, yy);
                    if (p)
                        strip.at(6 + int(c) * (w + 6) + xx, 6 + yy) = p;
                }
        writePng(strip, palette, 4, folder + "/button" + std::to_string(button.number) + ".png");
    }

    for (const SoundResource& sound : synthesizePokerSounds()) {
        const std::string path = folder + "/sound" + std::to_string(sound.number) + ".wav";
        std::printf("sound %d %-14s %.3f s\n", sound.number, sound.name.c_str(),
                    (sound.bytes.size() - 44) / 2.0 / SOUND_RATE);
        if (FILE* file = std::fopen(path.c_str(), "wb")) {
            std::fwrite(sound.bytes.data(), 1, sound.bytes.size(), file);
            std::fclose(file);
        }
    }
    return 0;
}
