/*
 * Keeps the players in parallel arrays indexed by slot and moves them to and from files in the
 * program folder. Setters alter the arrays and mark the slot changed; saveAll and saveAllWithGame
 * hand marked slots to writeFile, while scanFiles refills the slots through readFile. Hall records
 * pass through the extra scratch slot, so the same two routines serve them and each record
 * overwrites the one before. A saved table has its own file beside the player's: writeFile stores
 * it, takeSavedGame hands it out once, and savedGameAccepted deletes it. A slot is in use exactly
 * while its name is not empty, so clearing the name frees it.
 */
#include "casino/PlayerDatabase.h"

#include "casino/SavedGameFile.h"
#include "engine/Trace.h"
#include "platform/AsciiCase.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "table/SavedTableRecord.h"
#include "table/TableServices.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>

namespace {

// The used part of a name: at most the 10 characters a slot holds.
size_t nameLength(const char* text) {
    // A null text counts as empty, and the scan needs no terminator within the first NAME_FIELD
    // characters.
    size_t n = 0;
    while (text && n < PlayerFile::NAME_FIELD && text[n])
        ++n;
    return n;
}

// Names are matched ignoring case, ASCII only, over the characters a slot can hold.
int compareNames(const char* a, const char* b) {
    const size_t na = nameLength(a), nb = nameLength(b);
    for (size_t i = 0; i < na && i < nb; ++i) {
        // Compared as unsigned bytes, characters above 127 sort after the ASCII ones whether or
        // not char is signed.
        const auto ca = static_cast<unsigned char>(platform::lowerAscii(a[i]));
        const auto cb = static_cast<unsigned char>(platform::lowerAscii(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // When one name begins the other, the shorter comes first: "Ann" before "Anna".
    return na == nb ? 0 : na < nb ? -1 : 1;
}

bool sameName(const char* a, const char* b) {
    return compareNames(a, b) == 0;
}

// Callers add in 64 bits and narrow here, so a full counter stays at its limit instead of
// wrapping: 2147483647 plus 1 remains 2147483647.
int32_t saturated(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Cents to dollars, halves away from zero (division truncates towards zero).
int64_t roundedDollars(int64_t cents) {
    // 149 gives 199 / 100 = 1 and 150 gives 200 / 100 = 2; -150 gives -200 / 100 = -2.
    return cents >= 0 ? (cents + 50) / 100 : (cents - 50) / 100;
}

// The file's bytes, and one more than the expected size so that a longer file shows; false when it
// cannot be opened or read.
bool readWholeFile(const std::string& path, size_t expected, std::string& bytes) {
    std::FILE* file = platform::openFile(path, "rb");
    if (!file)
        return false;
    bytes.resize(expected + 1);
    const size_t n = std::fread(bytes.data(), 1, bytes.size(), file);
    // The error flag has to be read before fclose, after which the stream no longer exists.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    // Cut to what was really read, so the decoders are given the true length of a short file.
    bytes.resize(n);
    return !failed;
}

bool writeWholeFile(const std::string& path, const std::string& bytes) {
    return platform::replaceFile(platform::resolvePath(path), bytes);
}

bool anythingAt(const std::string& path) {
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is gone still counts as
    // something there and its name is not reused.
    return std::filesystem::exists(std::filesystem::symlink_status(platform::resolvePath(path), error));
}

void tellFailure(const char* caption, const char* text) {
    platform::messageBox(text, caption, platform::MessageBoxButtons::Ok, platform::MessageBoxIcon::Error);
}

const char* failureCaption(int16_t kind) {
    return kind == FILE_PLAYER ? "Save Player" : "Hall Record";
}

} // namespace

int32_t recordDateStamp(int64_t unixSeconds) {
    const std::time_t seconds = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    if (!gmtime_r(&seconds, &utc))
        return 0;
    int64_t year = int64_t(utc.tm_year) + 1900;
    // The largest stamp, for the end of year 9999, is (9999000 + 12 x 32 + 31) x 100 + 99 =
    // 999941599, which fits 32 bits; a later year would overflow, so it counts as 0.
    if (year > 9999)
        year = 0;
    // A factor of 32 leaves room for 31 days, so no two days of a year share a value. For
    // unixSeconds 0 this is 1970000 + 32 + 1 = 1970033, and the stamp is 197003300.
    const int64_t day = year * 1000 + int64_t(utc.tm_mon + 1) * 32 + utc.tm_mday;
    // The modulo keeps the minute in two digits so that it cannot spill into the day: 14:25 is
    // minute 865 and adds 65.
    return static_cast<int32_t>(day * 100 + (utc.tm_hour * 60 + utc.tm_min) % 100);
}

PlayerDatabase::PlayerDatabase() : programDir(platform::programFolder()) {}

bool PlayerDatabase::isUsed(int16_t slot) const {
    // The bound is PLAYER_SLOTS, not SLOTS: the scratch slot is never in use, so every method
    // guarded by this test refuses it.
    return slot >= 0 && slot < PLAYER_SLOTS && name[slot][0] != 0;
}

std::string PlayerDatabase::pathOf(const std::string& file) const {
    return programDir + file;
}

// Names and slots.

int16_t PlayerDatabase::getName(int16_t slot, char* buffer) const {
    if (!buffer)
        return 0;
    if (slot < 0 || slot >= SLOTS)
        std::memset(buffer, 0, NAME_SIZE);
    else
        std::memcpy(buffer, name[slot], NAME_SIZE);
    return 0;
}

void PlayerDatabase::listNames(char* buffer) const {
    // One entry more than there are slots is cleared, so an empty name ends the list even when all
    // twenty are used.
    std::memset(buffer, 0, size_t(PLAYER_SLOTS + 1) * NAME_SIZE);
    int entry = 0;
    for (int16_t slot = 0; slot < PLAYER_SLOTS; ++slot)
        if (isUsed(slot))
            std::memcpy(buffer + NAME_SIZE * entry++, name[slot], NAME_SIZE);
}

// Slots are zero or more and the codes are negative, so callers tell them apart by sign alone.
int16_t PlayerDatabase::findPlayer(const char* playerName) const {
    if (!playerName || !playerName[0])
        return DB_BAD_ARGUMENT;
    for (int16_t slot = 0; slot < PLAYER_SLOTS; ++slot)
        if (isUsed(slot) && sameName(name[slot], playerName))
            return slot;
    return DB_NOT_FOUND;
}

int16_t PlayerDatabase::addPlayer(const char* playerName, int32_t playerSex) {
    if (!playerName || !playerName[0])
        return DB_BAD_ARGUMENT;
    // The name is cut to what a slot holds before it is compared, so that no two slots can end up
    // holding the same name.
    char stored[NAME_SIZE] = {};
    std::memcpy(stored, playerName, nameLength(playerName));
    // Zero bytes pass because they are the padding after the name; bytes from 128 up pass too.
    for (const char c : stored) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte != 0 && byte < 32) || byte == 127)
            return DB_BAD_ARGUMENT;
    }
    if (findPlayer(stored) >= 0)
        return DB_NAME_EXISTS;
    // The loop stops at the first free slot, or at PLAYER_SLOTS when there is none.
    int16_t slot = 0;
    while (slot < PLAYER_SLOTS && isUsed(slot))
        ++slot;
    if (slot == PLAYER_SLOTS)
        return DB_NO_FREE_SLOT;
    std::memcpy(name[slot], stored, NAME_SIZE);
    sex[slot] = playerSex ? 1 : 0;
    resetValues(slot);
    // Without a file name, the first writeFile of this slot chooses one. This and the next three
    // lines also clear what an earlier holder of the slot left behind.
    fileName[slot][0] = 0;
    failureTold[slot] = false;
    savedGameOffered[slot] = false;
    savedGameSerial[slot] = 0;
    changed[slot] = 1;
    return slot;
}

int16_t PlayerDatabase::deletePlayer(int16_t slot) {
    if (!isUsed(slot))
        return DB_BAD_ARGUMENT;
    discardSavedGame(slot);
    // The slot is free from here on, even if the file cannot be deleted. fileName keeps the old
    // name for the removal below; addPlayer empties it when the slot is taken again.
    std::memset(name[slot], 0, NAME_SIZE);
    changed[slot] = 0;
    if (!fileName[slot][0])
        return DB_OK;
    const std::string path = platform::resolvePath(pathOf(fileName[slot]));
    // A file that is already gone counts as deleted.
    if (std::remove(path.c_str()) != 0 && errno != ENOENT) {
        trace("Player database: %s could not be deleted: %s.\n", fileName[slot], std::strerror(errno));
        return DB_FILE_ERROR;
    }
    return DB_OK;
}

int16_t PlayerDatabase::resetPlayer(int16_t slot) {
    if (!isUsed(slot))
        return DB_BAD_ARGUMENT;
    // The saved game's file goes at once, while the player file keeps the old figures until the
    // next save.
    discardSavedGame(slot);
    resetValues(slot);
    changed[slot] = 1;
    return DB_OK;
}

int16_t PlayerDatabase::resetPlayerByName(const char* playerName) {
    const int16_t slot = findPlayer(playerName);
    return slot < 0 ? slot : resetPlayer(slot);
}

int16_t PlayerDatabase::retirePlayer(int16_t slot, int16_t kind) {
    if (!isUsed(slot) || (kind != FILE_HALL_OF_FAME && kind != FILE_HALL_OF_SHAME))
        return DB_BAD_ARGUMENT;
    // The record is written before anything is reset. writeRecord works on a copy in the scratch
    // slot, so returning early leaves this player's figures, file name and saved game as they
    // were.
    const int16_t result = writeRecord(slot, kind);
    if (result != DB_OK)
        return result;
    discardSavedGame(slot);
    resetValues(slot);
    changed[slot] = 1;
    return DB_OK;
}

void PlayerDatabase::resetValues(int16_t slot) {
    // Bounded by SLOTS rather than isUsed, so it does not require the slot to have a name.
    if (slot < 0 || slot >= SLOTS)
        return;
    cash[slot] = START_CASH;
    bank[slot] = START_BANK;
    std::fill(std::begin(winnings[slot]), std::end(winnings[slot]), 0);
    dateStamp[slot] = 0;
    tournamentWinnings[slot][0] = 0;
    loanCount[slot] = 0;
    loanMask[slot] = 0;
    tournamentsWon[slot] = 0;
    tournamentsLost[slot] = 0;
}

// Figures.

int32_t PlayerDatabase::getSex(int16_t slot) const {
    return isUsed(slot) ? sex[slot] : 0;
}

void PlayerDatabase::setSex(int16_t slot, int32_t playerSex) {
    if (!isUsed(slot))
        return;
    // Values other than 0 become 1 before the comparison, so passing 5 for a stored 1 does not
    // mark the slot changed.
    const int32_t value = playerSex ? 1 : 0;
    if (sex[slot] == value)
        return;
    sex[slot] = value;
    changed[slot] = 1;
}

int32_t PlayerDatabase::getCash(int16_t slot) const {
    return isUsed(slot) ? cash[slot] : 0;
}

void PlayerDatabase::setCash(int16_t slot, int32_t cents, int32_t category) {
    // A category outside the range drops the whole call, cash included, since it would index past
    // the slot's winnings.
    if (!isUsed(slot) || category < WINNINGS_NONE || category > WINNINGS_FRIDAY_NIGHT)
        return;
    // Winnings at a table or a tournament stop where the ATM's display and the player file stop.
    if (cents > PlayerFile::BALANCE_LIMIT) {
        trace("PlayerDatabase: cash of %d cents, %d kept.\n", cents, PlayerFile::BALANCE_LIMIT);
        cents = PlayerFile::BALANCE_LIMIT;
    }
    if (cents == cash[slot])
        return;
    if (category >= 0) {
        // The counter takes the difference between new and old cash, so it must be updated before
        // cash is overwritten. Going from 100000 to 125000 adds 25000, and going back takes it off
        // again. As the limit was applied above, only money actually kept is counted.
        int32_t& counter = winnings[slot][category];
        counter = saturated(int64_t(counter) + (int64_t(cents) - cash[slot]));
    }
    cash[slot] = cents;
    changed[slot] = 1;
}

int32_t PlayerDatabase::getBank(int16_t slot) const {
    return isUsed(slot) ? bank[slot] : 0;
}

void PlayerDatabase::setBank(int16_t slot, int32_t cents) {
    if (!isUsed(slot) || bank[slot] == cents)
        return;
    bank[slot] = cents;
    changed[slot] = 1;
}

void PlayerDatabase::addTournamentWinnings(int16_t slot, int32_t dollars, int32_t index) {
    // Index 0 is the only one with storage behind it, and a prize of zero or less is ignored.
    if (!isUsed(slot) || index != 0 || dollars <= 0)
        return;
    // This counter is in whole dollars, unlike cash, bank and winnings, which are in cents.
    tournamentWinnings[slot][0] = saturated(int64_t(tournamentWinnings[slot][0]) + dollars);
    changed[slot] = 1;
}

void PlayerDatabase::countTournamentResult(int16_t slot, int32_t won, int32_t index) {
    if (!isUsed(slot) || index != 0)
        return;
    int32_t& counter = won ? tournamentsWon[slot] : tournamentsLost[slot];
    counter = saturated(int64_t(counter) + 1);
    changed[slot] = 1;
}

int16_t PlayerDatabase::getLoanCount(int16_t slot) const {
    return isUsed(slot) ? loanCount[slot] : 0;
}

int32_t PlayerDatabase::hasLoan(int16_t slot, int32_t company) const {
    if (!isUsed(slot) || company < 0 || company > 15)
        return 0;
    // Bit n of the mask stands for company n: mask 5 (binary 101) means loans from companies 0 and
    // 2. The unsigned cast keeps a set top bit from being extended as a sign.
    return (static_cast<uint16_t>(loanMask[slot]) >> company) & 1;
}

void PlayerDatabase::takeLoan(int16_t slot, int32_t company) {
    if (!isUsed(slot) || company < 0 || company >= PlayerFile::LOAN_COMPANIES || hasLoan(slot, company))
        return;
    // Mask and count must move together, which is why a company that already lends was turned away
    // above. Company 2 on mask 1 gives 1 | 4 = 5, and the count rises by one.
    loanMask[slot] = static_cast<int16_t>(static_cast<uint16_t>(loanMask[slot]) | (1u << company));
    ++loanCount[slot];
    changed[slot] = 1;
}

void PlayerDatabase::repayLoan(int16_t slot, int32_t company) {
    // hasLoan answers 0 for an unused slot and for a company out of range as well, so this one
    // test covers them and keeps the count from falling below the number of set bits.
    if (!hasLoan(slot, company))
        return;
    loanMask[slot] = static_cast<int16_t>(static_cast<uint16_t>(loanMask[slot]) & ~(1u << company));
    --loanCount[slot];
    changed[slot] = 1;
}

int16_t PlayerDatabase::checkFameOrShame(int16_t slot) const {
    if (!isUsed(slot))
        return FAME_NONE;
    // Summed in 64 bits, since cash and bank together could exceed 32. Each loan weighs 10000
    // dollars against the player.
    const int64_t dollars = (int64_t(bank[slot]) + cash[slot]) / 100 - 10000 * int64_t(loanCount[slot]);
    // Reached from 5010000 dollars, which hallAmount, taking off another 10000, shows as 5000000.
    if (dollars > 5009999)
        return FAME_BROKE_THE_BANK;
    // The limits are in cents: less than $100 in hand, less than $100 in the bank, and three
    // loans.
    if (cash[slot] < 10000 && bank[slot] < 10000 && loanCount[slot] == 3)
        return FAME_LOST_IT_ALL;
    return FAME_NONE;
}

int64_t PlayerDatabase::hallAmount(int16_t slot) const {
    if (!isUsed(slot))
        return 0;
    // The final 10000 is the starting money, so the result is gain or loss since the start: a new
    // player has (100000 + 900000) / 100 - 0 - 10000 = 0.
    return (int64_t(cash[slot]) + bank[slot]) / 100 - 10000 * int64_t(loanCount[slot]) - 10000;
}

void PlayerDatabase::statisticsOf(int16_t slot, StatisticsEntry& row) const {
    // No check for a used slot is made, because readRecordEntry calls this for the scratch slot.
    row = StatisticsEntry{};
    std::memcpy(row.name, name[slot], NAME_SIZE);
    row.slot = slot;
    // The odd cents of the cash count towards the bank before both are truncated.
    row.cash = cash[slot] / 100;
    // With cash 150 and bank 250, cash shows 1 and the bank (250 + 50) / 100 = 3, together the
    // true 4 dollars; truncating each alone would show 1 and 2.
    row.bank = (int64_t(bank[slot]) + cash[slot] % 100) / 100;
    row.loans = -10000 * int64_t(loanCount[slot]);
    row.netWorth = row.bank + row.cash + row.loans - 10000;
    row.casinoWinnings = roundedDollars(winnings[slot][WINNINGS_CASINO]);
    row.fridayNightWinnings = roundedDollars(winnings[slot][WINNINGS_FRIDAY_NIGHT]);
    // Prizes are taken out of the tournament category to leave the result of play: 50000 cents
    // with prizes of 300 dollars give 500 - 300 = 200.
    row.tournamentPlay = roundedDollars(winnings[slot][WINNINGS_TOURNAMENT]) - tournamentWinnings[slot][0];
    row.tournamentPrizes = tournamentWinnings[slot][0];
    row.tournamentsWon = tournamentsWon[slot];
    row.tournamentsLost = tournamentsLost[slot];
}

void PlayerDatabase::listCurrentStatistics(StatisticsEntry* rows) const {
    int count = 0;
    // The rows past the used slots stay blank, and the sort below touches only the first count
    // rows. The caller's array must hold STATISTICS_ROWS entries.
    for (int i = 0; i < STATISTICS_ROWS; ++i)
        rows[i] = StatisticsEntry{};
    for (int16_t slot = 0; slot < PLAYER_SLOTS; ++slot)
        if (isUsed(slot))
            statisticsOf(slot, rows[count++]);
    // Selection: the greatest worth first; of equal worths, the name that comes first.
    for (int i = 0; i < count; ++i) {
        int best = i;
        for (int j = i + 1; j < count; ++j)
            if (rows[j].netWorth > rows[best].netWorth ||
                (rows[j].netWorth == rows[best].netWorth && compareNames(rows[j].name, rows[best].name) < 0))
                best = j;
        std::swap(rows[i], rows[best]);
    }
}

void PlayerDatabase::listHallOfFame(HallRecordEntry* rows) {
    listHall(FILE_HALL_OF_FAME, rows);
}

void PlayerDatabase::listHallOfShame(HallRecordEntry* rows) {
    listHall(FILE_HALL_OF_SHAME, rows);
}

// Builds the list by insertion: each record read is put at its sorted place among the rows so far,
// so the array is in order after every file and never holds more than HALL_ROWS.
void PlayerDatabase::listHall(int16_t kind, HallRecordEntry* rows) {
    for (int i = 0; i < HALL_ROWS; ++i)
        rows[i] = HallRecordEntry{};
    int count = 0;
    for (const std::string& file : platform::findFiles(pathOf("*.QVR"))) {
        HallRecordEntry row;
        readRecordEntry(file.c_str(), row, kind);
        // A file that cannot be read, or that decode refuses for this kind, comes back without a
        // name; it is skipped and stays on disk.
        if (!row.name[0])
            continue;
        // The newest stamp first; equal stamps by name, a newcomer after equal ones.
        int place = 0;
        while (place < count &&
               (rows[place].dateStamp > row.dateStamp ||
                (rows[place].dateStamp == row.dateStamp && compareNames(rows[place].name, row.name) <= 0)))
            ++place;
        // The list is full and all its records sort before this one, so this file is the one to
        // go.
        if (place >= HALL_ROWS) {
            removeFile(row.fileName);
            continue;
        }
        // A full list gives up its last row first. Lowering count here also keeps the shift below
        // inside the array.
        if (count == HALL_ROWS)
            removeFile(rows[--count].fileName);
        // Moving from the back keeps overlapping rows from being overwritten before they are
        // copied: with place 1 and count 3, row 2 goes to 3, then row 1 to 2.
        std::move_backward(rows + place, rows + count, rows + count + 1);
        rows[place] = row;
        ++count;
    }
}

// Files.

bool PlayerDatabase::fileNameFree(const std::string& candidate) const {
    // A player's file may have vanished from the folder while the slot still holds its name, so
    // the slots are asked as well as the disk.
    for (int16_t slot = 0; slot < PLAYER_SLOTS; ++slot)
        if (isUsed(slot) && platform::equalsIgnoringCase(fileName[slot], candidate))
            return false;
    return !anythingAt(pathOf(candidate));
}

bool PlayerDatabase::chooseFileName(int16_t slot, int16_t kind) {
    const std::string base = PlayerFile::fileBase(name[slot]);
    // The lowest free number wins. When all are taken, fileName is left untouched and the caller
    // reports it.
    for (int number = 1; number <= PlayerFile::HIGHEST_NUMBER; ++number) {
        const std::string candidate = PlayerFile::fileName(base, number, kind);
        if (fileNameFree(candidate)) {
            std::snprintf(fileName[slot], FILE_NAME_SIZE, "%s", candidate.c_str());
            return true;
        }
    }
    return false;
}

int16_t PlayerDatabase::writeFile(int16_t slot, int16_t kind, const SavedTableRecord* savedTable) {
    // The flag is dropped here, so this overload answers DB_OK even when only the saved table
    // failed to be written.
    bool savedGameWritten = true;
    return writeFile(slot, kind, savedTable, savedGameWritten);
}

int16_t PlayerDatabase::writeFile(int16_t slot, int16_t kind, const SavedTableRecord* savedTable,
                                  bool& savedGameWritten) {
    savedGameWritten = true;
    // Tests the name directly instead of isUsed, because Hall records are written from the scratch
    // slot.
    if (slot < 0 || slot >= SLOTS || !name[slot][0])
        return DB_BAD_ARGUMENT;
    char text[400];
    // Remembered so that a failed write can take back a name chosen in this call.
    const bool named = fileName[slot][0] != 0;
    if (!named && !chooseFileName(slot, kind)) {
        const std::string base = PlayerFile::fileBase(name[slot]);
        std::snprintf(text, sizeof text, "%s could not be saved: the file names %s to %s are all taken.",
                      name[slot], PlayerFile::fileName(base, 1, kind).c_str(),
                      PlayerFile::fileName(base, PlayerFile::HIGHEST_NUMBER, kind).c_str());
        tellWriteFailure(slot, kind, text);
        return DB_FILE_ERROR;
    }

    // The table's file name derives from the player's, so that must be chosen by now. A table may
    // come only with a player slot: savedGameOffered and savedGameSerial have no entry for the
    // scratch slot.
    if (savedTable) {
        const std::string gameName = SavedGameFile::nameFor(fileName[slot]);
        if (!gameName.empty()) {
            if (writeWholeFile(pathOf(gameName), SavedGameFile::encode(*savedTable))) {
                // The file now holds a newer game. Clearing the flag lets takeSavedGame offer it,
                // and clearing the serial keeps a late acceptance of the earlier record from
                // deleting it.
                savedGameOffered[slot] = false;
                savedGameSerial[slot] = 0;
            } else {
                // The failure is told but does not stop the call: the player file is still written
                // below.
                savedGameWritten = false;
                std::snprintf(text, sizeof text, "The current game could not be saved (%s: %s).",
                              gameName.c_str(), std::strerror(errno));
                tellFailure("Save Game", text);
            }
        }
    }

    PlayerFile contents;
    std::memcpy(contents.name, name[slot], NAME_SIZE);
    contents.sex = sex[slot];
    contents.cash = cash[slot];
    contents.bank = bank[slot];
    std::copy(std::begin(winnings[slot]), std::end(winnings[slot]), contents.winnings);
    contents.dateStamp = dateStamp[slot];
    contents.tournamentWinnings = tournamentWinnings[slot][0];
    contents.loanCount = loanCount[slot];
    contents.loanMask = loanMask[slot];
    contents.tournamentsWon = tournamentsWon[slot];
    contents.tournamentsLost = tournamentsLost[slot];
    if (!writeWholeFile(pathOf(fileName[slot]), contents.encode(kind))) {
        // Copied at once, since the calls that build the message may change errno.
        const int error = errno;
        if (kind == FILE_PLAYER)
            std::snprintf(text, sizeof text, "%s could not be saved (%s: %s). The last saved copy is kept.",
                          name[slot], fileName[slot], std::strerror(error));
        else
            std::snprintf(text, sizeof text, "The Hall record of %s could not be written (%s: %s).",
                          name[slot], fileName[slot], std::strerror(error));
        // A name chosen just now names nothing on disk; an older file keeps its name and stays whole.
        if (!named)
            fileName[slot][0] = 0;
        tellWriteFailure(slot, kind, text);
        return DB_FILE_ERROR;
    }
    // Cleared only after a successful write, so a slot that failed stays marked and the next save
    // tries it again.
    changed[slot] = 0;
    if (kind == FILE_PLAYER)
        failureTold[slot] = false;
    return DB_OK;
}

void PlayerDatabase::tellWriteFailure(int16_t slot, int16_t kind, const char* text) {
    // A player file that cannot be written is told once: every hand and the end of the program try
    // it again, and until one succeeds the player would hear the same news each time.
    if (kind == FILE_PLAYER) {
        // Failures of Hall records skip this test and are told every time.
        if (failureTold[slot])
            return;
        failureTold[slot] = true;
    }
    tellFailure(failureCaption(kind), text);
}

int16_t PlayerDatabase::readFile(int16_t slot, int16_t kind) {
    if (slot < 0 || slot >= SLOTS)
        return DB_BAD_ARGUMENT;
    // The caller must have set fileName. The name is emptied before reading, so on every early
    // return the slot counts as unused.
    changed[slot] = 0;
    std::memset(name[slot], 0, NAME_SIZE);
    std::string bytes;
    if (!readWholeFile(pathOf(fileName[slot]), PlayerFile::FILE_BYTES, bytes)) {
        trace("Player database: %s cannot be read.\n", fileName[slot]);
        return DB_FILE_ERROR;
    }
    PlayerFile contents;
    if (!contents.decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), kind)) {
        trace("Player database: %s passed over.\n", fileName[slot]);
        // A refused file also answers DB_OK; callers recognise it by the name left empty.
        return DB_OK;
    }
    sex[slot] = contents.sex;
    cash[slot] = contents.cash;
    bank[slot] = contents.bank;
    std::copy(std::begin(contents.winnings), std::end(contents.winnings), winnings[slot]);
    dateStamp[slot] = contents.dateStamp;
    tournamentWinnings[slot][0] = contents.tournamentWinnings;
    loanCount[slot] = contents.loanCount;
    loanMask[slot] = contents.loanMask;
    tournamentsWon[slot] = contents.tournamentsWon;
    tournamentsLost[slot] = contents.tournamentsLost;
    // The slot's own name is still empty here, so findPlayer can only meet another slot. The
    // figures copied above do not matter then, as a slot without a name is free.
    if (kind == FILE_PLAYER && contents.name[0] && findPlayer(contents.name) >= 0)
        return DB_NAME_EXISTS;
    // Set last, since this is what turns the slot into a used one.
    std::memcpy(name[slot], contents.name, NAME_SIZE);
    return DB_OK;
}

