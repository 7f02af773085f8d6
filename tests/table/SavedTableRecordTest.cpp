/*
 * Covers the saved table record on its way to a file and back, and the repair of damaged values
 * after reading. The first tests fix the byte layout and the failure of short transfers, since a
 * shifted field would make existing files unreadable. The later ones damage one aspect of a good
 * record, call mend and check the replacement values. Records live on the heap here, and each test
 * gives its own back through releaseSavedTable.
 */
#include "support/TableFakes.h"

#include "engine/Trace.h"

#include <gtest/gtest.h>

namespace {

TEST(SavedTableRecordTest, WritesTheExactLayoutAndReadsItBack) {
    SavedTableRecord* record = makeRecord("Bartholome"); // ten characters: no terminator in the file
    record->reserve[5] = 250;
    // Marks in the first and last observation byte of the last seat show where the block begins
    // and ends in the file.
    record->observations[7][0] = 0xAB;
    record->observations[7][3751] = 0xCD;
    record->tournamentOn = 1;
    record->tournamentHandsPlayed = 9;
    record->tournamentLength = 16;
    record->tournamentBuyIn = 1000;
    record->savedLevel = 3;
    record->savedMultiplier = -2; // any value is written as it stands

    MemoryRecordFile file;
    ASSERT_EQ(record->write(file), 1);
    ASSERT_EQ(file.bytes.size(), size_t(SavedTableRecord::RECORD_BYTES));
    EXPECT_EQ(SavedTableRecord::RECORD_BYTES, 30206);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.bytes.data()), 10), "Bartholome");
    EXPECT_EQ(file.intAt(10), GAME_FRIDAY_TEXAS_HOLDEM);
    EXPECT_EQ(file.intAt(14), 5);
    EXPECT_EQ(file.intAt(18), 2);
    // Seat blocks start at byte 22, after the ten name bytes and three integers. Each takes 3768
    // bytes: four integers and 3752 bytes of observations. Seat 7 therefore begins at 22 + 3768 *
    // 7 = 26398, and the fields after the seats at 30166.
    EXPECT_EQ(file.intAt(22 + 3768 * 5), PLAYER_HUMAN);
    EXPECT_EQ(file.intAt(26 + 3768 * 5), 12);
    EXPECT_EQ(file.intAt(30 + 3768 * 5), 1000);
    EXPECT_EQ(file.intAt(34 + 3768 * 5), 250);
    EXPECT_EQ(file.intAt(26398), PLAYER_COMPUTER); // seat 7
    EXPECT_EQ(file.bytes[38 + 3768 * 7], 0xAB);
    EXPECT_EQ(file.bytes[30165], 0xCD);
    EXPECT_EQ(file.intAt(30166), 3);
    EXPECT_EQ(file.intAt(30170), 2);
    EXPECT_EQ(file.intAt(30174), -1);
    EXPECT_EQ(file.intAt(30178), 6);
    EXPECT_EQ(file.intAt(30186), 9);
    EXPECT_EQ(file.intAt(30202), -2);

    SavedTableRecord* back = new SavedTableRecord;
    // Filling the name with x first shows that read itself adds the terminator, which the file
    // does not hold for a ten character name.
    std::memset(back->playerName, 'x', sizeof back->playerName);
    ASSERT_EQ(back->read(file), 1);
    EXPECT_STREQ(back->playerName, "Bartholome");
    // Compares everything from game through savedMultiplier as one piece of memory. This relies on
    // game being the first and savedMultiplier the last of the fields after the name.
    EXPECT_EQ(std::memcmp(&back->game, &record->game,
                          reinterpret_cast<const char*>(&record->savedMultiplier + 1) -
                              reinterpret_cast<const char*>(&record->game)),
              0);
    releaseSavedTable(back);
    releaseSavedTable(record);
}

TEST(SavedTableRecordTest, AShortNameIsFollowedByZeros) {
    SavedTableRecord* record = makeRecord("Al");
    MemoryRecordFile file;
    ASSERT_EQ(record->write(file), 1);
    for (int i = 2; i < 10; ++i)
        EXPECT_EQ(file.bytes[i], 0) << i;
    releaseSavedTable(record);
}

TEST(SavedTableRecordTest, TransfersThatStopShortFailTheRecord) {
    SavedTableRecord* record = makeRecord();
    MemoryRecordFile full;
    ASSERT_EQ(record->write(full), 1);

    // Cut inside seat 5's block: the whole read fails.
    MemoryRecordFile cut;
    // The cut falls 100 bytes into seat 5's observations, after its four integers were still
    // complete.
    cut.bytes.assign(full.bytes.begin(), full.bytes.begin() + 38 + 3768 * 5 + 100);
    SavedTableRecord* back = new SavedTableRecord;
    EXPECT_EQ(back->read(cut), 0);
    releaseSavedTable(back);

    // A disk that fills up fails the write at the field that does not fit.
    for (int32_t limit : {5, 30, 30205}) {
        // Limit 5 ends inside the name, 30 just before seat 0's money, and 30205 one byte short of
        // the whole record, so the very last field must be checked as well.
        MemoryRecordFile disk;
        disk.limit = limit;
        EXPECT_EQ(record->write(disk), 0) << limit;
    }
    releaseSavedTable(record);
}

