/*
 * Finds archives on disk, reads resources from them and shares the loaded objects. get() looks in
 * the cache first and otherwise has build() make an object, which is given this library to read
 * from. Each get() is paired with a release(), which only lowers the count; purge() later deletes
 * what nobody holds. Destroying the library deletes the objects it handed out, so it must outlive
 * their users.
 */
#include "engine/ResourceLibrary.h"

#include "engine/CelBitmap.h"
#include "engine/DibBitmap.h"
#include "engine/Memory.h"
#include "engine/Palette.h"
#include "engine/Resource.h"
#include "engine/ResourceCacheEntry.h"
#include "engine/ResourceFile.h"
#include "engine/ResourceHooks.h"
#include "engine/Trace.h"
#include "engine/WaveSample.h"
#include "platform/Paths.h"

#include <string>

// The folders searched for archives, in order.
const char* const resourceSearchDirs[4] = {".", "resource", "..\\resource", ".."};

// Each archive goes to the front of the list, so the last one opened answers first: one on the CD
// drive comes before those in the folders, and ".." before ".". A name opens at most two archives,
// one from the folders and one from the CD.
ResourceLibrary::ResourceLibrary(const char* name) {
    const char cd = resourceHooks.cdDriveLetter ? resourceHooks.cdDriveLetter() : 0;
    const std::string drive = cd ? std::string(1, cd) + ":\\" : std::string();
    if (name) {
        const std::string file = std::string("\\") + name + ".prf";
        for (const char* dir : resourceSearchDirs) {
            const std::string path = dir + file;
            if (!platform::findFiles(path).empty()) {
                openArchive(path.c_str());
                break;
            }
        }
        if (cd) {
            for (const char* dir : resourceSearchDirs) {
                const std::string path = drive + dir + file;
                if (!platform::findFiles(path).empty()) {
                    openArchive(path.c_str());
                    break;
                }
            }
        }
    } else {
        for (const char* dir : resourceSearchDirs)
            for (const std::string& found : platform::findFiles(std::string(dir) + "\\*.prf"))
                openArchive((std::string(dir) + "\\" + found).c_str());
        if (cd)
            for (const std::string& found : platform::findFiles(drive + "*.prf"))
                openArchive((drive + found).c_str());
    }
    if (resourceHooks.libraryCreated)
        resourceHooks.libraryCreated(this);
}

// The application is told first, while the cache is still whole, so its list can drop this library
// before anything is deleted.
ResourceLibrary::~ResourceLibrary() {
    if (resourceHooks.libraryDeleted)
        resourceHooks.libraryDeleted(this);
    for (int i = 0; i < cache.count; ++i)
        delete cache.items[i];
    cache.count = 0;
    for (int i = 0; i < archives.count; ++i)
        delete archives.items[i];
    archives.count = 0;
}

void ResourceLibrary::openArchive(const char* path) {
    auto* archive = new ResourceFile;
    if (!archive)
        return;
    // A file that was found but does not open stays in the list, closed: it never answers.
    archive->open(path, "rb");
    addArchive(archive);
}

void ResourceLibrary::addArchive(ResourceFile* archive) {
    const int before = archives.count;
    archives.prepend(archive);
    if (archives.count == before)
        delete archive; // no room in the list: the allocator has told the user
}

// An archive holding a damaged copy answers 0 like one without the resource, so the search goes on
// to the next.
int ResourceLibrary::readResource(const char* tag, int id, uint8_t** data, int* size) {
    for (int i = 0; i < archives.count; ++i)
        if (static_cast<ResourceFile*>(archives.items[i])->readResource(tag, id, data, size))
            return 1;
    return 0;
}

ResourceCacheEntry* ResourceLibrary::entryOf(Resource* resource) {
    for (int i = 0; i < cache.count; ++i) {
        auto* entry = static_cast<ResourceCacheEntry*>(cache.items[i]);
        if (entry->resource == resource)
            return entry;
    }
    return nullptr;
}

// A bitmap request becomes a CelBitmap if that yields data, and a DibBitmap otherwise. Asking for
// RESOURCE_TEXTURE directly gives a plain Resource.
Resource* ResourceLibrary::build(int type, int id) {
    if (type == RESOURCE_BITMAP) {
        Resource* texture = new CelBitmap(id, this, 0);
        if (texture && texture->data())
            return texture;
        delete texture;
        return new DibBitmap(id, this);
    }
    if (type == RESOURCE_PALETTE)
        return new Palette(id, this);
    if (type == RESOURCE_WAVE)
        return new WaveSample(id, this);
    return new Resource(type, id, this);
}

Resource* ResourceLibrary::get(int type, int id) {
    for (int i = 0; i < cache.count; ++i) {
        auto* entry = static_cast<ResourceCacheEntry*>(cache.items[i]);
        // Ids match in 16 bits, as in ResourceFile::readResource(), so 1 and 65537 share one
        // entry.
        if (entry->resource->type == type && int16_t(entry->resource->id) == int16_t(id)) {
            ++entry->count;
            return entry->resource;
        }
    }
    Resource* resource = build(type, id);
    if (!resource)
        return nullptr;
    auto* entry = new ResourceCacheEntry(resource);
    if (!entry) {
        delete resource;
        return nullptr;
    }
    const int before = cache.count;
    cache.append(entry);
    // An unchanged count means the append failed. The entry already owns the resource, so deleting
    // the entry frees both.
    if (cache.count == before) {
        delete entry;
        return nullptr;
    }
    return resource;
}

// Leaves the object cached even at count 0, so a later get() can reuse it until purge() deletes
// it.
void ResourceLibrary::release(Resource* resource) {
    ResourceCacheEntry* entry = entryOf(resource);
    if (!entry) {
        trace("Freeing an invalid resource!\n");
        return;
    }
    if (entry->count > 0)
        --entry->count;
}

// Deletes the resource whatever its count, so every other pointer to it becomes invalid.
void ResourceLibrary::remove(Resource* resource) {
    ResourceCacheEntry* entry = entryOf(resource);
    if (!entry)
        return;
    cache.remove(entry);
    delete entry;
}

void ResourceLibrary::purge(int32_t limit) {
    int i = 0;
    while (memoryInUse > limit && i < cache.count) {
        auto* entry = static_cast<ResourceCacheEntry*>(cache.items[i]);
        if (entry->count > 0) {
            ++i;
            continue;
        }
        if (limit != 0)
            trace("Purging a resource.\n");
        cache.remove(entry);
        delete entry;
        // After a deletion the walk restarts at the front, so it relies on no index from before
        // the removal. It ends when memory is within the limit or only referenced entries remain.
        i = 0;
    }
}

// Loads a resource ahead of use without holding it: a new entry goes from count 1 to 0 and may be
// purged, while one at 2 goes to 3 and back.
void ResourceLibrary::touch(int type, int id) {
    Resource* resource = get(type, id);
    ResourceCacheEntry* entry = resource ? entryOf(resource) : nullptr;
    if (!entry) {
        trace("Freeing an invalid resource!\n");
        return;
    }
    if (entry->count >= 1)
        --entry->count;
}
