#pragma once

#include "casino/HallRecordEntry.h"
#include "casino/PlayerFile.h"
#include "casino/StatisticsEntry.h"
#include "engine/CountedObject.h"

#include <cstddef>
#include <cstdint>
#include <string>

class SavedTableRecord;

// Result codes.
constexpr int16_t DB_OK = 0;
constexpr int16_t DB_NO_FREE_SLOT = -1;
constexpr int16_t DB_BAD_ARGUMENT = -2;
constexpr int16_t DB_NAME_EXISTS = -3;
constexpr int16_t DB_NOT_FOUND = -4;
constexpr int16_t DB_FILE_ERROR = -5;

// Fame status; the same values are the kinds of the Hall record files.
constexpr int16_t FAME_NONE = 0;
constexpr int16_t FAME_BROKE_THE_BANK = 1;
constexpr int16_t FAME_LOST_IT_ALL = 2;

// The user's stored players, twenty at most, each kept in a player file of its own in the program's
// folder, with the Hall record files of retired players beside them. Every change marks the slot
// changed; saves write the changed slots. Files are outside input: they are checked and clamped as
// they are read, and written only whole, through the platform's safe file replacement, so that a
// crash or a full disk leaves the old file or the new one and never a torn one. A write that fails
// is told to the player; the old file stays.
class PlayerDatabase : public CountedObject {
public:
    static constexpr int16_t PLAYER_SLOTS = 20;
    // A working slot through which record files are written and read; it never holds a player.
    static constexpr int16_t SCRATCH_SLOT = 20;
    static constexpr int SLOTS = 21;
    static constexpr int NAME_SIZE = PlayerFile::NAME_SIZE;
    // Names of files without their folder: at most 12 characters.
    static constexpr int FILE_NAME_LENGTH = 12;
    static constexpr int FILE_NAME_SIZE = FILE_NAME_LENGTH + 1;
    static constexpr int STATISTICS_ROWS = PLAYER_SLOTS;
    static constexpr int HALL_ROWS = 50;
    // A new or reset player: $1,000 in cash and $9,000 in the bank, $10,000 in all.
    static constexpr int32_t START_CASH = 100000;
    static constexpr int32_t START_BANK = 900000;

    // Every slot free; the files live in the program folder the platform gives.
    PlayerDatabase();
    ~PlayerDatabase() override = default;

    // Names and slots.
    // The slot's name into an 11-byte buffer (empty for a slot outside 0..20); answers 0.
    int16_t getName(int16_t slot, char* buffer) const;
    // The used slots' names in slot order as 11-byte entries, then empty ones: 21 entries in all.
    void listNames(char* buffer) const;
    // The slot holding the name, ignoring case; DB_BAD_ARGUMENT for an empty name, else DB_NOT_FOUND.
    int16_t findPlayer(const char* playerName) const;
    // The first free slot gets the name (its first 10 characters), the sex and the starting values;
    // nothing is written yet. DB_BAD_ARGUMENT for an empty name or one with control characters,
    // DB_NAME_EXISTS, DB_NO_FREE_SLOT.
    int16_t addPlayer(const char* playerName, int32_t playerSex);
    // The player, its file and its saved game go.
    int16_t deletePlayer(int16_t slot);
    int16_t resetPlayer(int16_t slot);
    int16_t resetPlayerByName(const char* playerName);
    // A Hall record of the kind is written from the player, who then starts again; when the record
    // cannot be written nothing changes.
    int16_t retirePlayer(int16_t slot, int16_t kind);
    // The starting values; name, sex and file name stay, changed is left to the caller.
    void resetValues(int16_t slot);

    // Figures; getters answer 0 for a slot that holds no player, setters do nothing there.
    int32_t getSex(int16_t slot) const;
    void setSex(int16_t slot, int32_t playerSex);
    int32_t getCash(int16_t slot) const;
    // The change is counted in the winnings of the category (WINNINGS_NONE -1 counts nothing).
    void setCash(int16_t slot, int32_t cents, int32_t category);
    int32_t getBank(int16_t slot) const;
    void setBank(int16_t slot, int32_t cents);
    void addTournamentWinnings(int16_t slot, int32_t dollars, int32_t index);
    void countTournamentResult(int16_t slot, int32_t won, int32_t index);
    int16_t getLoanCount(int16_t slot) const;
    int32_t hasLoan(int16_t slot, int32_t company) const;
    // One loan per company, and only the ATM's three companies lend, so at most three loans.
    void takeLoan(int16_t slot, int32_t company);
    void repayLoan(int16_t slot, int32_t company);

