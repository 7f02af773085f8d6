#pragma once

#include <cstddef>
#include <cstdint>

// The program's allocator. Every object and buffer goes through it, so that the running total
// can drive the purge of unreferenced cached resources.

// Bytes currently handed out (requested sizes, headers not counted).
extern int32_t memoryInUse;
// Highest memoryInUse since it was last reset (every room construction resets it).
extern int32_t memoryPeak;

// Answers a block aligned for any type, or null (after telling the user) when memory is exhausted.
// memAlloc(0) answers a valid distinct block.
void* memAlloc(size_t size);
// Gives a block of memAlloc back; null does nothing.
void memFree(void* block);
