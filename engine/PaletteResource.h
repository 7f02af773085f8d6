#pragma once

#include "engine/Globals.h"
#include "engine/Resource.h"

#include <cstdint>

// The gamma of a "Gamma" setting's text. A value that is not a number, is 0 or less, or so large
// that it would turn white into black is refused: 1.0 then, with a trace line.
double gammaFromSetting(const char* text);
// Whether a gamma keeps every channel within a byte.
bool gammaIsUsable(double gamma);

// A palette index whose colour is near (red, green, blue): within 50 on every channel, closest
// first, stopping at the first one closer than 10; 0 when none is near.
int nearestColour(const uint8_t entries[256][4], int red, int green, int blue);
// The colour of source over destination at alpha (255 the source alone), as a palette index.
int blendColour(const uint8_t entries[256][4], int source, int destination, int alpha, int cubeBits,
                const uint8_t* colourCube);

// 256 colours (blue, green, red, 0) with the colour cube that maps any colour to a near index.
class PaletteResource : public Resource {
public:
    PaletteResource(int id, ResourceLibrary* library);
    ~PaletteResource() override;

    // Corrects entries 10 to 245 for gamma and builds the 16 x 16 x 16 cube; once, until cubeBuilt
    // is cleared again.
    void buildColourCube();
    virtual void realizeOnScreen() {}

    uint8_t entries[256][4] = {};
    int cubeBits = 4;
    uint8_t* colourCube = nullptr;
    int cubeBuilt = 0;
};
