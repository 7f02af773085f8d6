/*
 * Appends written bytes to one string and reads them back from a separate position.
 */
#include "casino/RecordBuffer.h"

#include <algorithm>
#include <cstring>

int32_t RecordBuffer::writeBytes(const void* data, int32_t size) {
    if (size <= 0)
        return 0;
    bytes_.append(static_cast<const char*>(data), static_cast<size_t>(size));
    return size;
}

int32_t RecordBuffer::readBytes(void* data, int32_t size) {
    if (size <= 0)
        return 0;
    // With ten bytes held and eight read, asking for four copies two.
    const size_t n = std::min(static_cast<size_t>(size), bytes_.size() - readPosition);
    std::memcpy(data, bytes_.data() + readPosition, n);
    readPosition += n;
    return static_cast<int32_t>(n);
}
