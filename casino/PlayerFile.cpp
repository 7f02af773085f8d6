/*
 * Turns a player's record into its fixed 58-byte image and back, and makes the file names such
 * images are stored under. Both directions go by one table of byte offsets, so a moved field moves
 * for reading and writing alike. Writing copies the members as they stand. Reading first checks
 * size and tag, with no member touched if either is wrong, and then takes the fields one after
 * another, mending most values that are out of range and tracing each repair.
 */
#include "casino/PlayerFile.h"

#include "engine/LittleEndian.h"
#include "engine/Trace.h"

#include <bit>
#include <cstdio>
#include <cstring>

namespace {

// Offsets of the fields in the file.
constexpr int AT_TAG = 0;
constexpr int AT_NAME = 4;
// The ten name bytes fill 4 to 13, so this number starts at an offset that is no multiple of four.
// A plain struct laid over the bytes would normally be padded here and miss every later field.
constexpr int AT_SEX = 14;
constexpr int AT_CASH = 18;
constexpr int AT_BANK = 22;
// Three numbers of four bytes, at 26, 30 and 34; the next field follows at 38.
constexpr int AT_WINNINGS = 26;
constexpr int AT_DATE_STAMP = 38;
constexpr int AT_TOURNAMENT_WINNINGS = 42;
constexpr int AT_LOAN_COUNT = 46;
constexpr int AT_LOAN_MASK = 48;
constexpr int AT_TOURNAMENTS_WON = 50;
// The last field: 54 + 4 gives the 58 of FILE_BYTES, which must grow with any field added behind
// it.
constexpr int AT_TOURNAMENTS_LOST = 54;

bool isAsciiLetterOrDigit(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

int32_t read32(const uint8_t* bytes, int at) {
    return static_cast<int32_t>(readLittle32(bytes + at));
}

void notNegative(int32_t& value, const char* field) {
    if (value >= 0)
        return;
    trace("Player file: %s %d, 0 used.\n", field, value);
    value = 0;
}

// Pulls a balance to the nearer bound, not to zero as notNegative does. With lowest 0, -5 becomes
// 0; with lowest -999999999, a bank of -1200000000 becomes -999999999. A value already inside
// leaves no trace line.
void withinLimit(int32_t& value, int32_t lowest, const char* field) {
    const int32_t clamped = value < lowest                      ? lowest
                            : value > PlayerFile::BALANCE_LIMIT ? PlayerFile::BALANCE_LIMIT
                                                                : value;
    if (clamped == value)
        return;
    trace("Player file: %s %d, %d used.\n", field, value, clamped);
    value = clamped;
}

} // namespace

const char* PlayerFile::tag(int16_t kind) {
    switch (kind) {
    case FILE_HALL_OF_FAME:
        return "QVKR";
    case FILE_HALL_OF_SHAME:
        return "QVKP";
    default:
        return "QVKA";
    }
}

const char* PlayerFile::extension(int16_t kind) {
    return kind == FILE_PLAYER ? "QVK" : "QVR";
}

std::string PlayerFile::fileBase(const char* playerName) {
    std::string base;
    // A null or empty name gives an empty base. "Al B.x" gives "Al_B_": the space and the point
    // are replaced, and the sixth character is cut off.
    for (int i = 0; playerName && playerName[i] && i < BASE_LENGTH; ++i) {
        const auto c = static_cast<unsigned char>(playerName[i]);
        base.push_back(isAsciiLetterOrDigit(c) ? static_cast<char>(c) : '_');
    }
    return base;
}

std::string PlayerFile::fileName(const std::string& base, int number, int16_t kind) {
    char text[32];
    // The precision cuts a longer base to five characters. Even with the longest int, 11
    // characters, the text needs 21 bytes with its terminator, so 32 are enough.
    std::snprintf(text, sizeof text, "%.5s%d.%s", base.c_str(), number, extension(kind));
    return text;
}

std::string PlayerFile::encode(int16_t kind) const {
    // Zeros from the start, so the loop below can stop at the end of a short name and leave its
    // padding in place.
    uint8_t bytes[FILE_BYTES] = {};
    // Four characters only: the tag's terminator would land on the first byte of the name.
    std::memcpy(bytes + AT_TAG, tag(kind), 4);
    for (int i = 0; i < NAME_FIELD && name[i]; ++i)
        bytes[AT_NAME + i] = static_cast<uint8_t>(name[i]);
    writeLittle32(bytes + AT_SEX, static_cast<uint32_t>(sex));
    writeLittle32(bytes + AT_CASH, static_cast<uint32_t>(cash));
    writeLittle32(bytes + AT_BANK, static_cast<uint32_t>(bank));
    for (int i = 0; i < 3; ++i)
        writeLittle32(bytes + AT_WINNINGS + 4 * i, static_cast<uint32_t>(winnings[i]));
    writeLittle32(bytes + AT_DATE_STAMP, static_cast<uint32_t>(dateStamp));
    writeLittle32(bytes + AT_TOURNAMENT_WINNINGS, static_cast<uint32_t>(tournamentWinnings));
    writeLittle16(bytes + AT_LOAN_COUNT, static_cast<uint16_t>(loanCount));
    writeLittle16(bytes + AT_LOAN_MASK, static_cast<uint16_t>(loanMask));
    writeLittle32(bytes + AT_TOURNAMENTS_WON, static_cast<uint32_t>(tournamentsWon));
    writeLittle32(bytes + AT_TOURNAMENTS_LOST, static_cast<uint32_t>(tournamentsLost));
    // The length is given because the image contains zero bytes; a string made from the pointer
    // alone would end at the first.
    return std::string(reinterpret_cast<const char*>(bytes), FILE_BYTES);
}

bool PlayerFile::decode(const uint8_t* bytes, size_t size, int16_t kind) {
    // Must come first: the reads below rely on 58 bytes being there.
    if (size != FILE_BYTES) {
        trace("Player file: %zu bytes, %d expected; passed over.\n", size, FILE_BYTES);
        return false;
    }
    if (std::memcmp(bytes + AT_TAG, tag(kind), 4) != 0) {
        trace("Player file: not of kind %d; passed over.\n", kind);
        return false;
    }

    // The file has ten name bytes and the array eleven, so the last stays zero and ends even a
    // name that fills the field.
    std::memset(name, 0, sizeof name);
    std::memcpy(name, bytes + AT_NAME, NAME_FIELD);
    for (int i = 0; i < NAME_FIELD; ++i) {
        char& c = name[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0) {
            // Whatever the file holds behind the first zero is cleared too, and the check for
            // control bytes ends here.
            std::memset(name + i, 0, NAME_SIZE - i);
            break;
        }
        // A name goes into the settings file and onto the screen: no line breaks or controls.
        if (byte < 32 || byte == 127) {
            trace("Player file: control byte %d in the name, \"_\" used.\n", byte);
            c = '_';
        }
    }

    sex = read32(bytes, AT_SEX);
    if (sex != 0 && sex != 1) {
        trace("Player file: sex %d, 1 used.\n", sex);
        sex = 1;
    }
    cash = read32(bytes, AT_CASH);
    withinLimit(cash, 0, "cash");
    bank = read32(bytes, AT_BANK);
    // The bank may be negative, down to the limit's mirror image, while cash stops at 0.
    withinLimit(bank, -BALANCE_LIMIT, "bank");
    for (int i = 0; i < 3; ++i)
        winnings[i] = read32(bytes, AT_WINNINGS + 4 * i);
    dateStamp = read32(bytes, AT_DATE_STAMP);
    notNegative(dateStamp, "date stamp");
    tournamentWinnings = read32(bytes, AT_TOURNAMENT_WINNINGS);
    notNegative(tournamentWinnings, "tournament prizes");

    // The bits say which company lent; the count follows them.
    loanCount = static_cast<int16_t>(readLittle16(bytes + AT_LOAN_COUNT));
    loanMask = static_cast<int16_t>(readLittle16(bytes + AT_LOAN_MASK));
    // Three companies give binary 111, or 7. A stored mask of 0x0D loses its bit 3 and becomes
    // 0x05, which has two bits, so a stored count of 3 is changed to 2. The mask must be cut
    // before its bits are counted.
    const uint16_t companies = (1u << LOAN_COMPANIES) - 1;
    if (static_cast<uint16_t>(loanMask) & ~companies) {
        trace("Player file: loan bits 0x%04X of no company dropped.\n", static_cast<uint16_t>(loanMask));
        loanMask = static_cast<int16_t>(static_cast<uint16_t>(loanMask) & companies);
    }
    const auto loans = static_cast<int16_t>(std::popcount(static_cast<uint16_t>(loanMask)));
    if (loanCount != loans) {
        trace("Player file: %d loans with %d loan bits, %d used.\n", loanCount, loans, loans);
        loanCount = loans;
    }

    tournamentsWon = read32(bytes, AT_TOURNAMENTS_WON);
    notNegative(tournamentsWon, "tournaments won");
    tournamentsLost = read32(bytes, AT_TOURNAMENTS_LOST);
    notNegative(tournamentsLost, "tournaments lost");
    return true;
}
