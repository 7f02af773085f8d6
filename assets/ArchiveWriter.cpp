/*
 * Collects resources in memory and lays them out as one archive image: room for the header, the
 * resources one after another, then the directory. The header is filled in last, once the
 * directory's place and size are known. For the big-endian form the resources are first converted
 * with the added layouts, which then travel along in an extra SYMB resource. The disk is touched
 * only when the finished bytes replace the target file.
 */
#include "assets/ArchiveWriter.h"

#include "assets/ByteWriter.h"
#include "engine/SymbolTable.h"
#include "platform/Paths.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace assets {

namespace {

constexpr int headerSize = 24;

void put16In(ByteWriter& out, int value, ByteOrder order) {
    order == ByteOrder::Big ? out.put16Big(value) : out.put16(value);
}

void put32In(ByteWriter& out, uint32_t value, ByteOrder order) {
    order == ByteOrder::Big ? out.put32Big(value) : out.put32(value);
}

} // namespace

SymbolLayout SymbolLayout::codeList(const std::string& name, const std::vector<int16_t>& codes) {
    ByteWriter data;
    // The count goes first, so three codes make 8 bytes; symbolTableBytes relies on this shape
    // when it swaps the pairs.
    data.put16(int(codes.size()));
    for (int16_t code : codes)
        data.put16(code);
    return SymbolLayout{name, SYMBOL_CODE_LIST, data.bytes};
}

void ArchiveWriter::add(const std::string& tag, int id, std::vector<uint8_t> data, std::string name) {
    std::string padded = tag;
    // Pads a short tag and cuts a long one: the directory stores the tag without a length, so it
    // must be exactly four bytes.
    padded.resize(4, ' ');
    entries.push_back(Entry{padded, id, std::move(data), std::move(name)});
}

void ArchiveWriter::addLayout(SymbolLayout layout) {
    layouts.push_back(std::move(layout));
}

std::vector<uint8_t> ArchiveWriter::symbolTableBytes() const {
    // Written big-endian: only archives of the other order carry a symbol table.
    ByteWriter out;
    out.put16Big(int(layouts.size()));
    for (const SymbolLayout& layout : layouts) {
        out.put16Big(int(layout.name.size()));
        out.putText(layout.name);
        out.put8(0);
        out.put16Big(layout.kind);
        out.put16Big(int(layout.data.size()));
        std::vector<uint8_t> data = layout.data;
        // The count has to be read before the loop swaps it. Pair 0 is the count itself, so three
        // codes mean four swaps; the size test stops a count that is larger than the data.
        if ((layout.kind & ~1) == SYMBOL_CODE_LIST && data.size() >= 2) {
            int16_t codes;
            std::memcpy(&codes, data.data(), 2);
            for (int i = 0; i <= codes && size_t(2 * i + 2) <= data.size(); ++i)
                std::swap(data[2 * i], data[2 * i + 1]);
        } else if (layout.kind == SYMBOL_DATA_U32 && data.size() >= 4) {
            std::swap(data[0], data[3]);
            std::swap(data[1], data[2]);
        }
        out.putBytes(data);
    }
    return out.bytes;
}

std::vector<uint8_t> ArchiveWriter::bytes(ByteOrder order) const {
    // Conversion works in place, so it gets a copy and the writer can still produce the other
    // order afterwards.
    std::vector<Entry> all = entries;
    if (order == ByteOrder::Big) {
        SymbolTable table(0);
        for (const SymbolLayout& layout : layouts)
            table.add(layout.name.c_str(), layout.kind, layout.data.data(), int16_t(layout.data.size()));
        for (Entry& entry : all)
            table.convertToForeign(entry.data.data(), int(entry.data.size()), entry.tag.c_str());
        // Added after the loop, because the table is already big-endian and must not be converted.
        all.push_back(Entry{"SYMB", 1, symbolTableBytes(), names ? "symbols" : ""});
    }

    ByteWriter out;
    out.bytes.resize(headerSize, 0);
    std::vector<uint32_t> offsets, sizes;
    for (const Entry& entry : all) {
        offsets.push_back(uint32_t(out.size()));
        if (names) {
            // The stored size counts the name but not its NUL.
            out.putText(entry.name);
            out.put8(0);
            sizes.push_back(uint32_t(entry.name.size() + entry.data.size()));
        } else {
            sizes.push_back(uint32_t(entry.data.size()));
        }
        out.putBytes(entry.data);
    }
    const uint32_t directoryOffset = uint32_t(out.size());
    put16In(out, int(all.size()), order);
    put16In(out, names ? 1 : 0, order);
    // A directory record takes 16 bytes, so three entries give a directory of 4 + 3 * 16 = 52
    // bytes.
    for (size_t i = 0; i < all.size(); ++i) {
        out.putText(all[i].tag);
        put16In(out, all[i].id, order);
        out.put16(0);
        put32In(out, offsets[i], order);
        put32In(out, sizes[i], order);
    }
    const uint32_t directorySize = uint32_t(out.size()) - directoryOffset;

    ByteWriter header;
    put16In(header, 1, order);
    // Zeros up to byte 16 put the directory's size at 16 and its offset at 20, which ends the
    // header at 24.
    header.bytes.resize(16, 0);
    put32In(header, directorySize, order);
    put32In(header, directoryOffset, order);
    std::memcpy(out.bytes.data(), header.bytes.data(), headerSize);
    return out.bytes;
}

bool ArchiveWriter::write(const std::string& path, ByteOrder order) const {
    return writeFileAtomically(path, bytes(order));
}

bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (platform::replaceFile(path, std::string(bytes.begin(), bytes.end())))
        return true;
    std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), std::strerror(errno));
    return false;
}

} // namespace assets
