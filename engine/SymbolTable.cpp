/*
 * Reverses the byte order of resources in place, guided by layouts held as lists of codes. read()
 * or add() fills the table, whose own numbers must be in this system's order before a walk uses
 * them. A conversion finds the symbol named by the resource's tag, then walk() follows its codes
 * while a cursor moves through the bytes, recursing into nested symbols. All levels of a walk
 * share budget and countsFromForeign, so a table runs one conversion at a time.
 */
#include "engine/SymbolTable.h"

#include "engine/Memory.h"
#include "engine/Trace.h"

#include <cstring>

// 0x1234 becomes 0x3412.
void swap16(uint16_t& value) {
    value = uint16_t((value >> 8) | (value << 8));
}

// The outer bytes trade places and so do the inner ones: 0x11223344 becomes 0x44332211.
void swap32(uint32_t& value) {
    value = (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
}

namespace {

// Works byte by byte, so the field may lie at an odd address, as fields after a single byte do.
void reverse16At(uint8_t* at) {
    uint8_t t = at[0];
    at[0] = at[1];
    at[1] = t;
}

void reverse32At(uint8_t* at) {
    uint8_t t = at[0];
    at[0] = at[3];
    at[3] = t;
    t = at[1];
    at[1] = at[2];
    at[2] = t;
}

// Nested layouts deeper than this are not real layouts but loops.
constexpr int maxDepth = 16;

} // namespace

// When the allocation fails, symbols stays null and count 0: read() and add() then answer -1, and
// lookups find nothing.
SymbolTable::SymbolTable(int16_t swap) : swap(swap) {
    symbols = static_cast<Symbol*>(memAlloc(MAX_SYMBOLS * sizeof(Symbol)));
    if (symbols)
        for (int i = 0; i < MAX_SYMBOLS; ++i)
            symbols[i] = Symbol{};
}

SymbolTable::~SymbolTable() {
    if (!symbols)
        return;
    for (int i = 0; i < count; ++i) {
        memFree(symbols[i].name);
        memFree(symbols[i].data);
    }
    memFree(symbols);
}

// Being noexcept, a null answer makes the new expression skip the constructor and yield null, so
// callers must test the pointer.
void* SymbolTable::operator new(size_t size) noexcept {
    return memAlloc(size);
}

void SymbolTable::operator delete(void* block) {
    memFree(block);
}

// The stored form is an i16 symbol count, then for each symbol an i16 name length, the name with
// its terminator, an i16 kind, an i16 data size and the data.
int SymbolTable::read(std::FILE* file) {
    auto readFailed = [] {
        trace("Error reading symbol table data.\n");
        return -1;
    };
    auto read16 = [&](int16_t& value) {
        uint16_t raw;
        if (std::fread(&raw, 2, 1, file) != 1)
            return false;
        if (swap)
            swap16(raw);
        value = int16_t(raw);
        return true;
    };
    if (!symbols) {
        trace("Not enough memory\n");
        return -1;
    }
    int16_t stored;
    if (!read16(stored))
        return readFailed();
    // A zero or negative count is an empty table, not an error.
    if (stored <= 0)
        return 0;
    if (stored > MAX_SYMBOLS) {
        trace("Symbol table of %d symbols is too large.\n", stored);
        return -1;
    }
    for (int i = 0; i < stored; ++i) {
        int16_t nameLength, kind, size;
        if (!read16(nameLength) || nameLength < 0)
            return readFailed();
        char* name = static_cast<char*>(memAlloc(size_t(nameLength) + 1));
        if (!name) {
            trace("Not enough memory\n");
            return -1;
        }
        // The entry is counted as soon as its name exists, so the destructor frees the name even
        // when a later read fails.
        Symbol& symbol = symbols[count++];
        symbol.name = name;
        if (std::fread(name, size_t(nameLength) + 1, 1, file) != 1)
            return readFailed();
        // findSymbol() compares with strcmp, so the name must end here whatever byte the file
        // held.
        name[nameLength] = 0;
        if (!read16(kind) || !read16(size) || size < 0)
            return readFailed();
        symbol.kind = kind;
        symbol.data = static_cast<uint8_t*>(memAlloc(size_t(size)));
        if (!symbol.data) {
            trace("Not enough memory\n");
            return -1;
        }
        symbol.size = size;
        if (size > 0 && std::fread(symbol.data, size_t(size), 1, file) != 1)
            return readFailed();
        // Clearing the lowest bit lets 0x200 and 0x201 through with one test.
        if ((kind & ~1) == SYMBOL_CODE_LIST) {
            if (size < 2)
                return readFailed();
            // The code count must be reversed before it is checked, and the codes only after the
            // check has shown that they fit in the block.
            if (swap)
                reverse16At(symbol.data);
            int16_t codes;
            std::memcpy(&codes, symbol.data, 2);
            // Three codes need 2 + 2 * 3 = 8 bytes, so a block of 7 is refused; walk() relies on
            // this when it reads the codes.
            if (codes < 0 || 2 + 2 * int(codes) > size)
                return readFailed();
            if (swap)
                for (int c = 0; c < codes; ++c)
                    reverse16At(symbol.data + 2 + 2 * c);
        } else if (kind == SYMBOL_DATA_U32) {
            if (size < 4)
                return readFailed();
            if (swap)
                reverse32At(symbol.data);
        }
    }
    return 0;
}

// The table keeps its own copies of name and data. The entry is added only once both allocations
// succeed, so a failed call leaves the table as it was.
int SymbolTable::add(const char* name, int16_t kind, const uint8_t* data, int16_t size) {
    if (!symbols || count >= MAX_SYMBOLS || size < 0)
        return -1;
    const size_t nameLength = std::strlen(name);
    char* copy = static_cast<char*>(memAlloc(nameLength + 1));
    uint8_t* block = static_cast<uint8_t*>(memAlloc(size_t(size)));
    if (!copy || !block) {
        memFree(copy);
        memFree(block);
        return -1;
    }
    std::memcpy(copy, name, nameLength + 1);
    if (size > 0)
        std::memcpy(block, data, size_t(size));
    symbols[count++] = Symbol{copy, kind, block, size};
    return 0;
}

// The tag needs four readable bytes but no terminator. The search is linear, and the first of
// several symbols with the same name wins.
int SymbolTable::findSymbol(const char* tag) const {
    char name[5];
    std::memcpy(name, tag, 4);
    name[4] = 0;
    for (int i = 0; i < count; ++i)
        if (std::strcmp(symbols[i].name, name) == 0)
            return i;
    return -1;
}

bool SymbolTable::codeList(int symbol, const int16_t*& codes, int& codeCount) const {
    if (symbol < 0 || symbol >= count || (symbols[symbol].kind & ~1) != SYMBOL_CODE_LIST)
        return false;
    int16_t stored;
    std::memcpy(&stored, symbols[symbol].data, 2);
    // Points into the symbol's own block, so the codes live only as long as the table.
    codes = reinterpret_cast<const int16_t*>(symbols[symbol].data + 2);
    codeCount = stored;
    return true;
}

void SymbolTable::convert(uint8_t* data, int size, const char* tag) {
    convertWith(data, size, tag, true);
}

void SymbolTable::convertToForeign(uint8_t* data, int size, const char* tag) {
    convertWith(data, size, tag, false);
}

// An unknown tag, null data or an empty size leaves the bytes as they are.
void SymbolTable::convertWith(uint8_t* data, int size, const char* tag, bool fromForeign) {
    const int symbol = findSymbol(tag);
    if (symbol < 0 || !data || size <= 0)
        return;
    countsFromForeign = fromForeign;
    // Each step either moves through the bytes or is part of a bounded list: a layout that keeps
    // walking without moving is cut short rather than left to spin.
    budget = 64L * size + 65536;
    uint8_t* cursor = data;
    walkType(cursor, data + size, symbol, 0);
}

// Refills the budget only when it is used up, and keeps the count direction of the last conversion
// (from foreign order at first).
void SymbolTable::walkType(uint8_t*& cursor, const uint8_t* end, int symbol, int position) {
    if (budget <= 0)
        budget = 65536;
    walk(cursor, end, symbol, position, 0);
}

void SymbolTable::walk(uint8_t*& cursor, const uint8_t* end, int symbol, int position, int depth) {
    const int16_t* codes;
    int codeCount;
    // The depth limit ends layouts that name themselves, directly or through other symbols.
    if (depth > maxDepth || !codeList(symbol, codes, codeCount))
        return;
    for (int pos = position; pos < codeCount; ++pos) {
        // Each code costs one step at whatever depth it is met, because the budget is a member and
        // not a local.
        if (--budget < 0 || cursor >= end)
            return;
        const int16_t code = codes[pos];
        const long left = end - cursor;
        if (code == CODE_BYTE) {
            cursor += 1;
        } else if (code == CODE_16) {
            // A field cut off by the end stays unreversed, and this level stops.
            if (left < 2)
                return;
            reverse16At(cursor);
            cursor += 2;
        } else if (code == CODE_32) {
            if (left < 4)
                return;
            reverse32At(cursor);
            cursor += 4;
        } else if (code == CODE_COUNT_8 || code == CODE_COUNT_16 || code == CODE_COUNT_32) {
            const int width = code == CODE_COUNT_8 ? 1 : code == CODE_COUNT_16 ? 2 : 4;
            if (left < width)
                return;
            uint32_t elements = 0;
            // The count must be read in this system's order. On a little-endian machine a foreign
            // 00 03 would read as 768 instead of 3, so it is reversed first; on the way out it is
            // read first and reversed afterwards.
            if (width > 1 && countsFromForeign)
                width == 2 ? reverse16At(cursor) : reverse32At(cursor);
            if (width == 1) {
                elements = cursor[0];
            } else if (width == 2) {
                uint16_t v;
                std::memcpy(&v, cursor, 2);
                elements = v;
            } else {
                std::memcpy(&elements, cursor, 4);
            }
            if (width > 1 && !countsFromForeign)
                width == 2 ? reverse16At(cursor) : reverse32At(cursor);
            cursor += width;
            // The code after a count describes the element, so pos moves past it and the outer
            // loop does not take it for the next field.
            if (++pos >= codeCount)
                return;
            const int16_t element = codes[pos];
            for (uint32_t i = 0; i < elements && cursor < end && budget > 0; ++i) {
                uint8_t* before = cursor;
                // A code of 0 or above is a nested symbol, walked from its start; a negative one
                // is walked from its place in this list. CODE_COUNT_16 then CODE_16 with a count
                // of 3 covers 2 + 3 * 2 = 8 bytes.
                if (element >= 0)
                    walk(cursor, end, element, 0, depth + 1);
                else
                    walk(cursor, end, symbol, pos, depth + 1);
                // An element that takes no bytes would take none the next time either, and a
                // damaged 32-bit count could repeat it billions of times.
                if (cursor == before)
                    break;
            }
        } else if (code >= 0) {
            walk(cursor, end, code, 0, depth + 1);
        }
        // Other codes have no meaning and take no bytes.
    }
}