int16_t PlayerDatabase::scanFiles() {
    for (int16_t slot = 0; slot < PLAYER_SLOTS; ++slot) {
        std::memset(name[slot], 0, NAME_SIZE);
        fileName[slot][0] = 0;
        changed[slot] = 0;
        savedGameOffered[slot] = false;
        savedGameSerial[slot] = 0;
    }
    int16_t result = DB_OK;
    for (const std::string& file : platform::findFiles(pathOf("*.QVK"))) {
        // A longer name would be cut when copied into fileName and then point to a different file.
        if (file.size() > size_t(FILE_NAME_LENGTH)) {
            trace("Player database: %s has a name too long for a player file; passed over.\n", file.c_str());
            continue;
        }
        // Searched afresh for each file, so a slot left empty by a refused file serves the next
        // one.
        int16_t slot = 0;
        while (slot < PLAYER_SLOTS && isUsed(slot))
            ++slot;
        // Reached only when a further file exists; exactly twenty good files end normally. This
        // code replaces any DB_FILE_ERROR noted earlier.
        if (slot == PLAYER_SLOTS) {
            trace("Player database: twenty players loaded; %s and the rest wait.\n", file.c_str());
            return DB_NO_FREE_SLOT;
        }
        std::snprintf(fileName[slot], FILE_NAME_SIZE, "%s", file.c_str());
        const int16_t read = readFile(slot, FILE_PLAYER);
        if (read == DB_NAME_EXISTS)
            moveAside(file);
        // One unreadable file does not hide the players after it.
        if (read == DB_FILE_ERROR && result == DB_OK)
            result = read;
        // Without this, a free slot would keep the name of a file it did not load.
        if (!isUsed(slot))
            fileName[slot][0] = 0;
    }
    return result;
}

