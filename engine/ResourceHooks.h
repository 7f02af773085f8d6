#pragma once

#include "engine/Globals.h"

class Palette;
class ResourceLibrary;

// What the resource, picture and palette code needs of the application and of the screen, in the
// global resourceHooks (engine/Globals.h). The application fills these in as it builds its parts
// and empties them again when its run ends; every one has a harmless default, so the code
// also runs in tests and tools that have no application.
struct ResourceHooks {
    // The application's default library (null: a resource asked for without a library reads nothing).
    ResourceLibrary* (*defaultLibrary)() = nullptr;
    // The application's current screen palette, and its replacement by a picture's own colours.
    Palette* (*currentPalette)() = nullptr;
    void (*setCurrentPalette)(Palette* palette) = nullptr;
    // The application's list of live libraries, which its cache purge walks.
    void (*libraryCreated)(ResourceLibrary* library) = nullptr;
    void (*libraryDeleted)(ResourceLibrary* library) = nullptr;
    // The drive letter whose root holds the game's archive, or 0.
    char (*cdDriveLetter)() = nullptr;
    // A task-modal error box; without it the text goes to the trace output.
    void (*showError)(const char* text, const char* caption) = nullptr;
    // Makes the palette's (corrected) entries the screen's colours; answers how many entries changed.
    int (*realizePalette)(Palette* palette) = nullptr;
};

// Convenience readers of the hooks, with their defaults.
ResourceLibrary* defaultResourceLibrary();
Palette* currentScreenPalette();
void showResourceError(const char* text, const char* caption);
