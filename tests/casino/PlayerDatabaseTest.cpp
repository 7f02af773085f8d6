/*
 * Checks the rules of the player database on one in-memory object per test: names and slots,
 * balances and winnings, loans, fame, statistics and resets, and separately the date stamp of a
 * record. A slot is the index of one player in all of the database's parallel arrays. Tests often
 * write those arrays directly to set up a state, which bypasses the counting and the changed mark
 * that the methods would apply. Balances and category winnings are in cents, while statistics and
 * hall amounts are in whole dollars.
 */
#include "casino/PlayerDatabase.h"

#include "support/HeadlessTest.h"
#include "table/TableServices.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The database's operations in memory; nothing here is saved.
class PlayerDatabaseTest : public HeadlessTest {
protected:
    // Gives back the new player's slot, or one of the DB_ codes when the name is refused.
    int16_t add(const char* name, int sex = 1) { return db.addPlayer(name, sex); }
    PlayerDatabase db;
};

TEST_F(PlayerDatabaseTest, PlayersAreAddedFoundAndRefusedByName) {
    EXPECT_EQ(add("Bob"), 0);
    EXPECT_EQ(add("alice", 0), 1);
    struct Case {
        const char* name;
        int16_t result;
    };
    // "BOB" collides with "Bob" because case is ignored. The others are refused for being empty or
    // for holding a control byte, 0x7F included.
    for (const Case& c :
         {Case{"BOB", DB_NAME_EXISTS}, Case{"", DB_BAD_ARGUMENT}, Case{"Al\nice", DB_BAD_ARGUMENT},
          Case{"tab\there", DB_BAD_ARGUMENT}, Case{"del\x7F", DB_BAD_ARGUMENT}}) {
        EXPECT_EQ(add(c.name), c.result) << c.name;
    }
    EXPECT_EQ(db.addPlayer(nullptr, 1), DB_BAD_ARGUMENT);
    EXPECT_EQ(db.findPlayer("bOb"), 0);
    EXPECT_EQ(db.findPlayer("ALICE"), 1);
    EXPECT_EQ(db.findPlayer("Carl"), DB_NOT_FOUND);
    EXPECT_EQ(db.findPlayer(""), DB_BAD_ARGUMENT);

    // A new player: $1,000 cash and $9,000 in the bank, marked changed, with no file yet.
    EXPECT_EQ(db.getCash(1), 100000);
    EXPECT_EQ(db.getBank(1), 900000);
    EXPECT_EQ(db.getSex(1), 0);
    EXPECT_EQ(db.getSex(0), 1);
    // The mark is set although nothing has been written, and the file name stays empty.
    EXPECT_TRUE(db.changed[1]);
    EXPECT_STREQ(db.fileName[1], "");

    // Names are cut to ten characters before they are compared.
    const int16_t eleven = add("ABCDEFGHIJK");
    ASSERT_GE(eleven, 0);
    EXPECT_STREQ(db.name[eleven], "ABCDEFGHIJ");
    // Cut to "abcdefghij", this equals the stored name apart from case; the search below cuts its
    // argument in the same way.
    EXPECT_EQ(add("abcdefghijZ"), DB_NAME_EXISTS);
    EXPECT_EQ(db.findPlayer("ABCDEFGHIJxyz"), eleven);
}

TEST_F(PlayerDatabaseTest, TwentyPlayersFillTheDatabase) {
    for (int i = 0; i < 20; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "P%d", i);
        // Each player gets the lowest free slot, so the slot equals the counter.
        ASSERT_EQ(add(name), i);
    }
    EXPECT_EQ(add("One more"), DB_NO_FREE_SLOT);
    EXPECT_EQ(db.name[PlayerDatabase::SCRATCH_SLOT][0], 0) << "the scratch slot never holds a player";
    ASSERT_EQ(db.deletePlayer(7), DB_OK);
    // A deleted player's slot is free again and is the only one left to give out.
    EXPECT_EQ(add("One more"), 7);
}

