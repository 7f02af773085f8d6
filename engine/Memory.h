#pragma once

#include "engine/Globals.h"

#include <cstddef>
#include <cstdint>

// The program's allocator. Every object and buffer goes through it, so that the running total
// (memoryInUse, engine/Globals.h) can drive the purge of unreferenced cached resources.

// Answers a block aligned for any type, or null (after telling the user) when memory is exhausted.
// Once the application exists it purges the caches first while over budget, and once more before
// giving up. memAlloc(0) answers a valid distinct block.
void* memAlloc(size_t size);
// Gives a block of memAlloc back; null does nothing.
void memFree(void* block);
