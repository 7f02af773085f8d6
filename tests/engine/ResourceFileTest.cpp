/*
 * Builds archives in memory, opens them as ResourceFile objects and compares what comes out with
 * what went in. A lookup goes through the directory to an entry and then to a copy of its bytes;
 * in a big-endian archive the copy is also reversed, field by field, as the symbol table's layouts
 * describe. The damage tests overwrite chosen bytes of a good archive and expect either a closed
 * archive or a refused resource. Opening returns an object even for a damaged archive, so isOpen
 * has to be asked.
 */
#include "engine/ResourceFile.h"
#include "assets/ArchiveWriter.h"
#include "assets/ByteWriter.h"
#include "engine/Memory.h"
#include "engine/SymbolTable.h"
#include "support/ResourceFixtures.h"

#include <gtest/gtest.h>

#include <cstring>

using assets::ArchiveWriter;
using assets::ByteOrder;
using assets::SymbolLayout;
using fixtures::MemoryArchives;
using fixtures::TraceCapture;

namespace {

// Copies the resource and frees the buffer, which belongs to the caller after a successful read. A
// refused read and an empty resource both give an empty vector; a test that must tell them apart
// calls readResource itself.
std::vector<uint8_t> read(ResourceFile* archive, const char* tag, int id) {
    uint8_t* data = nullptr;
    int size = -1;
    if (!archive->readResource(tag, id, &data, &size))
        return {};
    std::vector<uint8_t> bytes(data, data + size);
    memFree(data);
    return bytes;
}

// Writes in the host's byte order, which suits the little-endian archives patched below; memcpy
// allows an unaligned offset.
void put32At(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    std::memcpy(bytes.data() + at, &value, 4);
}

uint32_t get32At(const std::vector<uint8_t>& bytes, size_t at) {
    uint32_t value;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

TEST(ResourceFileTest, FindsTheFirstEntryOfTagAndId) {
    ArchiveWriter writer;
    writer.add("WAVE", 5, {1, 2, 3});
    writer.add("CW", 5, {4});
    writer.add("WAVE", 5, {9});
    writer.add("WAVE", -3, {7, 7});
    MemoryArchives memory;
    ResourceFile* archive = memory.open(writer.bytes());
    ASSERT_TRUE(archive->isOpen());
    EXPECT_EQ(read(archive, "WAVE", 5), (std::vector<uint8_t>{1, 2, 3}));
    // Added as "CW" and found as "CW  ": short tags are padded with spaces to four characters.
    EXPECT_EQ(read(archive, "CW  ", 5), (std::vector<uint8_t>{4}));
    // The low 16 bits of 0x1FFFD are 0xFFFD, which is -3 as a signed value.
    EXPECT_EQ(read(archive, "WAVE", 0x1FFFD), (std::vector<uint8_t>{7, 7})); // ids compare as 16 bits
    uint8_t* untouched = reinterpret_cast<uint8_t*>(&writer);
    int size = 77;
    // A miss returns 0 and leaves the caller's size as it was.
    EXPECT_EQ(archive->readResource("WAVE", 6, &untouched, &size), 0);
    EXPECT_EQ(size, 77);
    delete archive;
}

TEST(ResourceFileTest, NamedResourcesSkipTheirNames) {
    // The stored size counts the name but not its NUL: "ab" and a size of 12 give 10 bytes.
    ArchiveWriter writer;
    writer.setNames(true);
    writer.add("SYNC", 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, "ab");
    writer.add("SYNC", 2, {}, "");
    MemoryArchives memory;
    ResourceFile* archive = memory.open(writer.bytes());
    ASSERT_EQ(archive->entry(0).size, 12u);
    EXPECT_EQ(read(archive, "SYNC", 1), (std::vector<uint8_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    uint8_t* data = nullptr;
    int size = -1;
    // An empty resource still counts as found: the result is 1 with a size of 0, unlike a miss.
    EXPECT_EQ(archive->readResource("SYNC", 2, &data, &size), 1);
    EXPECT_EQ(size, 0);
    memFree(data);
    delete archive;
}

TEST(ResourceFileTest, BigEndianArchiveIsReversedThroughItsLayouts) {
    // A record: i16, i32, a byte, an i16 count of nested pairs {i16, byte}, then a 8-bit count of i32s.
    std::vector<int16_t> pair = {CODE_16, CODE_BYTE};
    // The 0 after CODE_COUNT_16 is the index of the nested layout in the symbol table, so PAIR has
    // to be added first. CODE_COUNT_8 is followed directly by the code of its elements.
    std::vector<int16_t> record = {CODE_16, CODE_32, CODE_BYTE, CODE_COUNT_16, 0, CODE_COUNT_8, CODE_32};
    assets::ByteWriter data;
    data.put16(-2);
    data.put32(0x01020304);
    data.put8(9);
    // The count of pairs comes first, then 3 bytes for each pair; further down, the 3 is the 8-bit
    // count for the three 32-bit values. Each count must agree with what follows it, or the fields
    // after it would be reversed at the wrong places.
    data.put16(2);
    data.put16(0x1122);
    data.put8(1);
    data.put16(0x3344);
    data.put8(2);
    data.put8(3);
    for (uint32_t v : {0xA0B0C0D0u, 5u, 0xFFFFFFFEu})
        data.put32(v);

    ArchiveWriter writer;
    writer.add("CW", 7, data.bytes);
    writer.add("WAVE", 7, {1, 2, 3, 4}); // no layout: stored as it stands
    writer.addLayout(SymbolLayout::codeList("PAIR", pair));
    writer.addLayout(SymbolLayout::codeList("CW  ", record));
    writer.addLayout(SymbolLayout{"MARK", SYMBOL_DATA_U32, {1, 0, 0, 0}});
    const std::vector<uint8_t> big = writer.bytes(ByteOrder::Big);
    // The archive starts with a 16-bit 1, here with its high byte first.
    EXPECT_EQ(big[0], 0);
    EXPECT_EQ(big[1], 1);

    MemoryArchives memory;
    ResourceFile* archive = memory.open(big);
    ASSERT_TRUE(archive->isOpen());
    ASSERT_NE(archive->symbolTable, nullptr);
    EXPECT_EQ(archive->symbolTable->count, 3);
    EXPECT_STREQ(archive->symbolTable->symbols[1].name, "CW  ");
    EXPECT_EQ(std::memcmp(archive->symbolTable->symbols[2].data, "\1\0\0\0", 4), 0);
    EXPECT_EQ(archive->entry(0).id, 7);
    // Reversing by layout gives back the very bytes that were put in, the same as the
    // little-endian archive gives further down without a symbol table.
    EXPECT_EQ(read(archive, "CW  ", 7), data.bytes);
    EXPECT_EQ(read(archive, "WAVE", 7), (std::vector<uint8_t>{1, 2, 3, 4}));
    delete archive;

    ResourceFile* little = memory.open(writer.bytes());
    EXPECT_EQ(little->symbolTable, nullptr);
    EXPECT_EQ(read(little, "CW  ", 7), data.bytes);
    delete little;
}

// Damaged archives: each is refused or answers nothing, with a trace line, and never crashes.
struct Damage {
    const char* what;
    void (*apply)(std::vector<uint8_t>& bytes);
    bool opens;           // the archive still opens (only the resource is refused)
    const char* expected; // part of the trace line
};

TEST(ResourceFileTest, DamagedArchivesAreRefusedSafely) {
    ArchiveWriter writer;
    writer.add("BTMP", 1, std::vector<uint8_t>(40, 5));
    writer.add("BTMP", 2, std::vector<uint8_t>(8, 6));
    const std::vector<uint8_t> good = writer.bytes();
    const size_t directory = get32At(good, 20);

    // The patches rely on the layout: the header holds the directory's size at 16 and its offset
    // at 20. The directory starts with a 16-bit entry count and a 16-bit names flag; from +4 on
    // come entries of 16 bytes, with the data offset at +8 and the size at +12.
    const Damage cases[] = {
        {"short header", [](std::vector<uint8_t>& b) { b.resize(10); }, false, "header"},
        {"directory past the end", [](std::vector<uint8_t>& b) { put32At(b, 16, uint32_t(b.size())); }, false,
         "outside"},
        {"directory offset huge", [](std::vector<uint8_t>& b) { put32At(b, 20, 0xFFFFFFF0u); }, false,
         "outside"},
        {"more entries than the directory holds",
         [](std::vector<uint8_t>& b) {
             const size_t at = get32At(b, 20);
             // Raises the low byte of the count from 2 to 200, while the directory has room for
             // two entries.
             b[at] = 200;
         },
         false, "fewer entries"},
        {"entry past the end",
         [](std::vector<uint8_t>& b) { put32At(b, get32At(b, 20) + 4 + 12, 0x7FFFFFF0u); }, true, "outside"},
        {"entry offset past the end",
         [](std::vector<uint8_t>& b) { put32At(b, get32At(b, 20) + 4 + 8, 0xFFFFFFF0u); }, true, "outside"},
        {"name without its NUL",
         [](std::vector<uint8_t>& b) {
             b[get32At(b, 20) + 2] = 1; // names flag on: the 40 bytes of 5 hold no NUL
         },
         true, "name"},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.what);
        // A fresh copy for each case, so that damage does not add up.
        std::vector<uint8_t> bytes = good;
        damage.apply(bytes);
        TraceCapture traces;
        MemoryArchives memory;
        ResourceFile* archive = memory.open(bytes);
        EXPECT_EQ(archive->isOpen(), damage.opens);
        uint8_t* data = nullptr;
        int size = 0;
        // Holds for both outcomes: a closed archive answers 0 just as an open one does for a bad
        // entry, and data stays null, so there is nothing to free.
        EXPECT_EQ(archive->readResource("BTMP", 1, &data, &size), 0);
        EXPECT_EQ(data, nullptr);
        EXPECT_TRUE(traces.contains(damage.expected)) << (traces.lines.empty() ? "" : traces.lines[0]);
        delete archive;
    }
    (void)directory;
}

TEST(ResourceFileTest, DamagedSymbolTablesCloseTheArchive) {
    ArchiveWriter writer;
    writer.add("CW", 1, {1, 2});
    writer.addLayout(SymbolLayout::codeList("CW  ", {CODE_16}));
    const std::vector<uint8_t> good = writer.bytes(ByteOrder::Big);
    // The symbol table is the last resource, right before the directory.
    const size_t table = 24 + 2;
    struct Case {
        const char* what;
        void (*apply)(std::vector<uint8_t>& b, size_t table);
        const char* expected;
    };
    // Numbers are stored high byte first, so patching one byte is enough to make a length negative
    // or a count huge; 0x03E9 is 1001 symbols.
    const Case cases[] = {
        {"too many symbols", [](std::vector<uint8_t>& b, size_t t) { b[t] = 0x03, b[t + 1] = 0xE9; },
         "too large"},
        {"negative name length", [](std::vector<uint8_t>& b, size_t t) { b[t + 2] = 0x80; }, "Error reading"},
        {"code count beyond its data",
         [](std::vector<uint8_t>& b, size_t t) { b[t + 2 + 2 + 5 + 2 + 2] = 0x40; }, "Error reading"},
        {"negative data size", [](std::vector<uint8_t>& b, size_t t) { b[t + 2 + 2 + 5 + 2] = 0xFF; },
         "Error reading"},
        {"no symbol table",
         [](std::vector<uint8_t>& b, size_t) {
             // Put together byte by byte because this archive is big-endian, while get32At reads
             // in host order.
             const size_t directory = size_t(b[20]) << 24 | size_t(b[21]) << 16 | size_t(b[22]) << 8 | b[23];
             b[directory + 4 + 16] = 'X'; // the second entry's tag
         },
         "Symbol Table resource not found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = good;
        c.apply(bytes, table);
        TraceCapture traces;
        MemoryArchives memory;
        ResourceFile* archive = memory.open(bytes);
        // Here a single bad symbol closes the whole archive, whereas a bad directory entry costs
        // only its own resource.
        EXPECT_FALSE(archive->isOpen());
        EXPECT_TRUE(traces.contains(c.expected));
        delete archive;
    }
}

} // namespace