void PlayerDatabase::moveAside(const std::string& file) {
    for (int number = 1; number <= PlayerFile::HIGHEST_NUMBER; ++number) {
        // The tries for A.QVK are A.QVK.dup, A.QVK.dup2, A.QVK.dup3 and so on.
        const std::string aside = file + ".dup" + (number > 1 ? std::to_string(number) : std::string());
        if (anythingAt(pathOf(aside)))
            continue;
        const std::string from = platform::resolvePath(pathOf(file));
        const std::string to = platform::resolvePath(pathOf(aside));
        if (std::rename(from.c_str(), to.c_str()) == 0)
            trace("Player database: %s holds a name already loaded; moved to %s.\n", file.c_str(),
                  aside.c_str());
        else
            trace("Player database: %s holds a name already loaded and cannot be moved: %s.\n", file.c_str(),
                  std::strerror(errno));
        // Only the first free name is tried; a failed rename leaves the file where it is.
        return;
    }
    trace("Player database: %s holds a name already loaded; left in place.\n", file.c_str());
}

void PlayerDatabase::removeFile(const std::string& file) {
    const std::string path = platform::resolvePath(pathOf(file));
    if (std::remove(path.c_str()) != 0 && errno != ENOENT)
        trace("Player database: %s could not be deleted: %s.\n", file.c_str(), std::strerror(errno));
}

