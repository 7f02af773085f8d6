/*
 * Holds one zero-filled heap buffer whose size is added to memoryInUse when it is obtained and
 * taken off when it is freed. Locks are only counted: the address handed out stays the same until
 * the block is resized or destroyed.
 */
#include "engine/MovableBlock.h"

#include "engine/Memory.h"
#include "engine/PokerApp.h"
#include "engine/Startup.h"

#include <cstdlib>

namespace {

// memoryInUse is a signed 32-bit count: a larger block could not be accounted for.
constexpr uint32_t largestBlock = INT32_MAX / 2;

void* systemAllocate(uint32_t size) {
    return size > largestBlock ? nullptr : std::calloc(1, size);
}

} // namespace

MovableBlock::MovableBlock(uint32_t size) {
    resize(size);
}

MovableBlock::~MovableBlock() {
    release();
}

void MovableBlock::release() {
    lockedPointer = nullptr;
    lockCount = 0;
    if (memory) {
        std::free(memory);
        memoryInUse -= static_cast<int32_t>(size);
    }
    memory = nullptr;
    size = 0;
}

void MovableBlock::resize(uint32_t newSize) {
    // The old bytes leave memoryInUse before the purge below runs. Pointers from earlier locks die
    // here, whatever the lock count was.
    release();
    if (theApp && theApp->resourceLibrary)
        theApp->purgeCache(-1);
    if (newSize == 0)
        return;
    memory = systemAllocate(newSize);
    if (!memory && theApp) {
        theApp->purgeCache(0);
        memory = systemAllocate(newSize);
    }
    if (!memory)
        return;
    // Set only on success, so release() subtracts exactly what was added.
    size = newSize;
    memoryInUse += static_cast<int32_t>(size);
}

void* MovableBlock::lock() {
    if (!memory)
        return nullptr;
    if (lockCount == 0)
        lockedPointer = memory;
    ++lockCount;
    return lockedPointer;
}

void MovableBlock::unlock() {
    if (lockCount <= 0)
        return;
    if (lockCount == 1)
        lockedPointer = nullptr;
    --lockCount;
}
