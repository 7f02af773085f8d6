#include "engine/CountedObject.h"

#include "engine/Memory.h"

#include <new>

CountedObject::CountedObject() {
    ++liveObjectCount;
    ++objectSerialCounter;
    serial = objectSerialCounter;
}

CountedObject::CountedObject(const CountedObject&) : CountedObject() {}

CountedObject::~CountedObject() {
    --liveObjectCount;
    serial = 0;
}

void* CountedObject::operator new(size_t size) noexcept {
    // No exceptions in the game: a failed allocation has already told the user; callers test for null.
    return memAlloc(size);
}

void CountedObject::operator delete(void* block) {
    memFree(block);
}
