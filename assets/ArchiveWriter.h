#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

enum class ByteOrder {
    Little, // the game's own order: what the generator writes
    Big,    // the other order, with a symbol table: only to test the reader
};

// The layout of one resource kind for an archive of the other byte order; data in this machine's order.
struct SymbolLayout {
    std::string name;
    int16_t kind = 0;
    std::vector<uint8_t> data;

    // A code list (kind 0x200): the codes that describe the fields of a resource kind or nested type.
    static SymbolLayout codeList(const std::string& name, const std::vector<int16_t>& codes);
};

// Writes ".prf" resource archives: a 24-byte header, the resources, then the directory.
class ArchiveWriter {
public:
    // tag: four characters, padded with blanks ("PAL ").
    void add(const std::string& tag, int id, std::vector<uint8_t> data, std::string name = {});
    // Layouts for a big-endian archive; a kind without one is stored as it stands.
    void addLayout(SymbolLayout layout);
    // Begin each resource with its name (for tests of the names flag); off by default.
    void setNames(bool on) { names = on; }

    std::vector<uint8_t> bytes(ByteOrder order = ByteOrder::Little) const;
    // Writes to a temporary name and renames it into place; false (and a message on stderr) on failure.
    bool write(const std::string& path, ByteOrder order = ByteOrder::Little) const;
    size_t count() const { return entries.size(); }

private:
    struct Entry {
        std::string tag;
        int id;
        std::vector<uint8_t> data;
        std::string name;
    };
    std::vector<uint8_t> symbolTableBytes() const;
    std::vector<Entry> entries;
    std::vector<SymbolLayout> layouts;
    bool names = false;
};

// Writes bytes to a temporary name beside path and renames it into place.
bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace assets
