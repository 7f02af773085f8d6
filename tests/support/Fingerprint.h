#pragma once

#include <cstdint>

// A running FNV-1a hash of 64-bit values, for the record tests: whatever they add, in order, byte by
// byte, and how many steps they counted.
struct Fingerprint {
    uint64_t hash = 1469598103934665603ull;
    int64_t steps = 0;

    void add(int64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash ^= static_cast<uint8_t>(value >> (8 * i));
            hash *= 1099511628211ull;
        }
    }
};
