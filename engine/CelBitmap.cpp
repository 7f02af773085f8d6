/*
 * Builds tables of loops, cels and line pointers over the bytes of a texture resource and draws
 * the selected cel straight from its run-length lines. parsePicture checks the runs up front,
 * which lets decodePictureLine walk them without an end pointer. The line pointers lead into the
 * resource bytes, so those bytes must stay loaded while the tables are in use. setLoop and setCel
 * store a selection and call showCel, which copies the cel's lines and size into the fields that
 * getPixel and copyRows read. Both of these need a current screen palette and have its colour cube
 * built on first use.
 */
#include "engine/CelBitmap.h"

#include "engine/LittleEndian.h"
#include "engine/Memory.h"
#include "engine/Palette.h"
#include "engine/ResourceHooks.h"
#include "engine/Trace.h"

#include <cstring>

namespace {

// Signed on purpose: the bytes FF FF give -1, so the checks for negative counts, sizes and lengths
// also refuse values from 0x8000 up.
int16_t read16(const uint8_t* at) {
    return int16_t(readLittle16(at));
}

// Payload bytes of a run, or -1 for an unknown kind.
int payloadSize(int kind, int length) {
    switch (kind) {
    case RUN_TRANSPARENT:
        return 0;
    case RUN_LITERAL:
        return length;
    case RUN_BLEND:
        return 2 * length;
    case RUN_FILL:
        return 1;
    default:
        return -1;
    }
}

// The runs of a line must be known, stay inside its bytes and cover the cel's width, so that
// drawing never reads past them.
bool lineIsSound(const uint8_t* line, int byteCount, int width) {
    const uint8_t* end = line + byteCount;
    int covered = 0;
    while (covered < width) {
        // A run starts with three bytes, its kind and a 16-bit length, and the payload follows.
        if (end - line < 3)
            return false;
        const int length = read16(line + 1);
        const int payload = payloadSize(line[0], length);
        // A length of 0 must fail here, because decodePictureLine stops at such a run and would
        // leave the rest of the line undrawn.
        if (length <= 0 || payload < 0 || end - line - 3 < payload)
            return false;
        line += 3 + payload;
        // The last run may overshoot: for a width of 10, runs of 6 and 8 pass with covered at 14.
        // Bytes after that run are not checked, so drawing has to stay within the width.
        covered += length;
    }
    return true;
}

} // namespace

// Also takes half-built tables from a failed parse, since entries are cleared before they are
// filled and an entry not reached yet holds null and 0.
void freePictureTables(int16_t loopCount, TextureLoop* loops) {
    if (!loops)
        return;
    for (int l = 0; l < loopCount; ++l) {
        for (int c = 0; c < loops[l].celCount && loops[l].cels; ++c)
            memFree(loops[l].cels[c].lines);
        memFree(loops[l].cels);
    }
    memFree(loops);
}

int parsePicture(const uint8_t* texture, int size, int16_t& loopCount, TextureLoop*& loops) {
    // Cleared first and set again only on success, so after -1 the caller holds empty tables that
    // freePictureTables accepts.
    loopCount = 0;
    loops = nullptr;
    if (!texture || size < TEXTURE_LOOPS_OFFSET + 2)
        return -1;
    const int16_t count = read16(texture + TEXTURE_LOOPS_OFFSET);
    if (count <= 0)
        return -1;
    auto* table = static_cast<TextureLoop*>(memAlloc(sizeof(TextureLoop) * size_t(count)));
    if (!table)
        return -1;
    for (int l = 0; l < count; ++l)
        table[l] = TextureLoop{};
    auto fail = [&] {
        freePictureTables(count, table);
        return -1;
    };
    const uint8_t* at = texture + TEXTURE_LOOPS_OFFSET + 2;
    const uint8_t* end = texture + size;
    for (int l = 0; l < count; ++l) {
        if (end - at < 2)
            return fail();
        const int16_t cels = read16(at);
        at += 2;
        if (cels < 0)
            return fail();
        TextureLoop& loop = table[l];
        loop.cels = static_cast<TextureCel*>(memAlloc(sizeof(TextureCel) * size_t(cels)));
        if (!loop.cels)
            return fail();
        for (int c = 0; c < cels; ++c)
            loop.cels[c] = TextureCel{};
        // Set once the cels are cleared, since fail() walks celCount entries and frees the lines
        // of each.
        loop.celCount = cels;
        for (int c = 0; c < cels; ++c) {
            TextureCel& cel = loop.cels[c];
            if (end - at < 12)
                return fail();
            cel.width = read16(at);
            cel.height = read16(at + 2);
            for (int w = 0; w < 4; ++w)
                cel.unread[w] = read16(at + 4 + 2 * w);
            at += 12;
            if (cel.width < 0 || cel.height < 0)
                return fail();
            cel.lines = static_cast<const uint8_t**>(memAlloc(sizeof(uint8_t*) * size_t(cel.height)));
            if (!cel.lines)
                return fail();
            for (int y = 0; y < cel.height; ++y) {
                if (end - at < 2)
                    return fail();
                const int16_t bytes = read16(at);
                // The 2 is the byte count itself: with 10 bytes left, a line of 8 passes and one
                // of 9 fails.
                if (bytes < 0 || end - at - 2 < bytes || !lineIsSound(at + 2, bytes, cel.width))
                    return fail();
                cel.lines[y] = at + 2;
                // Moves by the stored byte count and not by the runs, so spare bytes after the
                // last run are stepped over.
                at += 2 + bytes;
            }
        }
    }
    loopCount = count;
    loops = table;
    return 0;
}

