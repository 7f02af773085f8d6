/*
 * Finds palette indexes for colours and applies gamma to a palette's entries. buildColourCube
 * corrects the entries in place, then fills a 16 x 16 x 16 table through nearestColour.
 * blendColour mixes two entries and looks the result up in such a table when estimateAlpha is set
 * and a table is given, and otherwise searches the palette.
 */
#include "engine/PaletteResource.h"

#include "engine/Memory.h"
#include "engine/Trace.h"

#include <cmath>
#include <cstdlib>

// Gamma 2.0 brings the brightest channel to 255 and passes; 3.0 rounds it to 256 and is refused.
bool gammaIsUsable(double gamma) {
    if (!std::isfinite(gamma) || gamma <= 0.0)
        return false;
    // The brightest channel must not round up to 256, which a byte keeps as 0.
    return int(256.0 * std::pow(255.0 / 256.0, 1.0 / gamma) + 0.5) < 256;
}

double gammaFromSetting(const char* text) {
    char* end = nullptr;
    const double value = text ? std::strtod(text, &end) : 0.0;
    if (!text || end == text || !gammaIsUsable(value)) {
        trace("Gamma \"%s\" is not usable; 1.0 is used.\n", text ? text : "");
        return 1.0;
    }
    return value;
}

int nearestColour(const uint8_t entries[256][4], int red, int green, int blue) {
    int best = 0;
    int bestDistance = -1;
    for (int i = 0; i < 256; ++i) {
        const int dr = entries[i][2] - red;
        const int dg = entries[i][1] - green;
        const int db = entries[i][0] - blue;
        // An entry more than 50 off in one channel is no candidate; index 0 comes back when none
        // qualifies.
        if (std::abs(dr) > 50 || std::abs(dg) > 50 || std::abs(db) > 50)
            continue;
        const int distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
            // Close enough: the search ends here even if a later entry would be nearer.
            if (distance < 100)
                break;
        }
    }
    return best;
}

int blendColour(const uint8_t entries[256][4], int source, int destination, int alpha, int cubeBits,
                const uint8_t* colourCube) {
    if (source == destination)
        return source;
    int channel[3];
    for (int c = 0; c < 3; ++c) {
        const int e = entries[source][c];
        const int f = entries[destination][c];
        // Alpha 255 gives the source, 0 the destination; 200 over 100 at alpha 128 gives 150.
        const int q = 256 * (e - f) * alpha / 255;
        channel[c] = (256 * f + q) / 256;
    }
    const int blue = channel[0], green = channel[1], red = channel[2];
    if (estimateAlpha && colourCube) {
        const int drop = 8 - cubeBits;
        // With 4 bits, red 200, green 100, blue 50 become 12, 6, 3: index 3171.
        return colourCube[(red >> drop) << (2 * cubeBits) | (green >> drop) << cubeBits | (blue >> drop)];
    }
    return nearestColour(entries, red, green, blue);
}

PaletteResource::PaletteResource(int id, ResourceLibrary* library)
    : Resource(RESOURCE_PALETTE, id, library) {}

PaletteResource::~PaletteResource() {
    memFree(colourCube);
}

void PaletteResource::buildColourCube() {
    if (cubeBuilt)
        return;
    // The correction overwrites the entries, so a second run on the same colours would apply gamma
    // twice.
    cubeBuilt = 1;
    cubeBits = 4;
    memFree(colourCube);
    colourCube = static_cast<uint8_t*>(memAlloc(4096));
    const double gamma = gammaIsUsable(gammaValue) ? gammaValue : 1.0;
    if (gamma != gammaValue)
        trace("Gamma %g is not usable; 1.0 is used.\n", gammaValue);
    // The first and last ten entries are the fixed colours of the system and are never corrected.
    for (int i = 10; i <= 245; ++i)
        for (int c = 0; c < 3; ++c)
            entries[i][c] = uint8_t(int(256.0 * std::pow(entries[i][c] / 256.0, 1.0 / gamma) + 0.5));
    if (!colourCube)
        return;
    for (int r = 0; r < 16; ++r)
        for (int g = 0; g < 16; ++g)
            for (int b = 0; b < 16; ++b)
                colourCube[r * 256 + g * 16 + b] = uint8_t(nearestColour(entries, 16 * r, 16 * g, 16 * b));
}
