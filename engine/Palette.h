#pragma once

#include "engine/PaletteResource.h"

// The screen palette as a resource, read from a "PAL " resource (a RIFF palette).
class Palette : public PaletteResource {
public:
    // Id 0 reads nothing: 256 black entries that a picture's colours fill.
    explicit Palette(int id, ResourceLibrary* library = nullptr);
    ~Palette() override = default;

    // Fills the entries from RIFF palette bytes: 1, or 0 (entries black) when they are damaged.
    int readEntries(const uint8_t* riff, int size);
    // Builds what is missing and makes the entries the screen's colours.
    void realize();
    void realizeOnScreen() override;

    int realized = 0; // the screen has been given this palette
};
