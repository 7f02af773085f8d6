/*
 * Deleting a cache entry also deletes the resource it owns.
 */
#include "engine/ResourceCacheEntry.h"

#include "engine/Resource.h"

ResourceCacheEntry::~ResourceCacheEntry() {
    delete resource;
}
