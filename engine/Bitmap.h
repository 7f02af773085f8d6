#pragma once

#include "engine/Resource.h"
#include "platform/Rect.h"

#include <cstdint>

// Copies count bytes, leaving the destination unchanged where the source holds index 0.
void copyBytesTransparent(uint8_t* destination, const uint8_t* source, int count);

// An 8-bit picture of palette indices. Rows are stored bottom-up, each padded to a multiple of 4
// bytes; coordinates given to the operations count y from the top.
class Bitmap : public Resource {
public:
    // A blank picture of index 0, not read from any archive.
    Bitmap(int width, int height);
    // The "BTMP" resource of that id, read but not yet decoded.
    Bitmap(int id, ResourceLibrary* library);
    // Any resource read raw: no pixels, no size.
    Bitmap(int type, int id, ResourceLibrary* library);
    ~Bitmap() override;

    int width() const { return width_; }
    int height() const { return height_; }
    // The index at column x, y rows below the top; the caller keeps x and y inside the picture.
    virtual int getPixel(int x, int y);
    // Copies rows of memory (counted from the bottom) into another picture's pixels.
    virtual void copyRows(uint8_t* destination, const uint8_t* source, int destinationX, int destinationRow,
                          int sourceX, int sourceRow, int count, int rows, int destinationStride,
                          int sourceStride, int transparent);

    // Fills the rectangle, clipped to the picture, with one index.
    void fill(const platform::Rect& rect, uint8_t colour);
    // Copies the source rectangle of this picture to the destination rectangle of another, clipped
    // against both; with transparent set, index 0 leaves the destination unchanged.
    void blitTo(Bitmap* destination, const platform::Rect& destinationRect, const platform::Rect& sourceRect,
                int transparent);
    // Clips a pair of equally wide rectangles (a the destination, b the source) into their bounds,
    // moving each edge of both by the same amount.
    static void clipPair(platform::Rect& a, const platform::Rect& boundsA, platform::Rect& b,
                         const platform::Rect& boundsB);
    // The width rounded up to a multiple of 4 (a width of 0 gives 4).
    static int strideFor(int width);
    // The widest picture whose stride still fits the 16-bit field.
    static constexpr int MAX_WIDTH = 65532;

    uint8_t* pixels = nullptr;
    uint16_t width_ = 0;
    uint16_t height_ = 0;
    uint16_t stride = 0;

protected:
    // Sizes the picture and gives it a block of index 0; false (and no pixels) when it cannot.
    bool allocatePixels(int width, int height);
};
