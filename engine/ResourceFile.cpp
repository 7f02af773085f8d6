/*
 * Reads resources out of archive files on demand. attach() takes a stream and readDirectory()
 * loads the header and directory into memory, while resource bytes stay in the file until
 * readResource() copies them out. An archive in the other byte order has its header and directory
 * swapped once at load, and its symbol table then converts each resource as it is read. A failed
 * load closes the stream, and the null file is what makes the archive answer nothing.
 */
#include "engine/ResourceFile.h"

#include "engine/Memory.h"
#include "engine/SymbolTable.h"
#include "engine/Trace.h"
#include "platform/Paths.h"

#include <climits>
#include <cstring>

namespace {

// Reads the block as a single item, so a short read fails as a whole. Size 0 has its own test
// because fread then returns 0, which would look like an error.
bool readAt(std::FILE* file, long offset, void* into, size_t size) {
    return std::fseek(file, offset, SEEK_SET) == 0 && (size == 0 || std::fread(into, size, 1, file) == 1);
}

uint16_t get16(const uint8_t* at) {
    uint16_t v;
    std::memcpy(&v, at, 2);
    return v;
}

void swap16At(uint8_t* at) {
    uint16_t v = get16(at);
    swap16(v);
    std::memcpy(at, &v, 2);
}

void swap32At(uint8_t* at) {
    uint32_t v;
    std::memcpy(&v, at, 4);
    swap32(v);
    std::memcpy(at, &v, 4);
}

} // namespace

ResourceFile::~ResourceFile() {
    close();
    delete symbolTable;
    memFree(header);
    memFree(directory);
}

void ResourceFile::close() {
    if (file)
        std::fclose(file);
    file = nullptr;
}

void ResourceFile::open(const char* path, const char* mode) {
    std::FILE* stream = platform::openFile(path, mode);
    if (!stream) {
        trace("Cannot open the archive %s.\n", path);
        return;
    }
    attach(stream);
    if (!file)
        trace("The archive %s is damaged and is not used.\n", path);
}

// Owns the stream from here on and closes any earlier one. After a failure the directory can stay
// allocated, so entryCount() may be above 0 on a closed archive: test file first.
void ResourceFile::attach(std::FILE* stream) {
    close();
    file = stream;
    if (readDirectory() != 0)
        close();
}

int ResourceFile::entryCount() const {
    return directory ? get16(directory) : 0;
}

int ResourceFile::namesFlag() const {
    return directory ? get16(directory + 2) : 0;
}

// Does not check the index: the caller keeps it from 0 to entryCount() - 1, a range
// readDirectory() has matched against the block's size when it succeeds.
ArchiveEntry ResourceFile::entry(int index) const {
    ArchiveEntry e;
    std::memcpy(&e, directory + 4 + ARCHIVE_ENTRY_SIZE * index, sizeof e);
    return e;
}

bool ResourceFile::isWhole() const {
    if (!file)
        return false;
    for (int i = 0; i < entryCount(); ++i)
        if (!liesInside(entry(i)))
            return false;
    return true;
}

uint64_t ResourceFile::spanOf(const ArchiveEntry& e) const {
    // With names, the stored size counts the name but not its NUL: one byte more is read.
    return uint64_t(e.size) + (namesFlag() ? 1 : 0);
}

// Adds in 64 bits because a 32-bit sum could wrap: offset 0xFFFFFFF0 with size 0x20 would come out
// as 0x10 and pass.
bool ResourceFile::liesInside(const ArchiveEntry& e) const {
    return uint64_t(e.offset) + spanOf(e) <= uint64_t(fileSize);
}