int16_t PlayerDatabase::saveAll() {
    for (int16_t slot = 0; slot < PLAYER_SLOTS; ++slot) {
        if (!isUsed(slot) || !changed[slot])
            continue;
        const int16_t result = writeFile(slot, FILE_PLAYER, nullptr);
        // The slots not reached keep their changed mark for the next save.
        if (result != DB_OK)
            return result;
    }
    return DB_OK;
}

int16_t PlayerDatabase::saveAllWithGame(int16_t slot, const SavedTableRecord* savedTable) {
    // takeSavedGame makes the same comparison when reading, so a table stored under another
    // player's name would never be handed back.
    if (!isUsed(slot) || !savedTable || !sameName(savedTable->playerName, name[slot]))
        return DB_BAD_ARGUMENT;
    bool savedGameWritten = true;
    for (int16_t other = 0; other < PLAYER_SLOTS; ++other) {
        int16_t result = DB_OK;
        // Written even when unchanged, because the table has to reach the disk.
        if (other == slot)
            result = writeFile(other, FILE_PLAYER, savedTable, savedGameWritten);
        else if (isUsed(other) && changed[other])
            result = writeFile(other, FILE_PLAYER, nullptr);
        if (result != DB_OK)
            return result;
    }
    // A failed saved game does not end the loop, so the other players are saved before it is
    // reported.
    return savedGameWritten ? DB_OK : DB_FILE_ERROR;
}