TEST_F(PlayerDatabaseTest, NamesAreListedInSlotOrderAndBadSlotsAnswerNothing) {
    add("Carl");
    add("Bob");
    add("alice");
    db.deletePlayer(1);
    char names[21][11];
    // Filled with x so that a row the list forgot to write would show up; unused rows must come
    // back as empty strings.
    std::memset(names, 'x', sizeof names);
    db.listNames(&names[0][0]);
    EXPECT_STREQ(names[0], "Carl");
    // alice is in slot 2 but in row 1, because the list closes the gap. A row number is therefore
    // not a slot number.
    EXPECT_STREQ(names[1], "alice");
    for (int i = 2; i < 21; ++i)
        EXPECT_STREQ(names[i], "") << i;

    char name[11] = "junk";
    // Below the range, just above it, far above it, and a slot in range whose player was deleted.
    for (int16_t slot : {int16_t(-1), int16_t(21), int16_t(400), int16_t(1)}) {
        db.getName(slot, name);
        EXPECT_STREQ(name, "") << slot;
        EXPECT_EQ(db.getCash(slot), 0) << slot;
        EXPECT_EQ(db.getBank(slot), 0) << slot;
        EXPECT_EQ(db.getSex(slot), 0) << slot;
        EXPECT_EQ(db.getLoanCount(slot), 0) << slot;
        EXPECT_EQ(db.checkFameOrShame(slot), FAME_NONE) << slot;
        // These calls report nothing back, so their lack of effect is checked on slot 1 after the
        // loop.
        db.setCash(slot, 5, WINNINGS_CASINO);
        db.setBank(slot, 5);
        db.takeLoan(slot, 0);
        db.addTournamentWinnings(slot, 5, 0);
        db.countTournamentResult(slot, 1, 0);
        EXPECT_EQ(db.deletePlayer(slot), DB_BAD_ARGUMENT) << slot;
        EXPECT_EQ(db.resetPlayer(slot), DB_BAD_ARGUMENT) << slot;
        EXPECT_EQ(db.retirePlayer(slot, FILE_HALL_OF_FAME), DB_BAD_ARGUMENT) << slot;
        EXPECT_EQ(db.saveAllWithGame(slot, nullptr), DB_BAD_ARGUMENT) << slot;
        EXPECT_EQ(db.takeSavedGame(slot), nullptr) << slot;
    }
    // The deleted slot holds a new player's $1,000 and not the 5 cents passed in the loop.
    EXPECT_EQ(db.cash[1], 100000) << "a free slot is never changed";
    EXPECT_FALSE(db.changed[1]);
    // Slot 0 is in use here, so it is the kind of file that is refused.
    EXPECT_EQ(db.retirePlayer(0, FILE_PLAYER), DB_BAD_ARGUMENT);
    EXPECT_EQ(db.resetPlayerByName("nobody"), DB_NOT_FOUND);
    EXPECT_EQ(db.resetPlayerByName(""), DB_BAD_ARGUMENT);
}

TEST_F(PlayerDatabaseTest, CashChangesCountAsWinningsOfTheirCategory) {
    const int16_t slot = add("Bob");
    // Written directly so that this starting balance is not counted as winnings.
    db.cash[slot] = 150000;
    db.changed[slot] = 0;
    db.setCash(slot, 150000, WINNINGS_CASINO);
    EXPECT_FALSE(db.changed[slot]) << "the same value changes nothing";
    db.setCash(slot, 120050, WINNINGS_CASINO);
    // The counter takes the difference: 120050 - 150000 = -29950.
    EXPECT_EQ(db.winnings[slot][WINNINGS_CASINO], -29950);
    EXPECT_TRUE(db.changed[slot]);
    // Without a category the cash changes but no counter does, which is why the casino figure is
    // still -29950 further down.
    db.setCash(slot, 130000, WINNINGS_NONE);
    EXPECT_EQ(db.getCash(slot), 130000);
    db.setCash(slot, 140000, 3);
    db.setCash(slot, 140000, -2);
    EXPECT_EQ(db.getCash(slot), 130000) << "an unknown category changes nothing";
    // From 130000 to 135000 and then to 140000: 5000 cents for each of the two categories.
    db.setCash(slot, 135000, WINNINGS_TOURNAMENT);
    db.setCash(slot, 140000, WINNINGS_FRIDAY_NIGHT);
    EXPECT_EQ(db.winnings[slot][WINNINGS_TOURNAMENT], 5000);
    EXPECT_EQ(db.winnings[slot][WINNINGS_FRIDAY_NIGHT], 5000);
    EXPECT_EQ(db.winnings[slot][WINNINGS_CASINO], -29950);

    // Counters stop at their limits instead of wrapping.
    db.winnings[slot][WINNINGS_CASINO] = INT_MAX - 10;
    // Only 10 cents of room are left in the counter, so the rise in cash takes it to its limit.
    db.setCash(slot, INT_MAX, WINNINGS_CASINO);
    EXPECT_EQ(db.winnings[slot][WINNINGS_CASINO], INT_MAX);
    // The fall from a large positive balance to INT_MIN doesn't fit in 32 bits, so the difference
    // has to be taken in a wider type before it is limited.
    db.setCash(slot, INT_MIN, WINNINGS_FRIDAY_NIGHT);
    EXPECT_EQ(db.winnings[slot][WINNINGS_FRIDAY_NIGHT], INT_MIN);
    db.tournamentWinnings[slot][0] = INT_MAX - 1;
    db.addTournamentWinnings(slot, 1000, 0);
    EXPECT_EQ(db.tournamentWinnings[slot][0], INT_MAX);
    db.tournamentsWon[slot] = INT_MAX;
    db.countTournamentResult(slot, 1, 0);
    EXPECT_EQ(db.tournamentsWon[slot], INT_MAX);
}

