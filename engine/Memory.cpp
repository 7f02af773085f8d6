#include "engine/Memory.h"

#include "engine/PokerApp.h"
#include "engine/Startup.h"

#include "platform/MessageBox.h"

#include <cstdlib>
#include <cstring>

namespace {

// The size header is padded to the strictest alignment so that the caller's block is aligned
// for any type; only the first word of it holds the size.
constexpr size_t headerSize = alignof(std::max_align_t);

// The header and the counters hold 32-bit sizes: a larger request cannot be accounted for and
// fails like any other allocation the heap cannot serve.
constexpr size_t largestBlock = INT32_MAX / 2;

void* systemAllocate(size_t size) {
    if (size > largestBlock)
        return nullptr;
    return std::malloc(headerSize + size);
}

} // namespace

void* memAlloc(size_t size) {
    if (theApp)
        theApp->purgeCache(-1);
    auto* raw = static_cast<unsigned char*>(systemAllocate(size));
    if (!raw && theApp) {
        theApp->purgeCache(0);
        raw = static_cast<unsigned char*>(systemAllocate(size));
    }
    if (!raw) {
        platform::messageBox("Out Of Memory!", "Casino Error", platform::MessageBoxButtons::Ok,
                             platform::MessageBoxIcon::None);
        return nullptr;
    }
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
