/*
 * Pins the saved-game file format byte by byte, then checks that decode gives null for a wrong
 * length or tag and how the file's name is derived from the player file's. A record with telling
 * values is encoded, read back at fixed offsets, decoded and encoded again. Records, whether built
 * here or returned by decode, belong to the caller and go back through releaseSavedTable.
 */
#include "casino/SavedGameFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Assembles a little-endian integer from its highest byte down: EF 03 00 00 gives 1007, and FE FF
// FF FF gives -2. Without the cast to uint8_t, a char above 127 could be sign-extended and
// overwrite the bytes already shifted in.
int32_t intAt(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | uint8_t(bytes[at + size_t(i)]);
    return int32_t(v);
}

// A record in which every field holds a value of its own.
SavedTableRecord* distinctRecord() {
    auto* record = new SavedTableRecord;
    // Ten letters fill the file's ten-byte name field completely, leaving no room there for a
    // terminator.
    std::strcpy(record->playerName, "TenLetters");
    record->game = 20;
    record->tableLevel = 9;
    record->stakesMultiplier = 3;
    // Seat 2, for example, gets kind 2, personality 3, money 3007 and reserve -2. The observation
    // bytes wrap at 256 and are shifted by the seat number, so exchanged seats or offsets would
    // not compare equal.
    for (int s = 0; s < 8; ++s) {
        record->kind[s] = s % 3;
        record->personality[s] = s + 1;
        record->money[s] = 1000 * (s + 1) + 7;
        record->reserve[s] = -s;
        for (int b = 0; b < SavedTableRecord::OBSERVATION_BYTES; ++b)
            record->observations[s][b] = uint8_t(b * 7 + s);
    }
    // Listed in the order the file stores them, so that word i of the tail must read back as 100 +
    // i.
    int32_t* tail[10] = {&record->dealer,           &record->fridayRotationSeat,
                         &record->mainRotationSeat, &record->startSeat,
                         &record->tournamentOn,     &record->tournamentHandsPlayed,
                         &record->tournamentLength, &record->tournamentBuyIn,
                         &record->savedLevel,       &record->savedMultiplier};
    for (int i = 0; i < 10; ++i)
        *tail[i] = 100 + i;
    return record;
}

TEST(SavedGameFileTest, TheFileHoldsTheTagThenTheSeatsInterleavedThenTheTableWords) {
    SavedTableRecord* record = distinctRecord();
    const std::string bytes = SavedGameFile::encode(*record);
    // 4 tag bytes, 10 of name and 3 integers make 26; 8 seats of 3768 bytes bring it to 30170, and
    // 10 more integers to 30210.
    ASSERT_EQ(bytes.size(), 30210u);
    EXPECT_EQ(bytes.substr(0, 4), "QVKS");
    EXPECT_EQ(bytes.substr(4, 10), "TenLetters");
    EXPECT_EQ(intAt(bytes, 14), 20);
    EXPECT_EQ(intAt(bytes, 18), 9);
    EXPECT_EQ(intAt(bytes, 22), 3);
    for (size_t s = 0; s < 8; ++s) {
        // A seat's block is four integers and 3752 observation bytes, together 3768; seat 2
        // therefore starts at 7562.
        const size_t seat = 26 + 3768 * s;
        EXPECT_EQ(intAt(bytes, seat), int32_t(s % 3));
        EXPECT_EQ(intAt(bytes, seat + 4), int32_t(s + 1));
        EXPECT_EQ(intAt(bytes, seat + 8), int32_t(1000 * (s + 1) + 7));
        EXPECT_EQ(intAt(bytes, seat + 12), -int32_t(s));
        EXPECT_EQ(std::memcmp(bytes.data() + seat + 16, record->observations[s], 3752), 0) << "seat " << s;
    }
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(intAt(bytes, 30170 + 4 * i), int32_t(100 + i));

    SavedTableRecord* back =
        SavedGameFile::decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ASSERT_NE(back, nullptr);
    // Comparing the encoded bytes covers all the stored fields at once, after the offsets above
    // have fixed what those bytes mean.
    EXPECT_EQ(SavedGameFile::encode(*back), bytes);
    EXPECT_STREQ(back->playerName, "TenLetters");
    releaseSavedTable(back);
    releaseSavedTable(record);
}

TEST(SavedGameFileTest, DamagedFilesAreRefused) {
    SavedTableRecord* record = distinctRecord();
    const std::string good = SavedGameFile::encode(*record);
    releaseSavedTable(record);
    // Both altered tags keep the full length, so the tag alone can be the reason for the refusal.
    std::string lowerTag = good;
    lowerTag.replace(0, 4, "qvks");
    std::string otherTag = good;
    otherTag.replace(0, 4, "QVKA");
    struct Case {
        const char* what;
        std::string bytes;
    };
    for (const Case& c :
         {Case{"empty", ""}, Case{"three bytes", "QVK"}, Case{"tag only", "QVKS"},
          Case{"one byte short", good.substr(0, good.size() - 1)}, Case{"one byte long", good + '\0'},
          Case{"tag in lower case", lowerTag}, Case{"a player file's tag", otherTag}}) {
        EXPECT_EQ(SavedGameFile::decode(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size()),
                  nullptr)
            << c.what;
    }
}

// The ending .QVK is exchanged for .QVS and the rest of the name kept as it is. A name without
// that ending, an empty one or null gives an empty string.
TEST(SavedGameFileTest, TheSavedGameIsNamedAfterThePlayerFile) {
    EXPECT_EQ(SavedGameFile::nameFor("NAME7.QVK"), "NAME7.QVS");
    EXPECT_EQ(SavedGameFile::nameFor("Big_J123.QVK"), "Big_J123.QVS");
    EXPECT_EQ(SavedGameFile::nameFor("a1.QVK"), "a1.QVS");
    EXPECT_EQ(SavedGameFile::nameFor("A.QV"), "");
    EXPECT_EQ(SavedGameFile::nameFor(""), "");
    EXPECT_EQ(SavedGameFile::nameFor(nullptr), "");
}

} // namespace