int16_t PlayerDatabase::writeRecord(int16_t slot, int16_t kind) {
    if (!isUsed(slot))
        return DB_BAD_ARGUMENT;
    const int16_t s = SCRATCH_SLOT;
    // An empty file name makes writeFile choose an unused one, so a new record does not replace an
    // older one.
    fileName[s][0] = 0;
    std::memcpy(name[s], name[slot], NAME_SIZE);
    sex[s] = sex[slot];
    cash[s] = cash[slot];
    bank[s] = bank[slot];
    std::copy(std::begin(winnings[slot]), std::end(winnings[slot]), winnings[s]);
    tournamentWinnings[s][0] = tournamentWinnings[slot][0];
    loanCount[s] = loanCount[slot];
    loanMask[s] = loanMask[slot];
    tournamentsWon[s] = tournamentsWon[slot];
    tournamentsLost[s] = tournamentsLost[slot];
    // The stamp is taken at this moment rather than copied; listHall sorts by it.
    dateStamp[s] = recordDateStamp(std::time(nullptr));
    return writeFile(s, kind, nullptr);
}

void PlayerDatabase::readRecordEntry(const char* recordFileName, HallRecordEntry& row, int16_t kind) {
    row = HallRecordEntry{};
    // The row is already blank, so leaving here or below gives the empty name that listHall skips.
    if (!recordFileName || std::strlen(recordFileName) > size_t(FILE_NAME_LENGTH))
        return;
    const int16_t s = SCRATCH_SLOT;
    std::snprintf(fileName[s], FILE_NAME_SIZE, "%s", recordFileName);
    // Both tests are needed: a file that decode refuses gives DB_OK with an empty name.
    if (readFile(s, kind) != DB_OK || !name[s][0])
        return;
    StatisticsEntry figures;
    statisticsOf(s, figures);
    std::memcpy(row.name, name[s], NAME_SIZE);
    std::memcpy(row.fileName, fileName[s], FILE_NAME_SIZE);
    row.dateStamp = dateStamp[s];
    row.netWorth = figures.netWorth;
    row.casinoWinnings = figures.casinoWinnings;
    row.fridayNightWinnings = figures.fridayNightWinnings;
    row.tournamentPlay = figures.tournamentPlay;
    row.tournamentPrizes = figures.tournamentPrizes;
    row.tournamentsWon = figures.tournamentsWon;
    row.tournamentsLost = figures.tournamentsLost;
}

