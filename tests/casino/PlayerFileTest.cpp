/*
 * Checks the 58-byte player record in both directions against bytes placed by hand, so that a
 * mistake shared by encode and decode cannot hide. bigJim gives the good record; the tests compare
 * the writer's output with it, then damage it, push its fields out of range or swap its name, and
 * look at what decode makes of the result. A wrong size or tag is refused, whereas odd values in a
 * well-formed record are accepted and corrected. The last test covers the file names built from a
 * player's name.
 */
#include "casino/PlayerFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A file laid out by hand, field by field at its offset, independently of the writer.
struct RawFile {
    // Zero-filled, so a field no setter touches reads as 0 and a short name is already terminated.
    // The setters do not check their offsets: a field has to end at or before byte 58.
    std::vector<uint8_t> bytes = std::vector<uint8_t>(58, 0);
    RawFile& text(int at, const char* s, size_t n) {
        std::memcpy(bytes.data() + at, s, n);
        return *this;
    }
    // Stores the low byte first whatever the host's byte order. For example, -500 is 0xFFFFFE0C
    // and lands as 0C FE FF FF.
    RawFile& i32(int at, int32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes[size_t(at + i)] = uint8_t(uint32_t(v) >> (8 * i));
        return *this;
    }
    RawFile& i16(int at, int16_t v) {
        bytes[size_t(at)] = uint8_t(uint16_t(v));
        bytes[size_t(at + 1)] = uint8_t(uint16_t(v) >> 8);
        return *this;
    }
    bool decode(PlayerFile& file, int16_t kind = FILE_PLAYER) const {
        return file.decode(bytes.data(), bytes.size(), kind);
    }
};

// The fields follow each other without gaps, from the tag at 0 to the last int at 54, which ends
// at byte 58. Loan count 2 agrees with the two bits set in 0b101, so decode has nothing to correct
// here.
RawFile bigJim() {
    RawFile raw;
    raw.text(0, "QVKA", 4).text(4, "Big Jim", 7);
    raw.i32(14, 1).i32(18, 123456).i32(22, -500).i32(26, -7000).i32(30, 250).i32(34, 99);
    raw.i32(38, 0).i32(42, 5000).i16(46, 2).i16(48, 0b101).i32(50, 3).i32(54, 4);
    return raw;
}

TEST(PlayerFileTest, TheWriterLaysOutEveryFieldAtItsOffset) {
    PlayerFile file;
    std::strcpy(file.name, "Big Jim");
    file.sex = 1;
    file.cash = 123456;
    file.bank = -500;
    file.winnings[0] = -7000;
    file.winnings[1] = 250;
    file.winnings[2] = 99;
    file.tournamentWinnings = 5000;
    file.loanCount = 2;
    file.loanMask = 0b101;
    file.tournamentsWon = 3;
    file.tournamentsLost = 4;
    const std::string bytes = file.encode(FILE_PLAYER);
    const RawFile raw = bigJim();
    ASSERT_EQ(bytes.size(), 58u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), raw.bytes);

    // Decodes the hand-laid bytes rather than the writer's, so the reader is checked on its own.
    PlayerFile back;
    ASSERT_TRUE(raw.decode(back));
    EXPECT_STREQ(back.name, "Big Jim");
    EXPECT_EQ(back.cash, 123456);
    EXPECT_EQ(back.bank, -500); // a negative bank is kept
    EXPECT_EQ(back.winnings[0], -7000);
    EXPECT_EQ(back.tournamentWinnings, 5000);
    EXPECT_EQ(back.loanCount, 2);
    EXPECT_EQ(back.loanMask, 0b101);
    EXPECT_EQ(back.tournamentsLost, 4);
}

TEST(PlayerFileTest, EachKindHasItsTagAndExtensionAndReadsOnlyItsOwn) {
    struct Case {
        int16_t kind;
        const char* tag;
        const char* extension;
    };
    for (const Case& c : {Case{FILE_PLAYER, "QVKA", "QVK"}, Case{FILE_HALL_OF_FAME, "QVKR", "QVR"},
                          Case{FILE_HALL_OF_SHAME, "QVKP", "QVR"}}) {
        PlayerFile file;
        std::strcpy(file.name, "TenLetters"); // a full name field has no terminator
        file.dateStamp = 199741539;
        file.cash = 1;
        const std::string bytes = file.encode(c.kind);
        EXPECT_EQ(bytes.substr(0, 4), c.tag);
        EXPECT_EQ(bytes.substr(4, 10), "TenLetters");
        EXPECT_STREQ(PlayerFile::extension(c.kind), c.extension);
        // Each kind is tried against each tag, nine pairings in all. The two hall kinds share the
        // extension QVR, so the tag has to tell them apart.
        for (int16_t other : {FILE_PLAYER, FILE_HALL_OF_FAME, FILE_HALL_OF_SHAME}) {
            PlayerFile back;
            const bool read =
                back.decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), other);
            EXPECT_EQ(read, other == c.kind) << c.tag << " read as kind " << other;
            if (read) {
                EXPECT_STREQ(back.name, "TenLetters");
                EXPECT_EQ(back.dateStamp, 199741539);
            }
        }
    }
}

TEST(PlayerFileTest, DamagedFilesAreRefused) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // The lengths 57 and 59 show that the size must be exactly 58, and the lower-case tag shows
    // that the comparison heeds case.
    std::vector<uint8_t> good = bigJim().bytes;
    std::vector<uint8_t> lowerTag = good;
    std::memcpy(lowerTag.data(), "qvka", 4);
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    const Case cases[] = {
        {"empty", {}},
        {"tag only", std::vector<uint8_t>(good.begin(), good.begin() + 4)},
        {"one byte short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"one byte long", longer},
        {"tag in lower case", lowerTag},
        {"garbage", std::vector<uint8_t>(58, 0xA5)},
    };
    for (const Case& c : cases) {
        PlayerFile file;
        EXPECT_FALSE(file.decode(c.bytes.data(), c.bytes.size(), FILE_PLAYER)) << c.what;
    }
}

