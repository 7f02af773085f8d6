/*
 * Writes pixel buffers as PNG files through libpng and expands indexed pictures to RGB for it.
 * Both public writers pass their channel count to writePngOf, which fills a temporary file and
 * renames it at the end, so a write that fails midway leaves a file already at the path untouched.
 */
#include "assets/PngWriter.h"

#include <png.h>

#include <cstdio>

namespace assets {

namespace {

bool writePngOf(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb,
                int channels) {
    // A buffer that is too short is refused, one that is too long is accepted and its tail
    // ignored. A 2 by 2 RGB picture needs 12 bytes.
    if (width <= 0 || height <= 0 || rgb.size() < size_t(width) * size_t(height) * size_t(channels))
        return false;
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    volatile bool written = false; // set after setjmp, read after a longjmp
    // With no error handler given, libpng reports an error by jumping back here with a nonzero
    // value, which skips the block and goes on to the cleanup.
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8,
                     channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y)
            png_write_row(png, rgb.data() + size_t(y) * size_t(width) * size_t(channels));
        png_write_end(png, nullptr);
        written = true;
    }
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // Closing flushes buffered data, so a full disk may show up first here.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace

bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb) {
    return writePngOf(path, width, height, rgb, 3);
}

bool writePngRgba(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    return writePngOf(path, width, height, rgba, 4);
}

std::vector<uint8_t> toRgb(const Image8& image, const Palette256& palette) {
    std::vector<uint8_t> rgb;
    rgb.reserve(image.pixels.size() * 3);
    for (uint8_t index : image.pixels) {
        rgb.push_back(palette[index].r);
        rgb.push_back(palette[index].g);
        rgb.push_back(palette[index].b);
    }
    return rgb;
}

} // namespace assets