int ResourceFile::readDirectory() {
    if (!file)
        return -1;
    if (std::fseek(file, 0, SEEK_END) != 0 || (fileSize = std::ftell(file)) < 0)
        return -1;
    uint8_t raw[ARCHIVE_HEADER_SIZE];
    if (!readAt(file, 0, raw, sizeof raw)) {
        trace("Archive header could not be read.\n");
        return -1;
    }
    memFree(header);
    header = static_cast<ArchiveHeader*>(memAlloc(sizeof(ArchiveHeader)));
    if (!header)
        return -1;
    // A first word of 1 means native order. The other order stores 1 as the bytes 00 01, read here
    // as 256, but any value except 1 is swapped as well.
    const bool foreign = get16(raw) != 1;
    if (foreign) {
        swap16At(raw);
        for (int at = 8; at < ARCHIVE_HEADER_SIZE; at += 4)
            swap32At(raw + at);
    }
    *header = ArchiveHeader{};
    std::memcpy(&header->byteOrder, raw, 2);
    std::memcpy(header->reserved, raw + 2, 6);
    std::memcpy(&header->reserved8, raw + 8, 4);
    std::memcpy(&header->reserved12, raw + 12, 4);
    std::memcpy(&header->directorySize, raw + 16, 4);
    std::memcpy(&header->directoryOffset, raw + 20, 4);

    const uint64_t size = header->directorySize;
    const uint64_t offset = header->directoryOffset;
    // The directory needs at least 4 bytes for its entry count and names flag. Passing this test
    // also means offset fits a long, since fileSize is one.
    if (size < 4 || offset + size > uint64_t(fileSize)) {
        trace("Archive directory lies outside the file.\n");
        return -1;
    }
    memFree(directory);
    directory = static_cast<uint8_t*>(memAlloc(size_t(size)));
    if (!directory)
        return -1;
    if (!readAt(file, long(offset), directory, size_t(size))) {
        trace("Archive directory could not be read.\n");
        return -1;
    }
    // entryCount() reads the first of these words, so the swap must come before the check below,
    // where 3 entries need 4 + 16 * 3 = 52 bytes.
    if (foreign) {
        swap16At(directory);
        swap16At(directory + 2);
    }
    if (4 + uint64_t(ARCHIVE_ENTRY_SIZE) * entryCount() > size) {
        trace("Archive directory holds fewer entries than it counts.\n");
        return -1;
    }
    if (!foreign)
        return 0;
    // The tag is text and keeps its byte order; id, offset and size are swapped in place, so
    // entry() works alike for both orders.
    for (int i = 0; i < entryCount(); ++i) {
        uint8_t* at = directory + 4 + ARCHIVE_ENTRY_SIZE * i;
        swap16At(at + 4);
        swap32At(at + 8);
        swap32At(at + 12);
    }
    // Without its layouts the resources of a foreign archive would be misread: it answers nothing.
    return readSymbolTable() ? 0 : -1;
}

bool ResourceFile::readSymbolTable() {
    symbolTable = new SymbolTable(1);
    if (!symbolTable)
        return false;
    for (int i = 0; i < entryCount(); ++i) {
        const ArchiveEntry e = entry(i);
        if (std::memcmp(e.tag, "SYMB", 4) != 0 || e.id != 1)
            continue;
        if (std::fseek(file, long(e.offset), SEEK_SET) != 0)
            break;
        if (namesFlag()) {
            int c;
            while ((c = std::fgetc(file)) != 0)
                if (c == EOF) {
                    trace("Error reading symbol table data.\n");
                    return false;
                }
        }
        return symbolTable->read(file) == 0;
    }
    trace("Symbol Table resource not found.\n");
    return false;
}

// The first entry with this tag and id decides: if it is damaged, later ones are not tried. Ids
// are compared in 16 bits, so 65537 finds id 1.
int ResourceFile::readResource(const char* tag, int id, uint8_t** data, int* size) {
    if (!file)
        return 0;
    for (int i = 0; i < entryCount(); ++i) {
        const ArchiveEntry e = entry(i);
        if (std::memcmp(e.tag, tag, 4) != 0 || e.id != int16_t(id))
            continue;
        const uint64_t span = spanOf(e);
        // The size limit keeps span, at most one more than the size, within an int.
        if (!liesInside(e) || e.size > uint32_t(INT_MAX) - 1) {
            trace("Resource %.4s %d lies outside its archive.\n", tag, int16_t(id));
            return 0;
        }
        auto* block = static_cast<uint8_t*>(memAlloc(size_t(span)));
        if (!block)
            return 0;
        if (!readAt(file, long(e.offset), block, size_t(span))) {
            trace("Resource %.4s %d could not be read.\n", tag, int16_t(id));
            memFree(block);
            return 0;
        }
        int length = int(span);
        if (namesFlag()) {
            const auto* nul = static_cast<const uint8_t*>(std::memchr(block, 0, size_t(span)));
            if (!nul) {
                trace("Resource %.4s %d has a name without its end.\n", tag, int16_t(id));
                memFree(block);
                return 0;
            }
            // With a name of 2 bytes and 8 bytes of data, the stored size is 10 and span is 11;
            // skip is 3, which leaves a length of 8.
            const int skip = int(nul - block) + 1;
            length = int(span) - skip;
            auto* rest = static_cast<uint8_t*>(memAlloc(size_t(length)));
            if (!rest) {
                memFree(block);
                return 0;
            }
            std::memcpy(rest, block + skip, size_t(length));
            memFree(block);
            block = rest;
        }
        if (symbolTable)
            symbolTable->convert(block, length, tag);
        *data = block;
        *size = length;
        return 1;
    }
    return 0;
}
