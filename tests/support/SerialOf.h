#pragma once

#include "engine/CountedObject.h"

#include <cstdint>

// Which object a pointer names, for a test that asks whether an object was kept or made anew: a new
// object may take a freed one's address, never its serial. 0 names no object.
inline int32_t serialOf(const CountedObject* object) {
    return object ? object->serial : 0;
}
