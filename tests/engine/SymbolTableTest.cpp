#include "engine/SymbolTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SymbolTableTest, SwapsReverseBytes) {
    uint16_t a = 0x1234;
    uint32_t b = 0x11223344;
    swap16(a);
    swap32(b);
    EXPECT_EQ(a, 0x3412);
    EXPECT_EQ(b, 0x44332211u);
}

TEST(SymbolTableTest, LayoutsThatNeverEndAreCutShort) {
    // A symbol that nests itself, and a huge count over a list that takes no bytes.
    SymbolTable table(0);
    const std::vector<int16_t> selfNested = {1, 0};
    const std::vector<int16_t> hugeCount = {2, CODE_COUNT_32, 2, -5};
    ASSERT_EQ(table.add("SELF", SYMBOL_CODE_LIST, reinterpret_cast<const uint8_t*>(selfNested.data()), 4), 0);
    ASSERT_EQ(table.add("HUGE", SYMBOL_CODE_LIST, reinterpret_cast<const uint8_t*>(hugeCount.data()), 8), 0);
    std::vector<uint8_t> bytes = {0xFF, 0xFF, 0xFF, 0x7F, 1, 2};
    table.convert(bytes.data(), int(bytes.size()), "SELF");
    table.convert(bytes.data(), int(bytes.size()), "HUGE");
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x7F, 0xFF, 0xFF, 0xFF, 1, 2})); // only the count was reversed
}

} // namespace
