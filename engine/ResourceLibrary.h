#pragma once

#include "engine/CountedObject.h"
#include "engine/PtrArray.h"

#include <cstdint>

class Resource;
class ResourceCacheEntry;
class ResourceFile;

// The folders searched for archives, in order.
extern const char* const resourceSearchDirs[4];

// A set of archives searched in a fixed order, with a cache of loaded resources counted by reference.
class ResourceLibrary : public CountedObject {
public:
    // Over the archive of that name (without ".prf"), or over every archive found when name is null.
    explicit ResourceLibrary(const char* name);
    ResourceLibrary(const ResourceLibrary&) = delete;
    ResourceLibrary& operator=(const ResourceLibrary&) = delete;
    // Deletes every cached resource whatever its count, oldest first, then every archive in order.
    ~ResourceLibrary() override;

    // The cached object with its count raised, or a new one cached with count 1, even when no
    // archive holds it (its data is then null). Null only when memory ran out.
    Resource* get(int type, int id);
    void release(Resource* resource);
    void remove(Resource* resource);
    // Deletes unreferenced resources, oldest first, while memoryInUse exceeds the limit.
    void purge(int32_t limit);
    void touch(int type, int id);

    // Asks the archives in search order until one answers.
    int readResource(const char* tag, int id, uint8_t** data, int* size);
    // Puts an open archive at the front of the search order (the archive search does so; tests too).
    void addArchive(ResourceFile* archive);

    PtrArray archives; // ResourceFile, owned, the first answers first
    PtrArray cache;    // ResourceCacheEntry, owned, oldest first

private:
    ResourceCacheEntry* entryOf(Resource* resource);
    void openArchive(const char* path);
    Resource* build(int type, int id);
};
