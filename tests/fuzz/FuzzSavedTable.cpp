// A saved table record from the fuzzer's bytes (then one byte: bit 0 set while a network game exists):
// read, written back, mended, and offline taken over by a table, whose own record then needs no mending.
#include "FuzzSupport.h"

#include "engine/LittleEndian.h"
#include "support/TableFakes.h"
#include "table/Player.h"
#include "table/SavedTableRecord.h"
#include "table/TableLimits.h"

#include <cstring>
#include <vector>

namespace {

using fuzz::require;

// Serialises a record so that two of them can be compared byte by byte; it also checks that the
// write succeeds at the full record length.
std::vector<uint8_t> fileBytes(const SavedTableRecord& record) {
    MemoryRecordFile file;
    require(record.write(file) == 1 && file.bytes.size() == size_t(SavedTableRecord::RECORD_BYTES),
            "a record writes whole");
    return file.bytes;
}

// What the record promises the table once mended.
void requireMended(const SavedTableRecord& before, const SavedTableRecord& r, bool offline) {
    // The game number is the low 16 bits taken as signed, so 0xFFFF means -1, which only a network
    // game may keep.
    const int game = int16_t(r.game & 0xFFFF);
    require((game >= 0 && game <= 23) || (game == -1 && !offline), "the game is one the table knows");
    int humans = 0, occupied = 0;
    for (int i = 0; i < SavedTableRecord::SEATS; ++i) {
        const int kind = r.kind[i];
        require(kind >= PLAYER_EMPTY && kind <= PLAYER_REMOTE && !(offline && kind == PLAYER_REMOTE),
                "a seat is of a kind the table can seat");
        humans += kind == PLAYER_HUMAN;
        if (kind == PLAYER_EMPTY) {
            require(r.personality[i] == 0 && r.money[i] == 0 && r.reserve[i] == 0,
                    "an empty seat holds nothing");
            // Only a seat that mending itself emptied must have its observations zeroed. One that
            // was already empty in the input is not checked, so its old bytes may remain.
            if (before.kind[i] != PLAYER_EMPTY)
                for (uint8_t byte : r.observations[i])
                    require(byte == 0, "an emptied seat forgets what it saw");
            continue;
        }
        ++occupied;
        // Mending may empty a seat but not turn it into another kind. A record with two humans can
        // therefore meet the limit of one below only by losing a seat.
        require(kind == before.kind[i], "an occupied seat keeps its kind");
        require(kind == PLAYER_COMPUTER ? r.personality[i] >= 1 && r.personality[i] <= 10
                                        : r.personality[i] >= 1 && r.personality[i] <= 12,
                "a seat has a personality of its kind");
        require(r.money[i] >= 0, "a seat's money is not negative");
        require(std::memcmp(r.observations[i], before.observations[i], SavedTableRecord::OBSERVATION_BYTES) ==
                    0,
                "an occupied seat keeps its observations");
    }
    require(humans <= 1, "one person sits at the table");
    require(occupied > 0, "a mended record seats somebody");
    require(r.dealer >= 0 && r.dealer < 8 && r.startSeat >= 0 && r.startSeat < 8,
            "the dealer and start are seats");
    // -1 stands for a rotation that has not begun, which the dealer and start seat above may not
    // use.
    require(r.fridayRotationSeat >= -1 && r.fridayRotationSeat < 8 && r.mainRotationSeat >= -1 &&
                r.mainRotationSeat < 8,
            "the rotations are seats, or not started");
    if (r.tournamentOn) {
        require(r.tournamentLength > 0 && r.tournamentBuyIn > 0 && r.tournamentHandsPlayed >= 0,
                "a tournament has a length and a buy-in");
        // Both functions must return their argument unchanged, which shows that the stored level
        // and multiplier are already values the table would keep.
        require(storedTableLevel(r.savedLevel) == r.savedLevel &&
                    storedStakesMultiplier(r.savedMultiplier) == r.savedMultiplier,
                "a tournament returns to limits the table has");
    } else {
        for (int i = 0; i < SavedTableRecord::SEATS; ++i)
            require(r.reserve[i] == 0, "money is set aside only in a tournament");
    }
    // The whole name field is compared, including the bytes after its NUL, so mending may not tidy
    // it.
    require(std::memcmp(r.playerName, before.playerName, sizeof r.playerName) == 0 &&
                r.tableLevel == before.tableLevel && r.stakesMultiplier == before.stakesMultiplier,
            "the name and the limits are left to the table");
}

// The table seats what the mended record holds; the record it saves in turn holds the same seats.
void requireSeatedAsMended(PokerTable& table, const SavedTableRecord& mended, const SavedTableRecord& saved) {
    // The order of the tests matters: the dealer's number is checked before it is used as a seat
    // index, and the seat pointer before its kind is read.
    require(table.getDealer() >= 0 && table.getDealer() < 8 && table.getSeat(table.getDealer()) &&
                table.getSeat(table.getDealer())->getKind() != PLAYER_EMPTY,
            "the dealer sits at the table");
    // Both flags are reduced to true or false first, because two different nonzero values still
    // agree.
    require((table.isTournament() != 0) == (mended.tournamentOn != 0),
            "a tournament resumes when one was saved");
    for (int i = 0; i < 8; ++i) {
        const Player* seat = table.getSeat(i);
        require(seat != nullptr && seat->getKind() == mended.kind[i], "every seat is of its saved kind");
        require(saved.kind[i] == mended.kind[i], "the table saves the seats it took");
        if (mended.kind[i] == PLAYER_EMPTY)
            continue;
        // Money and reserve are checked twice, on the live player and in the record the table
        // saves, so an error in either seating or saving is caught.
        require(seat->getMoney() == mended.money[i] && seat->getReserve() == mended.reserve[i],
                "a seat's money is its saved money");
        require(saved.personality[i] == mended.personality[i] && saved.money[i] == mended.money[i] &&
                    saved.reserve[i] == mended.reserve[i],
                "the table saves each seat as it took it");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0; // the memory file would copy from no bytes at all
    MemoryRecordFile file;
    file.bytes.assign(data, data + size);
    // Lives on the heap because its owner varies: this function releases it on the early returns,
    // and otherwise the table takes it over.
    auto* record = new SavedTableRecord;
    const int read = record->read(file);
    // Extra bytes after the record do not make the read fail; the first of them serves as the
    // control byte further down.
    require(read == (size >= size_t(SavedTableRecord::RECORD_BYTES) ? 1 : 0),
            "a record reads exactly when the file holds all of it");
    if (!read) {
        releaseSavedTable(record);
        return 0;
    }
    // Written back, it is the file as read (a name ends at its first zero).
    const std::vector<uint8_t> written = fileBytes(*record);
    // Bytes after the name's first zero are not kept. A field starting 'A', 'l', 0, 'x' gives
    // nameEnd 2, so the written field must be "Al" followed by zeros to its end. Everything beyond
    // the field must match the input exactly.
    const size_t nameEnd = strnlen(reinterpret_cast<const char*>(data), SavedTableRecord::NAME_FIELD);
    const size_t nameField = SavedTableRecord::NAME_FIELD;
    const uint8_t zeros[SavedTableRecord::NAME_FIELD] = {};
    require(std::memcmp(written.data(), data, nameEnd) == 0 &&
                std::memcmp(written.data() + nameEnd, zeros, nameField - nameEnd) == 0 &&
                std::memcmp(written.data() + nameField, data + nameField, written.size() - nameField) == 0,
            "a record writes back as it was read");

    // With no byte after the record the run is offline; a following byte of 1 makes it online, and
    // 2 leaves it offline. The size test comes first so that the index stays within the input.
    const bool offline =
        !(size > size_t(SavedTableRecord::RECORD_BYTES) && (data[SavedTableRecord::RECORD_BYTES] & 1));
    // A second copy is read from the same bytes because mending works in place: the untouched
    // record is needed for the comparison and is later handed to the table unmended.
    SavedTableRecord* mended = new SavedTableRecord;
    MemoryRecordFile again;
    again.bytes = file.bytes;
    mended->read(again);
    // Refusal is acceptable only when every seat ended up empty; a record that still seats
    // somebody must be taken.
    if (!mended->mend(offline)) {
        for (int i = 0; i < SavedTableRecord::SEATS; ++i)
            require(mended->kind[i] == PLAYER_EMPTY, "only a record that seats nobody is refused");
        releaseSavedTable(mended);
        releaseSavedTable(record);
        return 0;
    }
    requireMended(*record, *mended, offline);
    const std::vector<uint8_t> once = fileBytes(*mended);
    // Mending must settle in one pass: a second call succeeds and changes no byte.
    require(mended->mend(offline) && fileBytes(*mended) == once, "a mended record needs no more mending");
    // Only an offline record goes on to a real table; an online one ends here, and both copies are
    // released.
    if (!offline) {
        releaseSavedTable(mended);
        releaseSavedTable(record);
        return 0;
    }

    TableFixture fixture;
    // Ownership passes to the table during build(), which must clear this pointer. From here on
    // this function must not release the record, so only the two other copies are released at the
    // end.
    fixture.casino.resumeTable = record;
    PokerTable& table = fixture.build();
    require(fixture.casino.resumeTable == nullptr, "the table takes the record over");
    SavedTableRecord* saved = table.buildSavedTable();
    // The table was given the unmended record, yet it is compared with the mended copy, so it has
    // to arrive at the same seats by its own loading.
    requireSeatedAsMended(table, *mended, *saved);
    // Taken before mend() runs, since that call may alter the record it is given.
    const std::vector<uint8_t> before = fileBytes(*saved);
    require(saved->mend(true) && fileBytes(*saved) == before, "a table saves a record that needs no mending");
    releaseSavedTable(saved);
    releaseSavedTable(mended);
    return 0;
}
