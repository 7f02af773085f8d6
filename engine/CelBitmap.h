#pragma once

#include "engine/DibBitmap.h"

#include <cstdint>

// Run kinds of a texture line.
constexpr int RUN_TRANSPARENT = 1; // no payload: pixels left as they are
constexpr int RUN_LITERAL = 2;     // length indices
constexpr int RUN_BLEND = 4;       // length {index, alpha} pairs blended over the pixel beneath
constexpr int RUN_FILL = 8;        // one index repeated

struct TextureCel {
    int16_t width = 0;
    int16_t height = 0;
    int16_t unread[4] = {};
    const uint8_t** lines = nullptr; // height pointers into the texture bytes, top line first
};

struct TextureLoop {
    int16_t celCount = 0;
    TextureCel* cels = nullptr;
};

// Offsets in a "TEX " resource.
constexpr int TEXTURE_PALETTE_OFFSET = 8;
constexpr int TEXTURE_LOOPS_OFFSET = 776;

// Builds the loop, cel and line tables of texture bytes: 0, or -1 when the bytes are damaged (tables
// that run past the end, a line whose runs are of an unknown kind, leave its bytes or fall short of
// the cel's width); nothing is left allocated then.
int parsePicture(const uint8_t* texture, int size, int16_t& loopCount, TextureLoop*& loops);
void freePictureTables(int16_t loopCount, TextureLoop* loops);

// Decodes count pixels of one line, starting skip pixels into it; blended runs mix with what the
// destination holds through the palette's colour cube.
void decodePictureLine(uint8_t* destination, const uint8_t* line, int skip, int count,
                       const uint8_t entries[256][4], int cubeBits, const uint8_t* colourCube);

// A texture: loops of cels stored as run-length lines, drawn straight from the resource bytes.
class CelBitmap : public DibBitmap {
public:
    // Reads the "TEX " resource of that id; it then answers as a picture (type 1). With
    // installPalette the texture's palette becomes the screen palette.
    CelBitmap(int id, ResourceLibrary* library, int installPalette);
    ~CelBitmap() override;

    void copyRows(uint8_t* destination, const uint8_t* source, int destinationX, int destinationRow,
                  int sourceX, int sourceRow, int count, int rows, int destinationStride, int sourceStride,
                  int transparent) override;
    // The index the shown cel draws at (x, y) over index 0; a texture has no pixel block to read.
    int getPixel(int x, int y) override;
    void setCel(int cel) override;
    void setLoop(int loop) override;
    int loopCount() override { return loopCount_; }
    int celCount() override;

    const uint8_t** lines = nullptr;
    int16_t loopCount_ = 0;
    TextureLoop* loops = nullptr;
    int selectedLoop = 0;
    int selectedCel = 0;
    const uint8_t* textureBytes = nullptr;

private:
    // Shows the selected cel; a selection outside the tables shows an empty cel.
    void showCel();
};