// One kind of damage: damage spoils a good record, and check states what mend must have made of
// it. Plain function pointers are enough because the lambdas capture nothing.
struct MendCase {
    const char* what;
    void (*damage)(SavedTableRecord&);
    void (*check)(const SavedTableRecord&);
};

const MendCase MEND_CASES[] = {
    {"computer personality outside 1..10", [](SavedTableRecord& r) { r.personality[2] = 13; },
     [](const SavedTableRecord& r) {
         // A computer player without a valid character cannot stay, so the whole seat is cleared
         // along with its money.
         EXPECT_EQ(r.kind[2], PLAYER_EMPTY);
         EXPECT_EQ(r.money[2], 0);
     }},
    {"human personality 0", [](SavedTableRecord& r) { r.personality[5] = 0; },
     [](const SavedTableRecord& r) { EXPECT_EQ(r.personality[5], 11); }},
    {"network game offline", [](SavedTableRecord& r) { r.game = -1; },
     [](const SavedTableRecord& r) { EXPECT_EQ(r.game, 12); }},
    {"seats out of range",
     [](SavedTableRecord& r) {
         r.dealer = 9;
         r.startSeat = -1;
         r.mainRotationSeat = 8;
         r.fridayRotationSeat = -7;
     },
     [](const SavedTableRecord& r) {
         // Dealer and start seat must name a real seat and fall back to 0. The rotation seats may
         // be unset, so they fall back to -1.
         EXPECT_EQ(r.dealer, 0);
         EXPECT_EQ(r.startSeat, 0);
         EXPECT_EQ(r.mainRotationSeat, -1);
         EXPECT_EQ(r.fridayRotationSeat, -1);
     }},
    {"two human seats", [](SavedTableRecord& r) { r.kind[1] = PLAYER_HUMAN; },
     [](const SavedTableRecord& r) {
         // The later human seat is the one that stays; the earlier one is emptied.
         EXPECT_EQ(r.kind[1], PLAYER_EMPTY);
         EXPECT_EQ(r.kind[5], PLAYER_HUMAN);
     }},
    {"negative money", [](SavedTableRecord& r) { r.money[3] = -50; },
     [](const SavedTableRecord& r) { EXPECT_EQ(r.money[3], 0); }},
    {"remote seat offline", [](SavedTableRecord& r) { r.kind[4] = PLAYER_REMOTE; },
     [](const SavedTableRecord& r) { EXPECT_EQ(r.kind[4], PLAYER_EMPTY); }},
    {"unknown kind", [](SavedTableRecord& r) { r.kind[0] = 7; },
     [](const SavedTableRecord& r) { EXPECT_EQ(r.kind[0], PLAYER_EMPTY); }},
    {"reserve outside a tournament", [](SavedTableRecord& r) { r.reserve[5] = 300; },
     [](const SavedTableRecord& r) {
         // Without a tournament the reserve goes back into the seat's money, 1000 + 300, so the
         // human's total stays the same.
         EXPECT_EQ(r.money[5], 1300);
         EXPECT_EQ(r.reserve[5], 0);
     }},
    {"tournament without length",
     [](SavedTableRecord& r) {
         r.tournamentOn = 1;
         r.tournamentBuyIn = 1000;
         r.reserve[5] = 200;
     },
     [](const SavedTableRecord& r) {
         // A tournament of length 0 is called off, and its reserve is then returned as in the case
         // above: 1000 + 200.
         EXPECT_EQ(r.tournamentOn, 0);
         EXPECT_EQ(r.money[5], 1200);
     }},
    {"tournament with a bad saved level",
     [](SavedTableRecord& r) {
         r.tournamentOn = 1;
         r.tournamentLength = 16;
         r.tournamentBuyIn = 1000;
         r.reserve[5] = -200; // the human bought in with less than the buy-in
         r.savedLevel = 4;
         r.savedMultiplier = 0;
     },
     [](const SavedTableRecord& r) {
         EXPECT_EQ(r.tournamentOn, 1);
         EXPECT_EQ(r.reserve[5], -200);
         // Only the saved stakes are replaced here. The tournament goes on, and the negative
         // reserve is left alone because it is a legal value.
         EXPECT_EQ(r.savedLevel, 3);
         EXPECT_EQ(r.savedMultiplier, 1);
     }},
};

TEST(SavedTableRecordTest, DamagedRecordsAreMendedWithATraceLine) {
    std::vector<std::string> traced;
    setTraceSink([](const char* text,
                    void* context) { static_cast<std::vector<std::string>*>(context)->push_back(text); },
                 &traced);
    for (const MendCase& c : MEND_CASES) {
        SCOPED_TRACE(c.what);
        SavedTableRecord* record = makeRecord();
        c.damage(*record);
        // Cleared right before mend, so that a line from an earlier case cannot satisfy the check
        // below.
        traced.clear();
        EXPECT_TRUE(record->mend(true));
        c.check(*record);
        EXPECT_FALSE(traced.empty());
        releaseSavedTable(record);
    }
    // The sink points at the local vector, so it must be removed before the test returns.
    setTraceSink(nullptr, nullptr);
}

TEST(SavedTableRecordTest, ARecordWithNobodySeatedIsRefused) {
    // A newly made record has no one seated. There is nothing to fall back on, so mend returns
    // false instead of filling in defaults.
    SavedTableRecord* record = new SavedTableRecord;
    EXPECT_FALSE(record->mend(true));
    releaseSavedTable(record);
}

} // namespace
