#pragma once

#include "engine/Bitmap.h"
#include "engine/ResourceFile.h"
#include "engine/ResourceFixtures.h"

// An archive the build generated (poker.prf unless told), read as the game reads it.
struct GeneratedArchive {
    fixtures::TestApplication app;
    explicit GeneratedArchive(const char* path = YARLO_POKER_ARCHIVE) {
        app.library = new ResourceLibrary("no archive of this name");
        auto* archive = new ResourceFile;
        archive->open(path, "rb");
        app.library->addArchive(archive);
    }
    ~GeneratedArchive() { delete app.library; }
    Bitmap* picture(int id) { return static_cast<Bitmap*>(app.library->get(RESOURCE_BITMAP, id)); }
};