TEST_F(PlayerDatabaseTest, CashStopsAtWhatTheFilesAndTheDisplayHold) {
    const int16_t slot = add("Bob");
    const struct {
        int32_t cents, kept;
        // Counted from the balance that is kept, not from the one asked for: INT_MAX counts no
        // more than the limit itself does.
        int32_t counted; // the casino winnings from $1,000
    } cases[] = {
        {PlayerFile::BALANCE_LIMIT, PlayerFile::BALANCE_LIMIT, PlayerFile::BALANCE_LIMIT - 100000},
        {PlayerFile::BALANCE_LIMIT + 1, PlayerFile::BALANCE_LIMIT, PlayerFile::BALANCE_LIMIT - 100000},
        {INT_MAX, PlayerFile::BALANCE_LIMIT, PlayerFile::BALANCE_LIMIT - 100000},
        {0, 0, -100000},
    };
    for (const auto& c : cases) {
        // Both values are put back directly, so each case starts from $1,000 with nothing counted.
        db.cash[slot] = 100000;
        db.winnings[slot][WINNINGS_CASINO] = 0;
        db.setCash(slot, c.cents, WINNINGS_CASINO);
        EXPECT_EQ(db.getCash(slot), c.kept) << c.cents;
        EXPECT_EQ(db.winnings[slot][WINNINGS_CASINO], c.counted) << c.cents;
    }
}

TEST_F(PlayerDatabaseTest, TournamentsCountOnlyWithIndexZeroAndPrizesOnlyAboveZero) {
    const int16_t slot = add("Bob");
    // Adding the player set the mark; it is cleared to show that none of the next four calls sets
    // it.
    db.changed[slot] = 0;
    db.addTournamentWinnings(slot, 0, 0);
    db.addTournamentWinnings(slot, -5, 0);
    db.addTournamentWinnings(slot, 5, 1);
    db.countTournamentResult(slot, 1, 1);
    EXPECT_FALSE(db.changed[slot]);
    db.addTournamentWinnings(slot, 5000, 0);
    db.countTournamentResult(slot, 1, 0);
    db.countTournamentResult(slot, 0, 0);
    db.countTournamentResult(slot, 0, 0);
    EXPECT_EQ(db.tournamentWinnings[slot][0], 5000);
    EXPECT_EQ(db.tournamentsWon[slot], 1);
    EXPECT_EQ(db.tournamentsLost[slot], 2);
    db.setSex(slot, 7);
    // Any value other than 0 is expected to be kept as 1, here shown with 7.
    EXPECT_EQ(db.getSex(slot), 1);
    db.setSex(slot, 0);
    EXPECT_EQ(db.getSex(slot), 0);
}

