#pragma once

#include "table/RecordFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

// A saved table's transfer through memory: the bytes are gathered whole before the one safe file
// replacement writes them, and read from a file already taken in whole.
class RecordBuffer : public RecordFile {
public:
    RecordBuffer() = default;
    RecordBuffer(const uint8_t* bytes, size_t size) : bytes_(reinterpret_cast<const char*>(bytes), size) {}
    ~RecordBuffer() override = default;

    int32_t writeBytes(const void* data, int32_t size) override;
    int32_t readBytes(void* data, int32_t size) override;

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
    size_t readPosition = 0;
};
