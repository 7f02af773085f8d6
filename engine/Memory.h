#pragma once

#include <cstddef>
#include <cstdint>

// The program's allocator. Every object and buffer goes through it, so that the running total
// can drive the purge of unreferenced cached resources.

// Bytes currently handed out (requested sizes, headers not counted).
extern int32_t memoryInUse;
// Highest memoryInUse since it was last reset (every room construction resets it).
extern int32_t memoryPeak;
// The budget: while memoryInUse is above it, each allocation first purges the caches.
// Set by the start-up checks; 8 MiB until then.
extern int32_t cachePurgeLimit;

// Answers a block aligned for any type, or null (after telling the user) when memory is exhausted.
// Once the application exists it purges the caches first while over budget, and once more before
// giving up. memAlloc(0) answers a valid distinct block.
void* memAlloc(size_t size);
// Gives a block of memAlloc back; null does nothing.
void memFree(void* block);
