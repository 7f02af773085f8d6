#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// File kinds: a player file, and the two kinds of Hall record, which share an extension and differ
// only in their tag.
constexpr int16_t FILE_PLAYER = 0;
constexpr int16_t FILE_HALL_OF_FAME = 1;
constexpr int16_t FILE_HALL_OF_SHAME = 2;

// The contents of one player file or Hall record file: 58 bytes, little-endian, signed, no padding.
class PlayerFile {
public:
    static constexpr int FILE_BYTES = 58;
    static constexpr int NAME_FIELD = 10;
    static constexpr int NAME_SIZE = NAME_FIELD + 1;
    // The base of a file name: at most this many characters of the player's name.
    static constexpr int BASE_LENGTH = 5;
    static constexpr int HIGHEST_NUMBER = 999;
    // The ATM's three loan companies; the loan bits of the others are never set by play.
    static constexpr int LOAN_COMPANIES = 3;
    // The ATM shows seven dollar digits; no balance reached by play goes beyond them.
    static constexpr int32_t BALANCE_LIMIT = 999999999;

    // "QVKA", "QVKR" or "QVKP"; "QVKA" for an unknown kind.
    static const char* tag(int16_t kind);
    // "QVK" for a player file, "QVR" for both records.
    static const char* extension(int16_t kind);
    // The base made from a name: its first five characters, each byte that is not an ASCII letter or
    // digit made "_", whatever the locale, so that no name can reach another folder or a device.
    static std::string fileBase(const char* name);
    // "%s%d.%s" of the base, the number and the kind's extension.
    static std::string fileName(const std::string& base, int number, int16_t kind);

    // The 58 bytes of the file, the name padded with zeros (a 10-character name has no terminator).
    std::string encode(int16_t kind) const;
    // Takes the bytes of a file of the expected kind. A file of another size or tag is refused
    // (false). Values outside what play can produce are brought back into range, each with a trace
    // line: negative counts and cash become 0, balances stop at the limit, control bytes in the name
    // become "_", the sex is 0 or 1, and the loan count is the number of loan bits of the three
    // companies.
    bool decode(const uint8_t* bytes, size_t size, int16_t kind);

    char name[NAME_SIZE] = {};
    int32_t sex = 0;
    int32_t cash = 0;
    int32_t bank = 0;
    int32_t winnings[3] = {};
    int32_t dateStamp = 0;
    int32_t tournamentWinnings = 0;
    int16_t loanCount = 0;
    int16_t loanMask = 0;
    int32_t tournamentsWon = 0;
    int32_t tournamentsLost = 0;
};
