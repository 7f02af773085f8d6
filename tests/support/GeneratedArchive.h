#pragma once

#include "engine/Bitmap.h"
#include "engine/Palette.h"
#include "engine/ResourceFile.h"
#include "engine/TextLabel.h"
#include "support/ResourceFixtures.h"

// The archive the build generated, read as the game reads it.
struct GeneratedArchive {
    fixtures::TestApplication app;
    GeneratedArchive() {
        app.library = new ResourceLibrary("no archive of this name");
        auto* archive = new ResourceFile;
        archive->open(YARLO_POKER_ARCHIVE, "rb");
        app.library->addArchive(archive);
    }
    ~GeneratedArchive() { delete app.library; }
    Bitmap* picture(int id) { return static_cast<Bitmap*>(app.library->get(RESOURCE_BITMAP, id)); }
    // Puts a background's palette on the screen, as a room does: textures are matched to it as they
    // load. Null when the archive has no such palette.
    Palette* showPalette(int id) {
        auto* palette = static_cast<Palette*>(app.library->get(RESOURCE_PALETTE, id));
        if (!palette->data())
            return nullptr;
        app.palette = palette;
        palette->realizeOnScreen();
        return palette;
    }
};

// Sets a label up as the panels do: font, size, alignment, then the text (which draws it).
inline void setUpLabel(TextLabel& label, int font, int width, int height, int alignment, const char* text) {
    label.setFont(font);
    label.setWidth(width);
    label.setHeight(height);
    label.setAlignment(alignment);
    label.setText(text);
}