// Saved games.

SavedTableRecord* PlayerDatabase::takeSavedGame(int16_t slot) {
    if (!isUsed(slot) || savedGameOffered[slot])
        return nullptr;
    const std::string gameName = SavedGameFile::nameFor(fileName[slot]);
    if (gameName.empty())
        return nullptr;
    std::string bytes;
    if (!readWholeFile(pathOf(gameName), SavedGameFile::FILE_BYTES, bytes))
        return nullptr;
    SavedTableRecord* record =
        SavedGameFile::decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    // The file stays, and as the offered flag is not yet set, a later call may try it again.
    if (!record) {
        trace("Player database: %s is kept and not used.\n", gameName.c_str());
        return nullptr;
    }
    if (!sameName(record->playerName, name[slot])) {
        trace("Player database: %s holds the game of another player; kept and not used.\n", gameName.c_str());
        // The caller never sees this record, so it has to be released here.
        releaseSavedTable(record);
        return nullptr;
    }
    savedGameOffered[slot] = true;
    // The serial is how savedGameAccepted later recognises this record and finds the slot whose
    // file to delete.
    savedGameSerial[slot] = record->serial;
    return record;
}

void PlayerDatabase::savedGameAccepted(const SavedTableRecord& record) {
    for (int16_t slot = 0; slot < PLAYER_SLOTS; ++slot) {
        // A serial of 0 means nothing is awaiting acceptance, so a record whose serial is 0
        // matches no slot.
        if (!isUsed(slot) || !savedGameOffered[slot] || savedGameSerial[slot] == 0 ||
            savedGameSerial[slot] != record.serial)
            continue;
        // The offered flag stays set: nothing more is offered for this slot until writeFile stores
        // a new game, the player is reset or the files are scanned again.
        savedGameSerial[slot] = 0;
        removeFile(SavedGameFile::nameFor(fileName[slot]));
    }
}

void PlayerDatabase::discardSavedGame(int16_t slot) {
    // The slot must be a player's, as the callers check with isUsed; these arrays end before the
    // scratch slot. With the serial gone, a record still held by a table no longer matches.
    savedGameOffered[slot] = false;
    savedGameSerial[slot] = 0;
    const std::string gameName = SavedGameFile::nameFor(fileName[slot]);
    if (!gameName.empty())
        removeFile(gameName);
}
