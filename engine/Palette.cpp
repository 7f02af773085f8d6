#include "engine/Palette.h"

#include "engine/LittleEndian.h"
#include "engine/ResourceHooks.h"
#include "engine/Trace.h"

#include <cstring>

namespace {
constexpr int riffEntriesOffset = 24;
}

Palette::Palette(int id, ResourceLibrary* library) : PaletteResource(id, library) {
    if (bytes && !readEntries(bytes, size)) {
        // Without data the background code keeps the palette it has.
        trace("Palette %d is damaged and is not used.\n", id);
        freeBytes();
    }
}

int Palette::readEntries(const uint8_t* riff, int size) {
    std::memset(entries, 0, sizeof entries);
    if (!riff || size < riffEntriesOffset)
        return 0;
    int count = readLittle16(riff + 22);
    if (riffEntriesOffset + 4 * count > size)
        return 0;
    // The palette holds 256 colours; more are not read.
    if (count > 256)
        count = 256;
    for (int i = 0; i < count; ++i) {
        const uint8_t* entry = riff + riffEntriesOffset + 4 * i;
        entries[i][0] = entry[2];
        entries[i][1] = entry[1];
        entries[i][2] = entry[0];
    }
    return 1;
}

void Palette::realize() {
    // The entries may have been replaced since the palette was first realised (a picture installing
    // its colours): whenever the cube is marked unbuilt, correct and hand the colours over again.
    buildColourCube();
    realized = 1;
    paletteNeedsRestore = resourceHooks.realizePalette ? resourceHooks.realizePalette(this) : 0;
}

void Palette::realizeOnScreen() {
    realize();
}