// The line must have passed lineIsSound, and skip + count must not exceed the cel's width; the
// line's end is not tested here.
void decodePictureLine(uint8_t* destination, const uint8_t* line, int skip, int count,
                       const uint8_t entries[256][4], int cubeBits, const uint8_t* colourCube) {
    int kind = line[0];
    int length = read16(line + 1);
    // Drops the runs that lie wholly before the start. With runs of 5 and 10, skip 7 and count 4,
    // the run of 5 goes and skip becomes 2; the run of 10 then gives 4 pixels from its third on.
    while (length > 0 && length <= skip) {
        skip -= length;
        const int payload = payloadSize(kind, length);
        line += 3 + (payload < 0 ? 0 : payload);
        kind = line[0];
        length = read16(line + 1);
    }
    // skip now counts the pixels of the current run that are passed over.
    while (count > 0 && length > 0) {
        const uint8_t* payload = line + 3;
        const int n = length - skip < count ? length - skip : count;
        switch (kind) {
        case RUN_TRANSPARENT:
            break;
        case RUN_LITERAL:
            std::memcpy(destination, payload + skip, size_t(n));
            break;
        case RUN_BLEND:
            for (int i = 0; i < n; ++i) {
                // Two bytes a pixel, so the offset doubles: with skip 2 the first pair is at
                // payload + 4.
                const uint8_t* pair = payload + 2 * (skip + i);
                destination[i] = blendColour(entries, pair[0], destination[i], pair[1], cubeBits, colourCube);
            }
            break;
        case RUN_FILL:
            std::memset(destination, payload[0], size_t(n));
            break;
        default:
            return;
        }
        destination += n;
        count -= n;
        // Leaves before the next run head is read, because after the last run of a line there may
        // be none.
        if (count == 0)
            return;
        line = payload + payloadSize(kind, length);
        kind = line[0];
        length = read16(line + 1);
        skip = 0;
    }
}

CelBitmap::CelBitmap(int id, ResourceLibrary* library, int installPalette)
    : DibBitmap(RESOURCE_TEXTURE, id, library) {
    type = RESOURCE_BITMAP;
    if (!bytes)
        return;
    if (parsePicture(bytes, size, loopCount_, loops) != 0) {
        // Shown once, when the texture is read, and never again for each paint of it.
        trace("Texture %d is damaged and is not shown.\n", id);
        showResourceError("Texture decompression failed!", "Error");
        // The tables are still empty here, so the object stays usable: getPixel answers 0 and
        // copyRows draws nothing.
        freeBytes();
        return;
    }
    // The bytes are kept after parsing because the line tables point into them.
    textureBytes = bytes;
    if (installPalette) {
        // The 256 colours of three bytes fill offsets 8 to 775, right up to the loop count, so a
        // successful parse has already shown that they are present. Their byte order is the
        // reverse of pictureColours: colour 2 takes bytes 8, 7 and 6.
        const uint8_t* colours = bytes + TEXTURE_PALETTE_OFFSET;
        for (int i = 0; i < 256; ++i) {
            pictureColours[i][0] = colours[3 * i + 2];
            pictureColours[i][1] = colours[3 * i + 1];
            pictureColours[i][2] = colours[3 * i];
        }
        DibBitmap::installPalette();
    }
    showCel();
    // Holds no picture data; copyRows ignores its source argument and decodes from lines instead.
    pixels = static_cast<uint8_t*>(memAlloc(4));
    if (pixels)
        std::memset(pixels, 0, 4);
}

CelBitmap::~CelBitmap() {
    freePictureTables(loopCount_, loops);
}

// The loop and cel are checked together on each change. If cel 5 is selected and setLoop picks a
// loop of 3 cels, the picture is empty with size 0 until setCel picks one from 0 to 2.
void CelBitmap::showCel() {
    const TextureCel* cel = nullptr;
    if (selectedLoop >= 0 && selectedLoop < loopCount_ && selectedCel >= 0 &&
        selectedCel < loops[selectedLoop].celCount)
        cel = &loops[selectedLoop].cels[selectedCel];
    lines = cel ? cel->lines : nullptr;
    width_ = cel ? uint16_t(cel->width) : 0;
    height_ = cel ? uint16_t(cel->height) : 0;
    stride = uint16_t(strideFor(width_));
}

void CelBitmap::setLoop(int loop) {
    selectedLoop = loop;
    showCel();
}

void CelBitmap::setCel(int cel) {
    selectedCel = cel;
    showCel();
}

int CelBitmap::celCount() {
    if (selectedLoop < 0 || selectedLoop >= loopCount_)
        return 0;
    return loops[selectedLoop].celCount;
}

int CelBitmap::getPixel(int x, int y) {
    Palette* screen = currentScreenPalette();
    if (!lines || !screen || x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    if (!screen->colourCube)
        screen->buildColourCube();
    // Starts at 0, so a transparent run answers 0 and a blended one mixes with index 0.
    uint8_t pixel = 0;
    decodePictureLine(&pixel, lines[y], x, 1, screen->entries, screen->cubeBits, screen->colourCube);
    return pixel;
}

void CelBitmap::copyRows(uint8_t* destination, const uint8_t*, int destinationX, int destinationRow,
                         int sourceX, int sourceRow, int count, int rows, int destinationStride, int, int) {
    Palette* screen = currentScreenPalette();
    if (!screen || !lines)
        return;
    if (!screen->colourCube)
        screen->buildColourCube();
    uint8_t* to = destination + size_t(destinationRow) * destinationStride + destinationX;
    for (int r = 0; r < rows; ++r, to += destinationStride) {
        const int line = height_ - (sourceRow + r) - 1;
        if (line >= 0 && line < height_)
            decodePictureLine(to, lines[line], sourceX, count, screen->entries, screen->cubeBits,
                              screen->colourCube);
    }
}
