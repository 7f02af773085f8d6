/*
 * Decodes 8-bit BMP files, plain or run-length, into pixels that hold screen palette indices.
 * decodeBmp checks the header against the file size, allocates the pixels, copies the file's
 * colours to pictureColours and translates each index through buildIndexMap. That translation uses
 * the palette current at the time and is not redone when the palette changes. pictureColours is
 * shared with CelBitmap and holds the colours of the latest picture, so installPalette has to run
 * before another one is read.
 */
#include "engine/DibBitmap.h"

#include "engine/LittleEndian.h"
#include "engine/Memory.h"
#include "engine/Palette.h"
#include "engine/ResourceHooks.h"
#include "engine/ResourceLibrary.h"
#include "engine/Trace.h"

#include <cstring>

namespace {

constexpr int bmpHeaderSize = 54;

// Each picture index to the first screen index of exactly its colour; 0 stays transparent.
void buildIndexMap(uint8_t map[256]) {
    map[0] = 0;
    Palette* screen = currentScreenPalette();
    for (int j = 1; j < 256; ++j) {
        map[j] = uint8_t(j);
        if (!screen)
            continue;
        // Starts at 1, so that an opaque colour is not turned into the transparent index 0. A
        // colour with no exact match keeps its own index.
        for (int k = 1; k < 256; ++k) {
            if (std::memcmp(screen->entries[k], pictureColours[j], 3) == 0) {
                map[j] = uint8_t(k);
                break;
            }
        }
    }
}

} // namespace

DibBitmap::DibBitmap(int width, int height) : Bitmap(width, height) {
    if (dibHeader.xPelsPerMeter == 2835)
        return;
    dibHeader = DibHeader{};
    dibHeader.size = 40;
    dibHeader.width = width;
    dibHeader.height = height;
    dibHeader.planes = 1;
    dibHeader.bitCount = 8;
    dibHeader.xPelsPerMeter = 2835;
    dibHeader.yPelsPerMeter = 2835;
}

DibBitmap::DibBitmap(int id, ResourceLibrary* library) : Bitmap(id, library) {
    if (!bytes)
        return;
    if (!decodeBmp(bytes, size))
        trace("Picture %d is damaged and is not shown.\n", id);
    // The pixels are a decoded copy, so the file's bytes are no longer needed.
    freeBytes();
}

DibBitmap::DibBitmap(int type, int id, ResourceLibrary* library) : Bitmap(type, id, library) {}

int DibBitmap::decodeBmp(const uint8_t* file, int size) {
    if (!file || size < bmpHeaderSize)
        return 0;
    const int width = readLittle16(file + 18);
    const int height = readLittle16(file + 22);
    const int compression = readLittle16(file + 30);
    const uint32_t stored = readLittle32(file + 46);
    const uint32_t pixelOffset = readLittle32(file + 10);
    // The table has room for 256 colours; a larger count is read as 256.
    const int colours = stored == 0 || stored > 256 ? 256 : int(stored);
    // A full table of 256 colours needs 54 + 1024 = 1078 bytes before any pixels.
    if (bmpHeaderSize + 4 * colours > size || pixelOffset > uint32_t(size) || width > MAX_WIDTH)
        return 0;
    if (compression != 0 && compression != 1)
        return 0;
    // Plain pixels have a size known beforehand; run-length data is checked as it is read. The
    // 64-bit sum keeps a large offset from wrapping round.
    if (compression == 0 && uint64_t(pixelOffset) + uint64_t(strideFor(width)) * height > uint64_t(size))
        return 0;
    if (!allocatePixels(width, height))
        return 0;

    std::memcpy(pictureColours, file + bmpHeaderSize, size_t(4) * colours);
    // Fills the unused entries, so that no colours of an earlier picture remain in the shared
    // table.
    for (int j = colours; j < 256; ++j)
        std::memcpy(pictureColours[j], pictureColours[0], 4);
    uint8_t map[256];
    buildIndexMap(map);

    const uint8_t* data = file + pixelOffset;
    const uint8_t* end = file + size;
    // Memory row of a picture row counted from the top.
    auto rowStart = [&](int fromTop) { return pixels + size_t(height - 1 - fromTop) * stride; };
    if (compression == 0) {
        // The file's first row goes to the last memory row: with height 10, y 0 lands in row 9.
        for (int y = 0; y < height; ++y, data += stride) {
            uint8_t* to = rowStart(y);
            for (int x = 0; x < stride; ++x)
                to[x] = map[data[x]];
        }
        return 1;
    }

    int y = 0;
    int x = 0;
    // A run may only write inside the picture.
    auto fits = [&](int count) { return y < height && x + count <= width; };
    bool damaged = false;
    // Reads byte pairs: 05 07 writes five pixels of map[7], while a first byte of 0 makes the
    // second a command or a count of literal indices. Data that ends without an end code still
    // counts as a whole picture.
    while (!damaged && end - data >= 2) {
        const int a = data[0];
        const int b = data[1];
        data += 2;
        if (a != 0) {
            if (!fits(a)) {
                damaged = true;
                break;
            }
            std::memset(rowStart(y) + x, map[b], size_t(a));
            x += a;
        } else if (b == 0) {
            // Held at height, where fits() refuses writes, so surplus line ends do no harm.
            y = y < height ? y + 1 : height;
            x = 0;
        } else if (b == 1) {
            break;
        } else if (b == 2) {
            if (end - data < 2)
                break;
            // Positions past the picture are kept just past it: only a write there is wrong.
            x = x + data[0] > width ? width + 1 : x + data[0];
            y = y + data[1] > height ? height : y + data[1];
            data += 2;
        } else {
            const int padded = b + (b & 1);
            if (end - data < b || !fits(b)) {
                damaged = true;
                break;
            }
            uint8_t* to = rowStart(y) + x;
            for (int i = 0; i < b; ++i)
                to[i] = map[data[i]];
            x += b;
            // Literals are padded to an even count, so 3 indices take 4 bytes; the pad may be
            // absent at the very end of the file.
            data += end - data < padded ? end - data : padded;
        }
    }
    if (damaged) {
        // Leaves an empty picture of size 0 instead of a half-drawn one.
        memFree(pixels);
        pixels = nullptr;
        width_ = height_ = stride = 0;
        return 0;
    }
    return 1;
}

void DibBitmap::installPalette() {
    ResourceLibrary* library = defaultResourceLibrary();
    if (!library)
        return;
    if (Palette* current = currentScreenPalette())
        library->remove(current);
    auto* palette = static_cast<Palette*>(library->get(RESOURCE_PALETTE, 0));
    // Called even with null, so that the hook is not left with the palette just removed.
    if (resourceHooks.setCurrentPalette)
        resourceHooks.setCurrentPalette(palette);
    if (!palette)
        return;
    std::memcpy(palette->entries, pictureColours, sizeof pictureColours);
    // The colour cube depends on the entries, so it is marked as not built once they change.
    palette->cubeBuilt = 0;
    palette->realizeOnScreen();
}
