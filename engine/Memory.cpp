#include "engine/Memory.h"

#include <cstdlib>
#include <cstring>

int32_t memoryInUse = 0;
int32_t memoryPeak = 0;

namespace {

// The size header is padded to the strictest alignment so that the caller's block is aligned
// for any type; only the first word of it holds the size.
constexpr size_t headerSize = alignof(std::max_align_t);

} // namespace

void* memAlloc(size_t size) {
    auto* raw = static_cast<unsigned char*>(std::malloc(headerSize + size));
    if (!raw)
        return nullptr;
    const auto stored = static_cast<uint32_t>(size);
    std::memcpy(raw, &stored, sizeof stored);
    memoryInUse += static_cast<int32_t>(size);
    if (memoryInUse > memoryPeak)
        memoryPeak = memoryInUse;
    return raw + headerSize;
}

void memFree(void* block) {
    if (!block)
        return;
    auto* raw = static_cast<unsigned char*>(block) - headerSize;
    uint32_t stored;
    std::memcpy(&stored, raw, sizeof stored);
    memoryInUse -= static_cast<int32_t>(stored);
    std::free(raw);
}
