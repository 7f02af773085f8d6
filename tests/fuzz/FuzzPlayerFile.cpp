// A player file or Hall record from the fuzzer's bytes, read as each of the three kinds.
#include "casino/PlayerFile.h"

#include <bit>
#include <cstdlib>
#include <cstring>

namespace {

// Aborts rather than asserts, so the check also holds in builds that define NDEBUG.
void require(bool condition) {
    if (!condition)
        std::abort();
}

// Names are compared up to their NUL, while the winnings array is compared whole.
bool sameFigures(const PlayerFile& a, const PlayerFile& b) {
    return std::strcmp(a.name, b.name) == 0 && a.sex == b.sex && a.cash == b.cash && a.bank == b.bank &&
           std::memcmp(a.winnings, b.winnings, sizeof a.winnings) == 0 && a.dateStamp == b.dateStamp &&
           a.tournamentWinnings == b.tournamentWinnings && a.loanCount == b.loanCount &&
           a.loanMask == b.loanMask && a.tournamentsWon == b.tournamentsWon &&
           a.tournamentsLost == b.tournamentsLost;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Each kind decodes into a fresh object, so a refusal or a partial read under one kind leaves
    // nothing behind for the next.
    for (int16_t kind : {FILE_PLAYER, FILE_HALL_OF_FAME, FILE_HALL_OF_SHAME}) {
        PlayerFile file;
        if (!file.decode(data, size, kind))
            continue;
        // Whatever the reader lets through is in range...
        require(file.name[PlayerFile::NAME_FIELD] == 0);
        // Walks the whole array, so bytes after the first NUL are held to the same rule. The cast
        // matters where char is signed: 0xE9 would otherwise be negative and fail the test against
        // 32.
        for (const char c : file.name)
            require(c == 0 || (static_cast<unsigned char>(c) >= 32 && c != 127));
        require(file.sex == 0 || file.sex == 1);
        require(file.cash >= 0 && file.cash <= PlayerFile::BALANCE_LIMIT);
        // The bank balance may be negative, unlike cash.
        require(file.bank >= -PlayerFile::BALANCE_LIMIT && file.bank <= PlayerFile::BALANCE_LIMIT);
        require(file.dateStamp >= 0 && file.tournamentWinnings >= 0);
        require(file.tournamentsWon >= 0 && file.tournamentsLost >= 0);
        require(file.loanCount >= 0 && file.loanCount <= PlayerFile::LOAN_COMPANIES);
        // The count must equal the number of set bits: mask 0b0101 needs a count of 2.
        // std::popcount accepts only unsigned types, hence the cast.
        require(file.loanCount == std::popcount(static_cast<uint16_t>(file.loanMask)));
        // ...and writes back as it was read.
        const std::string bytes = file.encode(kind);
        PlayerFile again;
        require(again.decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), kind));
        require(sameFigures(file, again));
    }
    return 0;
}
