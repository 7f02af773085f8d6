#pragma once

#include <cstdint>

namespace platform {

// Milliseconds of a monotonic clock: 64-bit, starting above zero, never wrapping.
uint64_t milliseconds();
void sleep(uint64_t ms);

// The seed of the program's random pools: the calendar time in seconds on the real machine, a
// fixed number on the headless back end, so that a headless run repeats itself.
uint32_t randomSeed();

} // namespace platform
