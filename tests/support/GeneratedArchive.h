#pragma once

#include "engine/Bitmap.h"
#include "engine/ResourceFile.h"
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
};
