// A saved-game file from the fuzzer's bytes, read and then mended as a table takes it.
#include "casino/SavedGameFile.h"
#include "table/PlayerKind.h"

#include <cstdlib>

namespace {

void require(bool condition) {
    if (!condition)
        std::abort();
}

// The caller picks the lower bound: 0 where a real seat is required, -1 where the field may also
// hold no seat.
bool seatIn(int32_t seat, int32_t lowest) {
    return seat >= lowest && seat < SavedTableRecord::SEATS;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SavedTableRecord* record = SavedGameFile::decode(data, size);
    if (!record)
        return 0;
    require(record->playerName[SavedTableRecord::NAME_FIELD] == 0);
    // A record read back from its own bytes writes the same bytes.
    const std::string bytes = SavedGameFile::encode(*record);
    require(bytes.size() == size_t(SavedGameFile::FILE_BYTES));
    SavedTableRecord* again =
        SavedGameFile::decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    // Comparing encoded bytes covers whatever the encoder writes, without listing the fields here.
    require(again && SavedGameFile::encode(*again) == bytes);
    releaseSavedTable(again);

    // The low bit of the input's last byte picks the mode, so both ways of mending are reached
    // without a separate control byte.
    const bool offline = (data[size - 1] & 1) != 0;
    if (record->mend(offline)) {
        // Only the low 16 bits count, read as signed: 0x00010005 is game 5, and 0x0000FFFF is -1,
        // which is accepted only online.
        const int32_t game = static_cast<int16_t>(record->game & 0xFFFF);
        require((game >= 0 && game <= 23) || (!offline && game == -1));
        int occupied = 0;
        for (int s = 0; s < SavedTableRecord::SEATS; ++s) {
            const int32_t kind = record->kind[s];
            require(kind >= PLAYER_EMPTY && kind <= PLAYER_REMOTE && !(offline && kind == PLAYER_REMOTE));
            if (kind == PLAYER_EMPTY)
                continue;
            ++occupied;
            require(record->money[s] >= 0);
            require(record->personality[s] >= 1 && record->personality[s] <= 12);
            // Personalities 11 and 12 are left to seats that are not computer players.
            if (kind == PLAYER_COMPUTER)
                require(record->personality[s] <= 10);
        }
        require(occupied > 0);
        require(seatIn(record->dealer, 0) && seatIn(record->startSeat, 0));
        require(seatIn(record->fridayRotationSeat, -1) && seatIn(record->mainRotationSeat, -1));
    }
    // Reached whether mending succeeded or not, so the record is released on both paths.
    releaseSavedTable(record);
    return 0;
}