    // Hall of Fame or Hall of Shame, or FAME_NONE.
    int16_t checkFameOrShame(int16_t slot) const;
    // The amount the Hall notice shows: (cash + bank) / 100 - 10000 x loans - 10000, in dollars.
    int64_t hallAmount(int16_t slot) const;
    // 20 rows, the greatest net worth first, equal worths by name.
    void listCurrentStatistics(StatisticsEntry* rows) const;
    // 50 rows each, from the record files of the kind, the newest first; the record files of the
    // kind beyond the newest 50 are deleted.
    void listHallOfFame(HallRecordEntry* rows);
    void listHallOfShame(HallRecordEntry* rows);

    // Files.
    // Loads the player files of the program folder into slots 0..19.
    int16_t scanFiles();
    // Writes every changed player; stops at the first failure and answers its code.
    int16_t saveAll();
    // As saveAll, and the slot is written in any case, with the saved table as its saved game; the
    // table must be the slot's player's. DB_FILE_ERROR also when only the saved game failed.
    int16_t saveAllWithGame(int16_t slot, const SavedTableRecord* savedTable);
    // The player's saved game as a new record owned by the caller, or null. The file stays on disk
    // until a table has accepted the record (savedGameAccepted): a game the table refuses is kept,
    // and is offered once per session only, so that it never stands in for a later snapshot.
    SavedTableRecord* takeSavedGame(int16_t slot);
    // A table kept this record; when it is a saved game taken from disk, its file goes now.
    void savedGameAccepted(const SavedTableRecord& record);

    int16_t writeFile(int16_t slot, int16_t kind, const SavedTableRecord* savedTable);
    int16_t readFile(int16_t slot, int16_t kind);
    int16_t writeRecord(int16_t slot, int16_t kind);
    // An empty name in the row means the file was refused.
    void readRecordEntry(const char* recordFileName, HallRecordEntry& row, int16_t kind);

    // The slots, as parallel arrays.
    int32_t changed[SLOTS] = {};
    char fileName[SLOTS][FILE_NAME_SIZE] = {};
    char name[SLOTS][NAME_SIZE] = {};
    int32_t sex[SLOTS] = {};
    int32_t cash[SLOTS] = {};
    int32_t bank[SLOTS] = {};
    int32_t winnings[SLOTS][3] = {};
    int32_t dateStamp[SLOTS] = {};
    int32_t tournamentWinnings[SLOTS][1] = {};
    int16_t loanCount[SLOTS] = {};
    int16_t loanMask[SLOTS] = {};
    int32_t tournamentsWon[SLOTS] = {};
    int32_t tournamentsLost[SLOTS] = {};
    // The folder of every file, ending in "/" (empty: the working folder).
    std::string programDir;

private:
    bool isUsed(int16_t slot) const;
    std::string pathOf(const std::string& file) const;
    // A file name that neither a file of the folder (whatever its case) nor another slot holds.
    bool fileNameFree(const std::string& candidate) const;
    bool chooseFileName(int16_t slot, int16_t kind);
    // savedGameWritten tells whether the saved table, if any, reached its file.
    int16_t writeFile(int16_t slot, int16_t kind, const SavedTableRecord* savedTable, bool& savedGameWritten);
    void statisticsOf(int16_t slot, StatisticsEntry& row) const;
    void listHall(int16_t kind, HallRecordEntry* rows);
    // Drops the player's saved game with its file.
    void discardSavedGame(int16_t slot);
    // A second file of a name already loaded goes to a name the scan passes over.
    void moveAside(const std::string& file);
    void removeFile(const std::string& file);
    // The failure of a player file's write is told until the next write of it succeeds.
    void tellWriteFailure(int16_t slot, int16_t kind, const char* text);

    // The saved game handed out to a table, by the record's serial, until accepted.
    int32_t savedGameSerial[PLAYER_SLOTS] = {};
    bool savedGameOffered[PLAYER_SLOTS] = {};
    bool failureTold[SLOTS] = {};
};

// The date stamp of a record written at the time: (Y x 1000 + M x 32 + D) x 100 + the minute of
// the day modulo 100, in UTC; only the order matters.
int32_t recordDateStamp(int64_t unixSeconds);
