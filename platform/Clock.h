#pragma once

#include <cstdint>

namespace platform {

// Milliseconds of a monotonic clock: 64-bit, starting above zero, never wrapping.
uint64_t milliseconds();
void sleep(uint64_t ms);

} // namespace platform