TEST_F(PlayerDatabaseTest, OneLoanPerCompanyOfTheThree) {
    const int16_t slot = add("Bob");
    db.takeLoan(slot, 1);
    // A second loan from the same company is ignored, so the count stays at 1.
    db.takeLoan(slot, 1);
    EXPECT_EQ(db.getLoanCount(slot), 1);
    db.changed[slot] = 0;
    // Repaying a loan that was never taken neither lowers the count nor marks the player as
    // changed.
    db.repayLoan(slot, 2);
    EXPECT_FALSE(db.changed[slot]);
    EXPECT_EQ(db.getLoanCount(slot), 1);
    for (int32_t company : {-1, 3, 15, 16})
        db.takeLoan(slot, company);
    EXPECT_EQ(db.getLoanCount(slot), 1) << "only the ATM's three companies lend";
    for (int32_t company : {-1, 16})
        EXPECT_EQ(db.hasLoan(slot, company), 0);
    EXPECT_EQ(db.hasLoan(slot, 1), 1);
    db.takeLoan(slot, 0);
    db.takeLoan(slot, 2);
    EXPECT_EQ(db.getLoanCount(slot), 3);
    db.repayLoan(slot, 1);
    EXPECT_EQ(db.getLoanCount(slot), 2);
    // Bit n stands for company n: with all three loans the mask is 0b111, and repaying company 1
    // leaves 0b101.
    EXPECT_EQ(db.loanMask[slot], 0b101);
}

TEST_F(PlayerDatabaseTest, TheFameTestSumsInSixtyFourBits) {
    struct Case {
        int32_t cash, bank;
        int16_t loans;
        int16_t status;
        int64_t hallAmount;
    };
    // The amount is cash plus bank, cut to whole dollars, less 10000 and less 10000 for each loan.
    // In the first case 19998 cents give 199, and 199 - 10000 - 30000 = -39801. Losing it all
    // takes both balances below 10000 cents and three loans; breaking the bank starts at an amount
    // of 5000000.
    const Case cases[] = {
        {9999, 9999, 3, FAME_LOST_IT_ALL, -39801},
        {10000, 9999, 3, FAME_NONE, -39801},
        {9999, 10000, 3, FAME_NONE, -39801},
        {9999, 9999, 2, FAME_NONE, -29801},
        {0, -5000000, 3, FAME_LOST_IT_ALL, -90000},
        {1000000, 500000000, 0, FAME_BROKE_THE_BANK, 5000000},
        {1000000, 499999999, 0, FAME_NONE, 4999999},
        {1000000, 500000000, 1, FAME_NONE, 4990000},
        {INT_MAX, INT_MAX, 0, FAME_BROKE_THE_BANK, 42939672},
        {INT_MAX, INT_MAX, 3, FAME_BROKE_THE_BANK, 42909672},
        {0, INT_MIN, 0, FAME_NONE, -21484836},
    };
    const int16_t slot = add("Bob");
    for (const Case& c : cases) {
        db.cash[slot] = c.cash;
        db.bank[slot] = c.bank;
        // Only the count is set and no mask, since the test and the amount go by the number of
        // loans.
        db.loanCount[slot] = c.loans;
        EXPECT_EQ(db.checkFameOrShame(slot), c.status) << c.cash << " " << c.bank << " " << c.loans;
        EXPECT_EQ(db.hallAmount(slot), c.hallAmount) << c.cash << " " << c.bank << " " << c.loans;
    }
}