TEST(PlayerFileTest, ValuesOutsideTheirRangesAreBroughtBack) {
    struct Case {
        const char* what;
        RawFile raw;
        int32_t sex, cash, bank, stamp, prizes, won, lost;
        int16_t loans, bits;
    };
    const int32_t limit = PlayerFile::BALANCE_LIMIT;
    // Expected values follow the struct: sex, cash, bank, stamp, prizes, won, lost, loans, bits.
    // Cash below 0 becomes 0, while a bank may go down to -limit. The loan mask decides the count:
    // mask 0b010 with count 3 gives 1, and 0xFFFF is cut to 0b111, giving 3.
    const Case cases[] = {
        {"as written", bigJim(), 1, 123456, -500, 0, 5000, 3, 4, 2, 0b101},
        {"negatives", bigJim().i32(18, -500).i32(38, -1).i32(42, -2).i32(50, -3).i32(54, INT32_MIN), 1, 0,
         -500, 0, 0, 0, 0, 2, 0b101},
        {"huge balances", bigJim().i32(18, INT32_MAX).i32(22, INT32_MIN), 1, limit, -limit, 0, 5000, 3, 4, 2,
         0b101},
        {"sex 5", bigJim().i32(14, 5), 1, 123456, -500, 0, 5000, 3, 4, 2, 0b101},
        {"more loans than bits", bigJim().i16(46, 3).i16(48, 0b010), 1, 123456, -500, 0, 5000, 3, 4, 1,
         0b010},
        {"bits without a count", bigJim().i16(46, 0).i16(48, 0b111), 1, 123456, -500, 0, 5000, 3, 4, 3,
         0b111},
        {"negative count", bigJim().i16(46, -4).i16(48, 0), 1, 123456, -500, 0, 5000, 3, 4, 0, 0},
        {"bits of no company", bigJim().i16(46, 16).i16(48, int16_t(0xFFFF)), 1, 123456, -500, 0, 5000, 3, 4,
         3, 0b111},
    };
    for (const Case& c : cases) {
        PlayerFile file;
        ASSERT_TRUE(c.raw.decode(file)) << c.what;
        EXPECT_EQ(file.sex, c.sex) << c.what;
        EXPECT_EQ(file.cash, c.cash) << c.what;
        EXPECT_EQ(file.bank, c.bank) << c.what;
        EXPECT_EQ(file.dateStamp, c.stamp) << c.what;
        EXPECT_EQ(file.tournamentWinnings, c.prizes) << c.what;
        EXPECT_EQ(file.tournamentsWon, c.won) << c.what;
        EXPECT_EQ(file.tournamentsLost, c.lost) << c.what;
        EXPECT_EQ(file.loanCount, c.loans) << c.what;
        EXPECT_EQ(file.loanMask, c.bits) << c.what;
    }
}

TEST(PlayerFileTest, NamesComeBackTerminatedAndWithoutControlBytes) {
    struct Case {
        const char* field; // the ten bytes of the name field
        const char* name;
    };
    // Each literal spells out ten bytes, because text copies exactly ten. The name ends at the
    // first zero, so the junk after Bob is dropped; control bytes become underscores one for one,
    // while bytes such as 0xE9 stay.
    for (const Case& c : {Case{"TenLetters", "TenLetters"}, Case{"Bob\0junk\0\0", "Bob"},
                          Case{"Al\nice\r\x7F\0\0", "Al_ice__"}, Case{"\xE9t\xE9\0\0\0\0\0\0\0", "\xE9t\xE9"},
                          Case{"\0\0\0\0\0\0\0\0\0\0", ""}}) {
        RawFile raw = bigJim();
        raw.text(4, c.field, 10);
        PlayerFile file;
        ASSERT_TRUE(raw.decode(file));
        EXPECT_STREQ(file.name, c.name);
        EXPECT_EQ(file.name[10], 0);
    }
}

TEST(PlayerFileTest, AFileNameIsMadeOfLettersDigitsAndUnderscoresOnly) {
    struct Case {
        const char* name;
        const char* base;
    };
    // The base is made from the first five bytes at most: "Big Jim" is cut to "Big J" and becomes
    // Big_J. It works on bytes, not characters, so a two-byte UTF-8 letter gives two underscores.
    for (const Case& c :
         {Case{"Big Jim", "Big_J"}, Case{"a", "a"}, Case{"Bo7", "Bo7"}, Case{"../..", "_____"},
          Case{"C:\\x", "C__x"}, Case{"a/b.c", "a_b_c"}, Case{"\t\n*?", "____"},
          Case{"\xC3\xA9t\xC3\xA9", "__t__"}, Case{"\x80\xFF", "__"}, Case{"", ""}}) {
        EXPECT_EQ(PlayerFile::fileBase(c.name), c.base) << c.name;
    }
    EXPECT_EQ(PlayerFile::fileName("Big_J", 1, FILE_PLAYER), "Big_J1.QVK");
    EXPECT_EQ(PlayerFile::fileName("Big_J", 999, FILE_HALL_OF_SHAME), "Big_J999.QVR");
    EXPECT_EQ(PlayerFile::fileName("a", 12, FILE_HALL_OF_FAME), "a12.QVR");
}

} // namespace
