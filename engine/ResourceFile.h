#pragma once

#include "engine/CountedObject.h"

#include <cstdint>
#include <cstdio>

class SymbolTable;

// The 24-byte header at the start of an archive.
struct ArchiveHeader {
    int16_t byteOrder = 0; // 1: written in this system's (little-endian) order
    uint8_t reserved[6] = {};
    uint32_t reserved8 = 0;
    uint32_t reserved12 = 0;
    uint32_t directorySize = 0;
    uint32_t directoryOffset = 0;
};

// One directory entry, as the directory block holds it once read.
struct ArchiveEntry {
    char tag[4];
    int16_t id;
    uint16_t reserved;
    uint32_t offset;
    uint32_t size;
};

constexpr int ARCHIVE_HEADER_SIZE = 24;
constexpr int ARCHIVE_ENTRY_SIZE = 16;
static_assert(sizeof(ArchiveEntry) == ARCHIVE_ENTRY_SIZE, "entries are copied straight from the directory");

// One open archive: its header, its directory of typed entries and, for an archive written in the
// other byte order, its symbol table.
class ResourceFile : public CountedObject {
public:
    ResourceFile() = default;
    ResourceFile(const ResourceFile&) = delete;
    ResourceFile& operator=(const ResourceFile&) = delete;
    ~ResourceFile() override;

    // Opens the archive and reads its directory; a file that does not open, or whose header and
    // directory do not fit it, leaves the archive closed (it then answers nothing).
    void open(const char* path, const char* mode);
    // Takes over a stream already open for reading (tests and fuzzing read archives from memory).
    void attach(std::FILE* stream);
    // 0, or -1 when the archive is damaged.
    int readDirectory();
    // A new block with the resource's bytes and their size; the outputs stay untouched (and the
    // answer is 0) when the archive is closed, lacks the resource or holds it damaged.
    int readResource(const char* tag, int id, uint8_t** data, int* size);

    bool isOpen() const { return file != nullptr; }
    // Open, with every entry of its directory inside the file (one cut short lists entries past
    // its end).
    bool isWhole() const;
    int entryCount() const;
    int namesFlag() const;
    ArchiveEntry entry(int index) const;

    std::FILE* file = nullptr;
    ArchiveHeader* header = nullptr;
    uint8_t* directory = nullptr;
    SymbolTable* symbolTable = nullptr;

private:
    void close();
    bool readSymbolTable();
    // The bytes an entry's data takes in the file, and whether they all lie inside it.
    uint64_t spanOf(const ArchiveEntry& e) const;
    bool liesInside(const ArchiveEntry& e) const;
    long fileSize = 0;
};
