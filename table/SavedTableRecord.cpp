/*
 * Moves a table snapshot to and from a file in a fixed byte layout and repairs one whose values
 * cannot be used. Reading only transfers bytes and judges nothing, so mend has to run on a record
 * that was read before its fields are used as indexes or counts. Within mend the order matters:
 * seats are settled first, then the dealer positions, then the tournament, whose outcome decides
 * what happens to money set aside. Each repair is traced with the old value before it is
 * overwritten.
 */
#include "table/SavedTableRecord.h"

#include "engine/Trace.h"
#include "table/RecordFile.h"
#include "table/TableLimits.h"

#include <cstdint>
#include <cstring>

namespace {

// Splits the value by shifts, lowest byte first, so the file is the same whatever the machine's
// byte order: 3752 is written as A8 0E 00 00.
bool writeInt(RecordFile& file, int32_t value) {
    const uint32_t v = static_cast<uint32_t>(value);
    const uint8_t bytes[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    return file.writeBytes(bytes, 4) == 4;
}

// On a short read the target keeps its old value.
bool readInt(RecordFile& file, int32_t& value) {
    uint8_t bytes[4];
    if (file.readBytes(bytes, 4) != 4)
        return false;
    // The bytes are widened to unsigned before shifting, so a top byte of 80 or more in hex does
    // not shift into a sign bit.
    value = static_cast<int32_t>(uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
                                 uint32_t(bytes[3]) << 24);
    return true;
}

// A rotation seat may also be -1 (not started yet).
void mendSeatField(int32_t& field, const char* name, int32_t lowest, int32_t replacement) {
    // Both ends count: with lowest -1 the accepted values are -1 to 7, with lowest 0 they are 0 to
    // 7.
    if (field >= lowest && field < SavedTableRecord::SEATS)
        return;
    trace("Saved table: %s %d out of range, %d used.\n", name, field, replacement);
    field = replacement;
}

} // namespace

// The fields have no initialisers in the class, so a field added there must be zeroed here as
// well.
SavedTableRecord::SavedTableRecord() {
    std::memset(playerName, 0, sizeof playerName);
    game = tableLevel = stakesMultiplier = 0;
    std::memset(kind, 0, sizeof kind);
    std::memset(personality, 0, sizeof personality);
    std::memset(money, 0, sizeof money);
    std::memset(reserve, 0, sizeof reserve);
    std::memset(observations, 0, sizeof observations);
    dealer = fridayRotationSeat = mainRotationSeat = startSeat = 0;
    tournamentOn = tournamentHandsPlayed = tournamentLength = tournamentBuyIn = 0;
    savedLevel = savedMultiplier = 0;
}

void SavedTableRecord::destroySeats() {
    std::memset(observations, 0, sizeof observations);
}

void releaseSavedTable(SavedTableRecord* record) {
    if (!record)
        return;
    record->destroySeats();
    delete record;
}

// The order of the transfers is the file format, and read must mirror it exactly. A failure
// returns at once and leaves the bytes already written in the file.
int SavedTableRecord::write(RecordFile& file) const {
    // The name field is the name's characters, then zeros; a 10-character name has no terminator.
    char name[NAME_FIELD] = {};
    for (int i = 0; i < NAME_FIELD && playerName[i]; ++i)
        name[i] = playerName[i];
    if (file.writeBytes(name, NAME_FIELD) != NAME_FIELD)
        return 0;
    if (!writeInt(file, game) || !writeInt(file, tableLevel) || !writeInt(file, stakesMultiplier))
        return 0;
    // A seat takes 16 + 3752 = 3768 bytes, so seat 2 starts at 22 + 2 * 3768 = 7558 and the ten
    // closing numbers start at 30166.
    for (int i = 0; i < SEATS; ++i) {
        if (!writeInt(file, kind[i]) || !writeInt(file, personality[i]) || !writeInt(file, money[i]) ||
            !writeInt(file, reserve[i]))
            return 0;
        if (file.writeBytes(observations[i], OBSERVATION_BYTES) != OBSERVATION_BYTES)
            return 0;
    }
    const int32_t tail[10] = {dealer,       fridayRotationSeat,    mainRotationSeat, startSeat,
                              tournamentOn, tournamentHandsPlayed, tournamentLength, tournamentBuyIn,
                              savedLevel,   savedMultiplier};
    for (int32_t value : tail)
        if (!writeInt(file, value))
            return 0;
    return 1;
}

// A failed read leaves the record partly overwritten, with the fields before the failure new and
// the later ones old, so it should be used only after an answer of 1.
int SavedTableRecord::read(RecordFile& file) {
    if (file.readBytes(playerName, NAME_FIELD) != NAME_FIELD)
        return 0;
    // The file field may fill all ten characters without a terminator; the two spare bytes of the
    // array supply it.
    playerName[NAME_FIELD] = 0;
    playerName[NAME_FIELD + 1] = 0;
    if (!readInt(file, game) || !readInt(file, tableLevel) || !readInt(file, stakesMultiplier))
        return 0;
    for (int i = 0; i < SEATS; ++i) {
        if (!readInt(file, kind[i]) || !readInt(file, personality[i]) || !readInt(file, money[i]) ||
            !readInt(file, reserve[i]))
            return 0;
        if (file.readBytes(observations[i], OBSERVATION_BYTES) != OBSERVATION_BYTES)
            return 0;
    }
    int32_t* tail[10] = {&dealer,       &fridayRotationSeat,    &mainRotationSeat, &startSeat,
                         &tournamentOn, &tournamentHandsPlayed, &tournamentLength, &tournamentBuyIn,
                         &savedLevel,   &savedMultiplier};
    for (int32_t* value : tail)
        if (!readInt(file, *value))
            return 0;
    return 1;
}

// The scan does not stop at a match, which is what makes the last human seat win.
int SavedTableRecord::humanSeat() const {
    int seat = -1;
    for (int i = 0; i < SEATS; ++i)
        if (kind[i] == PLAYER_HUMAN)
            seat = i;
    return seat;
}

bool SavedTableRecord::mend(bool offline) {
    // The game is bounded like the setting; network play is never resumed from a record offline.
    const int32_t storedGame = static_cast<int16_t>(game & 0xFFFF);
    // Only the low 16 bits are judged, with their sign: 65535 reads as -1. That value passes only
    // when not offline; other values outside 0 to 23 become 12.
    if (storedGame < 0 || storedGame > 23) {
        if (storedGame != -1 || offline) {
            trace("Saved table: game %d refused, 12 used.\n", storedGame);
            game = 12;
        }
    }

    // Found before the loop changes any kind. With humans in seats 1 and 4 this is 4, so seat 1 is
    // emptied and seat 4 stays.
    const int human = humanSeat();
    int occupied = 0;
    for (int i = 0; i < SEATS; ++i) {
        bool empty = kind[i] == PLAYER_EMPTY;
        if (kind[i] < PLAYER_EMPTY || kind[i] > PLAYER_REMOTE || (offline && kind[i] == PLAYER_REMOTE)) {
            trace("Saved table: seat %d of kind %d emptied.\n", i, kind[i]);
            empty = true;
        } else if (kind[i] == PLAYER_HUMAN && i != human) {
            // One person sits at the table; the seat that counts is the last one.
            trace("Saved table: second human seat %d emptied.\n", i);
            empty = true;
        } else if (kind[i] == PLAYER_COMPUTER && (personality[i] < 1 || personality[i] > 10)) {
            // A computer player without a valid personality cannot be kept, so the seat is given
            // up. The human and remote players below keep their seat and get a stock number
            // instead.
            trace("Saved table: seat %d with personality %d emptied.\n", i, personality[i]);
            empty = true;
        } else if (!empty && (personality[i] < 1 || personality[i] > 12)) {
            const int32_t number = kind[i] == PLAYER_HUMAN ? 11 : 12;
            trace("Saved table: seat %d personality %d, %d used.\n", i, personality[i], number);
            personality[i] = number;
        }
        if (empty) {
            // This must look at the kind before it is overwritten below: the observations are
            // cleared only for a seat that is being emptied now.
            if (kind[i] != PLAYER_EMPTY)
                std::memset(observations[i], 0, OBSERVATION_BYTES);
            kind[i] = PLAYER_EMPTY;
            personality[i] = 0;
            money[i] = 0;
            reserve[i] = 0;
            continue;
        }
        ++occupied;
        if (money[i] < 0) {
            trace("Saved table: seat %d money %d, 0 used.\n", i, money[i]);
            money[i] = 0;
        }
    }
    if (occupied == 0) {
        trace("Saved table: no seat is occupied; refused.\n");
        return false;
    }

    mendSeatField(dealer, "dealer", 0, 0);
    mendSeatField(fridayRotationSeat, "Friday Night rotation", -1, -1);
    mendSeatField(mainRotationSeat, "main rotation", -1, -1);
    mendSeatField(startSeat, "start seat", 0, 0);

    // Switching the tournament off here, before the next test, sends the record into the branch
    // that returns the reserves, so no money stays set aside for a tournament that has ended.
    if (tournamentOn && (tournamentLength <= 0 || tournamentBuyIn <= 0 || tournamentHandsPlayed < 0)) {
        trace("Saved table: tournament %d/%d with buy-in %d ended.\n", tournamentHandsPlayed,
              tournamentLength, tournamentBuyIn);
        tournamentOn = 0;
    }
    if (tournamentOn) {
        // The tournament's end goes back to these.
        if (storedTableLevel(savedLevel) != savedLevel ||
            storedStakesMultiplier(savedMultiplier) != savedMultiplier) {
            trace("Saved table: level %d and multiplier %d to return to after the tournament mended.\n",
                  savedLevel, savedMultiplier);
            savedLevel = storedTableLevel(savedLevel);
            savedMultiplier = storedStakesMultiplier(savedMultiplier);
        }
    } else {
        // Money is only set aside during a tournament; outside one it goes back on the table.
        for (int i = 0; i < SEATS; ++i) {
            if (reserve[i] == 0)
                continue;
            trace("Saved table: seat %d reserve %d outside a tournament put back.\n", i, reserve[i]);
            // The sum is taken in 64 bits because two valid amounts can exceed 32: 2,000,000,000 +
            // 500,000,000 is held at 2,147,483,647. A negative reserve can pull the sum below
            // zero, and 100 - 300 becomes 0.
            const int64_t sum = int64_t(money[i]) + reserve[i];
            money[i] = sum < 0 ? 0 : sum > INT32_MAX ? INT32_MAX : int32_t(sum);
            reserve[i] = 0;
        }
    }
    return true;
}