TEST_F(PlayerDatabaseTest, StatisticsRunFromTheGreatestNetWorthAndRoundHalvesAwayFromZero) {
    const int16_t bob = add("Bob"), carl = add("Carl"), alice = add("alice"), dora = add("Dora");
    db.loanCount[dora] = 2;
    // The total of 1000000 cents is kept: $1,001.50 is cut to 1001, and the bank gets the rest of
    // the 10000 dollars, 8999.
    db.cash[carl] = 100150; // odd cents count towards the bank
    db.bank[carl] = 899850;
    // 150 cents become 2 dollars, -150 become -2 and 149 become 1.
    db.winnings[alice][WINNINGS_CASINO] = 150;
    db.winnings[alice][WINNINGS_FRIDAY_NIGHT] = -150;
    db.winnings[alice][WINNINGS_TOURNAMENT] = 149;
    db.tournamentWinnings[alice][0] = 7;
    db.winnings[bob][WINNINGS_CASINO] = -29950;
    // Both balances at the limit make a sum of cents that needs more than 32 bits, though the
    // result in dollars fits.
    db.cash[bob] = INT_MAX;
    db.bank[bob] = INT_MAX;

    StatisticsEntry rows[20];
    db.listCurrentStatistics(rows);
    EXPECT_STREQ(rows[0].name, "Bob");
    EXPECT_EQ(rows[0].netWorth, 21474836 + 21474836 - 10000);
    EXPECT_EQ(rows[0].casinoWinnings, -300);
    // Equal worths go by name, ignoring case.
    EXPECT_STREQ(rows[1].name, "alice");
    EXPECT_STREQ(rows[2].name, "Carl");
    EXPECT_STREQ(rows[3].name, "Dora");
    EXPECT_STREQ(rows[4].name, "");
    EXPECT_EQ(rows[1].casinoWinnings, 2);
    EXPECT_EQ(rows[1].fridayNightWinnings, -2);
    // The prizes, already in dollars, are taken out of the tournament winnings, so play alone
    // comes to -6.
    EXPECT_EQ(rows[1].tournamentPlay, 1 - 7);
    EXPECT_EQ(rows[1].tournamentPrizes, 7);
    EXPECT_EQ(rows[2].cash, 1001);
    EXPECT_EQ(rows[2].bank, 8999);
    EXPECT_EQ(rows[2].netWorth, 1001 + 8999 - 10000);
    EXPECT_EQ(rows[1].netWorth, 0);
    EXPECT_EQ(rows[3].loans, -20000);
    EXPECT_EQ(rows[3].netWorth, -20000);
    EXPECT_EQ(rows[3].slot, dora);
}

TEST_F(PlayerDatabaseTest, ResettingKeepsTheNameSexAndFile) {
    const int16_t slot = add("Bob", 0);
    // Stands in for an earlier save, so that the reset has a file name to keep.
    std::strcpy(db.fileName[slot], "Bob1.QVK");
    db.cash[slot] = 5;
    db.bank[slot] = 6;
    db.loanCount[slot] = 1;
    db.loanMask[slot] = 1;
    db.tournamentsWon[slot] = 4;
    db.changed[slot] = 0;
    ASSERT_EQ(db.resetPlayerByName("BOB"), DB_OK);
    EXPECT_EQ(db.getCash(slot), 100000);
    EXPECT_EQ(db.getBank(slot), 900000);
    EXPECT_EQ(db.getLoanCount(slot), 0);
    EXPECT_EQ(db.hasLoan(slot, 0), 0);
    EXPECT_EQ(db.tournamentsWon[slot], 0);
    // 0 is not what add() uses by default, so it shows that the sex was kept and not set anew.
    EXPECT_EQ(db.getSex(slot), 0);
    EXPECT_STREQ(db.name[slot], "Bob");
    EXPECT_STREQ(db.fileName[slot], "Bob1.QVK");
    EXPECT_TRUE(db.changed[slot]);
}

TEST(RecordDateStampTest, StampsSortByDayThenMinuteModuloOneHundred) {
    struct Case {
        int64_t seconds;
        int32_t stamp;
    };
    // The stamps follow year * 100000 + (month * 32 + day) * 100 + minute of the day modulo 100.
    // For 31 December, 12 * 32 + 31 = 415, and 23:59 is minute 1439, which leaves 39: 199741539.
    // The year has four digits, so 10000 becomes 0 and 1 January gives 33 * 100 = 3300.
    for (const Case& c : {Case{883612740, 199741539},            // 31 December 1997, 23:59 UTC
                          Case{883526400 + 100 * 60, 199741500}, // 31 December 1997, 01:40: minute 100
                          Case{883526400 + 59 * 60, 199741559},  // 00:59 sorts as newer than 01:40
                          Case{253402300799, 999941539},         // 31 December 9999, 23:59:59
                          Case{253402300800, 3300}}) {           // 1 January 10000: year 0
        EXPECT_EQ(recordDateStamp(c.seconds), c.stamp) << c.seconds;
    }
}

} // namespace
