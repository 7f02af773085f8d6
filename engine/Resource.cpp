/*
 * Loads a resource's bytes on construction and frees them on destruction. The type number selects
 * a tag, and the library reads the bytes stored under that tag and id.
 */
#include "engine/Resource.h"

#include "engine/Memory.h"
#include "engine/ResourceHooks.h"
#include "engine/ResourceLibrary.h"

namespace {

// The archive tag of each resource type, by type number (0 and unknown types have none).
const char* const tags[RESOURCE_TYPE_COUNT] = {
    nullptr, "BTMP", "WAVE", "CW  ", "PAL ", "MP  ", "SYNC", "ANMA",
    "FONT",  "BTBL", "PLYR", "POPL", "BJPL", "MSK1", "TEX ",
};

} // namespace

const char* resourceTag(int type) {
    if (type <= 0 || type >= RESOURCE_TYPE_COUNT)
        return nullptr;
    return tags[type];
}

Resource::Resource(int type, int id, ResourceLibrary* library)
    : type(type), id(id), library(library ? library : defaultResourceLibrary()) {
    const char* tag = resourceTag(type);
    // Only the low 16 bits of id are tested, so 65536 counts as 0 and loads nothing.
    if (int16_t(id) == 0 || !tag || !this->library)
        return;
    this->library->readResource(tag, id, &bytes, &size);
}

Resource::~Resource() {
    freeBytes();
}

void* Resource::data() {
    return bytes;
}

void Resource::freeBytes() {
    memFree(bytes);
    // Keeps the destructor from freeing the same block again.
    bytes = nullptr;
    size = 0;
}
