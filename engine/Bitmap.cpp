/*
 * Holds 8-bit pictures in memory and copies or fills rectangles of them. A blit clips the two
 * rectangles as a pair, turns their top-down coordinates into bottom-up row numbers and passes
 * those to the virtual copyRows, which works on plain memory and checks no bounds. The pixel block
 * belongs to the picture and is freed with it. Pictures made from a resource start without pixels,
 * which fill and blitTo answer by doing nothing.
 */
#include "engine/Bitmap.h"

#include "engine/Memory.h"

#include <algorithm>
#include <climits>
#include <cstring>

void copyBytesTransparent(uint8_t* destination, const uint8_t* source, int count) {
    for (int i = 0; i < count; ++i)
        if (source[i])
            destination[i] = source[i];
}

Bitmap::Bitmap(int width, int height) : Resource(RESOURCE_NONE, 0, nullptr) {
    allocatePixels(width, height);
}

Bitmap::Bitmap(int id, ResourceLibrary* library) : Resource(RESOURCE_BITMAP, id, library) {}

Bitmap::Bitmap(int type, int id, ResourceLibrary* library) : Resource(type, id, library) {}

Bitmap::~Bitmap() {
    memFree(pixels);
}

// Width 5 gives 5 + 3 - 0 = 8 and width 4 gives 4 + 3 - 3 = 4. For width 0 the remainder is -1,
// hence 4.
int Bitmap::strideFor(int width) {
    return width + 3 - (width - 1) % 4;
}

// The old block goes first and the sizes are zeroed, so a failure leaves an empty picture, not the
// former one.
bool Bitmap::allocatePixels(int width, int height) {
    memFree(pixels);
    pixels = nullptr;
    width_ = height_ = stride = 0;
    if (width < 0 || height < 0 || width > MAX_WIDTH || height > 0xFFFF)
        return false;
    const int rowBytes = strideFor(width);
    // The product is formed in 64 bits because the largest allowed width and height together
    // exceed an int.
    if (int64_t(rowBytes) * height > INT_MAX)
        return false;
    pixels = static_cast<uint8_t*>(memAlloc(size_t(rowBytes) * size_t(height)));
    if (!pixels)
        return false;
    std::memset(pixels, 0, size_t(rowBytes) * size_t(height));
    width_ = uint16_t(width);
    height_ = uint16_t(height);
    stride = uint16_t(rowBytes);
    return true;
}

// In a picture 10 high, y = 0 reads stored row 9, the last in memory.
int Bitmap::getPixel(int x, int y) {
    return pixels[size_t(height_ - 1 - y) * stride + size_t(x)];
}

void Bitmap::copyRows(uint8_t* destination, const uint8_t* source, int destinationX, int destinationRow,
                      int sourceX, int sourceRow, int count, int rows, int destinationStride,
                      int sourceStride, int transparent) {
    uint8_t* to = destination + size_t(destinationRow) * destinationStride + destinationX;
    const uint8_t* from = source + size_t(sourceRow) * sourceStride + sourceX;
    for (int r = 0; r < rows; ++r) {
        if (transparent)
            copyBytesTransparent(to, from, count);
        else
            std::memcpy(to, from, size_t(count));
        to += destinationStride;
        from += sourceStride;
    }
}

void Bitmap::fill(const platform::Rect& rect, uint8_t colour) {
    if (!pixels)
        return;
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    const int right = std::min(rect.right, int(width_));
    const int bottom = std::min(rect.bottom, int(height_));
    if (right <= left || bottom <= top)
        return;
    // With height 10, top 2 and bottom 5, the stored rows 5 to 7 are filled. The padding at the
    // end of a row is never touched.
    for (int row = height_ - bottom; row < height_ - top; ++row)
        std::memset(pixels + size_t(row) * stride + left, colour, size_t(right - left));
}

// The widths must agree, or both rectangles come back empty. Example: a source from 90 to 110 in a
// picture 100 wide loses 10 at the right, so a destination from 0 to 20 becomes 0 to 10.
void Bitmap::clipPair(platform::Rect& a, const platform::Rect& boundsA, platform::Rect& b,
                      const platform::Rect& boundsB) {
    const platform::Rect empty;
    if (a.width() != b.width()) {
        a = b = empty;
        return;
    }
    // Clips "clipped" into its bounds and moves "other" by the same amounts.
    auto clipInto = [](platform::Rect& clipped, const platform::Rect& bounds, platform::Rect& other) {
        const platform::Rect before = clipped;
        clipped.left = std::max(clipped.left, bounds.left);
        clipped.top = std::max(clipped.top, bounds.top);
        clipped.right = std::min(clipped.right, bounds.right);
        clipped.bottom = std::min(clipped.bottom, bounds.bottom);
        other.left += clipped.left - before.left;
        other.top += clipped.top - before.top;
        other.right += clipped.right - before.right;
        other.bottom += clipped.bottom - before.bottom;
    };
    clipInto(b, boundsB, a);
    if (a.width() < 0 || a.height() < 0) {
        a = b = empty;
        return;
    }
    // The source already fits its bounds here; clipping the destination can only move the source's
    // edges inwards, so no third pass is needed.
    clipInto(a, boundsA, b);
    if (b.width() < 0 || b.height() < 0)
        a = b = empty;
}

void Bitmap::blitTo(Bitmap* destination, const platform::Rect& destinationRect,
                    const platform::Rect& sourceRect, int transparent) {
    if (!destination || !pixels || !destination->pixels)
        return;
    platform::Rect to = destinationRect;
    platform::Rect from = sourceRect;
    clipPair(to, platform::Rect{0, 0, destination->width_, destination->height_}, from,
             platform::Rect{0, 0, width_, height_});
    if (from.isEmpty() || to.isEmpty())
        return;
    // Rectangles of unequal height copy only the rows both have, so that no row lands outside.
    const int rows = std::min(from.height(), to.height());
    // The start rows are counted from the bottom, so with unequal heights the bottom edges line up
    // and the surplus rows at the top are left out.
    copyRows(destination->pixels, pixels, to.left, destination->height_ - to.bottom, from.left,
             height_ - from.bottom, from.width(), rows, destination->stride, stride, transparent);
}
