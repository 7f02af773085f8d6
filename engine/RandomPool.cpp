#include "engine/RandomPool.h"

#include <cassert>
#include <cstring>

namespace {

RandomPool* installedPool = nullptr;
RandomBelowHook belowHook = nullptr;
void* belowHookContext = nullptr;

// Serves randomBelow while no application installed its pool: all zero until someone seeds it.
RandomPool& standInPool() {
    static RandomPool standIn;
    return standIn;
}

} // namespace

RandomPool::RandomPool() {
    std::memset(pool, 0, sizeof pool);
}

void RandomPool::reseed(uint32_t seed) {
    uint32_t x = seed;
    for (int i = 0; i < POOL_SIZE; ++i) {
        x = x * 214013u + 2531011u;
        // Seed 0 makes x 2531011 in the first round, which stores 38.
        pool[i] = static_cast<uint8_t>(((x >> 16) & 0x7FFF) & 0xFF);
    }
    position = 0;
}

uint32_t RandomPool::next(uint32_t bound) {
    assert(bound != 0);
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        // Bytes 0, 0, 1, 44 make 300, and a bound of 52 then gives 40.
        value = (value << 8) + pool[position];
        if (++position == POOL_SIZE)
            position = 0;
    }
    return bound ? value % bound : 0;
}

RandomPool& applicationRandomPool() {
    return installedPool ? *installedPool : standInPool();
}

void setApplicationRandomPool(RandomPool* pool) {
    installedPool = pool;
}

int16_t randomBelow(int16_t n) {
    assert(n >= 0);
    // Tested before the hook, which is therefore called only with n of 1 or more.
    if (n <= 0)
        return 0;
    if (belowHook)
        return belowHook(n, belowHookContext);
    return static_cast<int16_t>(applicationRandomPool().next(static_cast<uint32_t>(n)));
}

void setRandomBelowHook(RandomBelowHook hook, void* context) {
    belowHook = hook;
    belowHookContext = context;
}

void resetRandomPools() {
    setApplicationRandomPool(nullptr);
    setRandomBelowHook(nullptr, nullptr);
    RandomPool& standIn = standInPool();
    std::memset(standIn.pool, 0, sizeof standIn.pool);
    standIn.position = 0;
}
