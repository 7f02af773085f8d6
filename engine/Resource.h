#pragma once

#include "engine/CountedObject.h"

#include <cstdint>

class ResourceLibrary;

// Resource kinds by type number; the archive stores each as a four-character tag.
constexpr int RESOURCE_NONE = 0;
constexpr int RESOURCE_BITMAP = 1;     // "BTMP" (a texture of the same id is tried first)
constexpr int RESOURCE_WAVE = 2;       // "WAVE"
constexpr int RESOURCE_LAYOUT = 3;     // "CW  "
constexpr int RESOURCE_PALETTE = 4;    // "PAL "
constexpr int RESOURCE_SYNC = 6;       // "SYNC"
constexpr int RESOURCE_FONT = 8;       // "FONT"
constexpr int RESOURCE_CHARACTER = 11; // "POPL"
constexpr int RESOURCE_TEXTURE = 14;   // "TEX "
constexpr int RESOURCE_TYPE_COUNT = 15;

// The tag of a type number, or null for type 0 and unknown types.
const char* resourceTag(int type);

// One loaded resource: its type, id and bytes, read from the archives of a library.
class Resource : public CountedObject {
public:
    // Reads the resource from the library's archives; a null library stands for the default one.
    // Id 0 reads nothing. A resource that no archive holds keeps null bytes.
    Resource(int type, int id, ResourceLibrary* library);
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;
    ~Resource() override;

    // The resource's bytes; null for a missing resource.
    virtual void* data();

    int type;
    int id;
    uint8_t* bytes = nullptr;
    int size = 0;
    ResourceLibrary* library;

protected:
    // Gives the bytes back early (decoders that keep only what they decoded).
    void freeBytes();
};
