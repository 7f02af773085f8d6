#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Byte reversal of one value.
void swap16(uint16_t& value);
void swap32(uint32_t& value);

// Symbol kinds.
constexpr int16_t SYMBOL_CODE_LIST = 0x200; // 0x200 and 0x201: an i16 code count, then the codes
constexpr int16_t SYMBOL_DATA_U32 = 0x100;  // a data block whose first field is a u32

// Codes of a code list; 0 and above name a nested symbol.
constexpr int16_t CODE_BYTE = -16;
constexpr int16_t CODE_16 = -15;
constexpr int16_t CODE_32 = -14;
constexpr int16_t CODE_COUNT_8 = -13;
constexpr int16_t CODE_COUNT_16 = -12;
constexpr int16_t CODE_COUNT_32 = -11;

struct Symbol {
    char* name = nullptr;
    int16_t kind = 0;
    uint8_t* data = nullptr;
    int16_t size = 0;
};

// The layout of each resource kind of an archive written in the other byte order: resources are
// byte-reversed field by field through the code list of the symbol named after their tag.
class SymbolTable {
public:
    static constexpr int MAX_SYMBOLS = 1000;

    explicit SymbolTable(int16_t swap);
    SymbolTable(const SymbolTable&) = delete;
    SymbolTable& operator=(const SymbolTable&) = delete;
    ~SymbolTable();

    static void* operator new(size_t size) noexcept;
    static void operator delete(void* block);

    // Reads the table at the file's position: 0, or -1 after a trace line when it is damaged.
    int read(std::FILE* file);
    // Adds a symbol whose data is already in this system's order (writers build tables so);
    // answers 0, or -1 when the table is full or memory ran out.
    int add(const char* name, int16_t kind, const uint8_t* data, int16_t size);

    // Reverses the fields of a resource read from the archive, through the symbol named after its tag.
    void convert(uint8_t* data, int size, const char* tag);
    // The same for a resource in this system's order on its way into an archive of the other order
    // (element counts are read before they are reversed).
    void convertToForeign(uint8_t* data, int size, const char* tag);

    // Walks the code list of a symbol from a position, reversing each field at the cursor in place.
    // The walk never passes end and gives up on layouts that would never finish.
    void walkType(uint8_t*& cursor, const uint8_t* end, int symbol, int position);

    Symbol* symbols;
    int16_t count = 0;
    int16_t swap;

private:
    int findSymbol(const char* tag) const;
    bool codeList(int symbol, const int16_t*& codes, int& codeCount) const;
    void walk(uint8_t*& cursor, const uint8_t* end, int symbol, int position, int depth);
    void convertWith(uint8_t* data, int size, const char* tag, bool fromForeign);

    bool countsFromForeign = true;
    long budget = 0;
};
