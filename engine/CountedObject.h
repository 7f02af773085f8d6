#pragma once

#include "engine/Globals.h"

#include <cstddef>
#include <cstdint>

// Root of the engine's classes: a serial number and a count of live objects (diagnostics only).
// Objects are allocated through the program's allocator. The counts are in engine/Globals.h.

class CountedObject {
public:
    CountedObject();
    CountedObject(const CountedObject&);
    CountedObject& operator=(const CountedObject&) { return *this; }
    virtual ~CountedObject();

    // noexcept, so that a new-expression answers null instead of constructing on a failed block.
    static void* operator new(size_t size) noexcept;
    static void operator delete(void* block);

    int32_t serial;
};
