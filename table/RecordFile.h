#pragma once

#include <cstdint>

// An open file that a saved record is transferred through, one field at a time. Each call answers
// the number of bytes it moved; fewer than asked is a failed transfer.
class RecordFile {
public:
    virtual ~RecordFile() = default;
    virtual int32_t writeBytes(const void* data, int32_t size) = 0;
    virtual int32_t readBytes(void* data, int32_t size) = 0;
};
