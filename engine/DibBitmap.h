#pragma once

#include "engine/Bitmap.h"
#include "engine/Globals.h"

#include <cstdint>

// The header with which pictures are handed to the screen: the fields of a device-independent
// bitmap header, then 256 colour slots.
struct DibHeader {
    uint32_t size = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint16_t planes = 0;
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t imageSize = 0;
    int32_t xPelsPerMeter = 0;
    int32_t yPelsPerMeter = 0;
    uint32_t coloursUsed = 0;
    uint32_t coloursImportant = 0;
    uint32_t colourSlots[256] = {};
};

// A picture built blank or decoded from a "BTMP" resource (a BMP file whose rows run from the top
// of the picture down). Textures derive from it.
class DibBitmap : public Bitmap {
public:
    // A blank picture of index 0.
    DibBitmap(int width, int height);
    // Decodes the "BTMP" resource of that id; a missing or damaged one leaves no pixels.
    DibBitmap(int id, ResourceLibrary* library);
    // The raw resource, without pixels.
    DibBitmap(int type, int id, ResourceLibrary* library);
    ~DibBitmap() override = default;

    void* data() override { return pixels; }
    virtual void setCel(int) {}
    virtual void setLoop(int) {}
    virtual int loopCount() { return 1; }
    virtual int celCount() { return 1; }

    // The copy under the name the display objects use.
    void copyRect(Bitmap* destination, const platform::Rect& destinationRect,
                  const platform::Rect& sourceRect, int transparent) {
        blitTo(destination, destinationRect, sourceRect, transparent);
    }

    // Decodes BMP bytes into pixels mapped to the screen palette: 1, or 0 (no pixels) when the bytes
    // are damaged.
    int decodeBmp(const uint8_t* file, int size);

    // Makes the colours of pictureColours the screen palette.
    static void installPalette();
};
