#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

// A growing block of bytes written field by field, little-endian unless told otherwise.
class ByteWriter {
public:
    void put8(int value) { bytes.push_back(uint8_t(value)); }
    void put16(int value) {
        put8(value & 0xFF);
        put8((value >> 8) & 0xFF);
    }
    void put32(uint32_t value) {
        put16(int(value & 0xFFFF));
        put16(int(value >> 16));
    }
    void put16Big(int value) {
        put8((value >> 8) & 0xFF);
        put8(value & 0xFF);
    }
    void put32Big(uint32_t value) {
        put16Big(int(value >> 16));
        put16Big(int(value & 0xFFFF));
    }
    // Characters as they stand, without a terminator (tags, form types).
    void putText(const std::string& text) {
        for (char c : text)
            bytes.push_back(uint8_t(c));
    }
    void putBytes(const std::vector<uint8_t>& more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
    void patch32(size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = uint8_t(value >> (8 * i));
    }
    size_t size() const { return bytes.size(); }

    std::vector<uint8_t> bytes;
};

} // namespace assets
