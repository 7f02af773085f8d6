#pragma once

#include "engine/CountedObject.h"

#include <cstdint>

// A block of memory outside the allocator's heap, for sound samples. Its size counts in memoryInUse
// while it exists, so large samples drive the cache purge like everything else. Locks nest; the
// pointer is valid while the block is locked.
class MovableBlock : public CountedObject {
public:
    explicit MovableBlock(uint32_t size);
    MovableBlock(const MovableBlock&) = delete;
    MovableBlock& operator=(const MovableBlock&) = delete;
    ~MovableBlock() override;

    // The memory, or null when the block has none (size 0, or no memory was to be had).
    void* lock();
    void unlock();
    // Gives up the memory held and takes a zero-filled block of the new size (used at construction).
    void resize(uint32_t newSize);

    void* lockedPointer = nullptr;
    int lockCount = 0;
    void* memory = nullptr;
    uint32_t size = 0;

private:
    void release();
};
