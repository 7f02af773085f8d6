#pragma once

#include "engine/CountedObject.h"

#include <cstdint>

// Random numbers drawn from a pool of 4096 bytes filled by the C library's classic generator,
// reproduced to the bit: every network peer must deal the same cards from the same seed.
class RandomPool : public CountedObject {
public:
    static constexpr int POOL_SIZE = 4096;

    RandomPool();
    ~RandomPool() override = default;

    void reseed(uint32_t seed);
    // A value below bound (bound must not be 0): four pool bytes read big-endian, modulo bound.
    uint32_t next(uint32_t bound);

    uint32_t position = 0;
    uint8_t pool[POOL_SIZE];
};

// The application's pool, seeded once at start-up with the platform's seed (the calendar time on
// the real machine). The application owns it and installs it for its lifetime; without an
// application a pool of the program's own serves, all zero.
RandomPool& applicationRandomPool();
void setApplicationRandomPool(RandomPool* pool);

// A number from 0 to n - 1 from the application's pool; 0 (drawing nothing) when n is 0.
int16_t randomBelow(int16_t n);

// Tests script the draws of randomBelow: while a hook is set it answers every draw instead of the pool.
using RandomBelowHook = int16_t (*)(int16_t n, void* context);
void setRandomBelowHook(RandomBelowHook hook, void* context);

// No pool installed, no hook, and the pool that serves without an application all zero again.
void resetRandomPools();
