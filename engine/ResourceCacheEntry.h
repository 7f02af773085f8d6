#pragma once

#include "engine/CountedObject.h"

class Resource;

// One cached resource of a library, counted by reference.
class ResourceCacheEntry : public CountedObject {
public:
    explicit ResourceCacheEntry(Resource* resource) : resource(resource) {}
    ResourceCacheEntry(const ResourceCacheEntry&) = delete;
    ResourceCacheEntry& operator=(const ResourceCacheEntry&) = delete;
    ~ResourceCacheEntry() override;

    Resource* resource; // owned
    int count = 1;      // never below 0
};
