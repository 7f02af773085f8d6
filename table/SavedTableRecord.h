#pragma once

#include "engine/CountedObject.h"
#include "table/PlayerKind.h"

#include <cstdint>

class RecordFile;

// A picture of the table between two hands: whose table it is, the game and limits, every seat and
// the dealer rotations and tournament. It serves as a snapshot in memory and, inside the saved-game
// file, as a file format: little-endian, no padding, the seats interleaved (each seat's four
// numbers, then its observation block), 30206 bytes in all.
class SavedTableRecord : public CountedObject {
public:
    static constexpr int SEATS = 8;
    static constexpr int NAME_SIZE = 12;
    static constexpr int NAME_FIELD = 10; // characters stored in the file
    static constexpr int OBSERVATION_BYTES = 3752;
    static constexpr int SEAT_BYTES = 16 + OBSERVATION_BYTES;
    static constexpr int FIRST_SEAT_OFFSET = 22;
    static constexpr int RECORD_BYTES = FIRST_SEAT_OFFSET + SEATS * SEAT_BYTES + 10 * 4;

    // All zero, the observation blocks included.
    SavedTableRecord();
    ~SavedTableRecord() override = default;

    // Ends the eight observation blocks before the record is freed; they are plain bytes here, so
    // this only clears them.
    void destroySeats();

    // Field by field in file order; 0 at the first transfer that does not complete, else 1.
    int write(RecordFile& file) const;
    int read(RecordFile& file);

    // A record is outside input: brings every field the table indexes or counts with back to
    // something a table can be built from, tracing each change. offline: no network game exists.
    // Answers false when nothing usable is left (the caller then drops the record).
    bool mend(bool offline);

    // The index of the last seat holding the human, -1 when none.
    int humanSeat() const;

    char playerName[NAME_SIZE];
    int32_t game;
    int32_t tableLevel;
    int32_t stakesMultiplier;
    int32_t kind[SEATS];
    int32_t personality[SEATS];
    int32_t money[SEATS];
    int32_t reserve[SEATS];
    uint8_t observations[SEATS][OBSERVATION_BYTES];
    int32_t dealer;
    int32_t fridayRotationSeat;
    int32_t mainRotationSeat;
    int32_t startSeat;
    int32_t tournamentOn;
    int32_t tournamentHandsPlayed;
    int32_t tournamentLength;
    int32_t tournamentBuyIn;
    int32_t savedLevel;
    int32_t savedMultiplier;
};

// Frees a record after ending its blocks; null does nothing.
void releaseSavedTable(SavedTableRecord* record);
