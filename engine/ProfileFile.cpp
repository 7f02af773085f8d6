/*
 * Integer settings travel as decimal text through the derived class's getString and writeString.
 * The constructor copies each name whole or leaves it empty, and clears usable when either does
 * not fit. getInt turns its default into text as well, so stored and default values go through the
 * same parsing.
 */
#include "engine/ProfileFile.h"

#include "engine/Trace.h"

#include <climits>
#include <cstdio>
#include <cstring>

namespace {

bool copyName(char* to, int size, const char* from) {
    const char* text = from ? from : "";
    // The terminator needs a byte too, so a section name may have at most 254 characters.
    if (std::strlen(text) >= static_cast<size_t>(size)) {
        to[0] = 0;
        return false;
    }
    std::strcpy(to, text);
    return true;
}

// atoi's reading, with a number too large for an int held at the nearest end instead of overflowing.
int decimalValue(const char* text) {
    while (*text == ' ' || (*text >= '\t' && *text <= '\r'))
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        // Stopping one above INT_MAX leaves room for INT_MIN: "-2147483648" is read exactly, while
        // "2147483648" becomes 2147483647 below.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        value = INT_MAX;
    return static_cast<int>(value);
}

} // namespace

ProfileFile::ProfileFile(const char* name, const char* sectionName) {
    const bool nameFits = copyName(fileName, FILE_NAME_SIZE, name);
    const bool sectionFits = copyName(section, SECTION_SIZE, sectionName);
    usable = nameFits && sectionFits;
    if (!usable)
        trace("Profile file name too long.\n");
}

int ProfileFile::getInt(const char* key, int defaultValue) {
    char defaultText[16];
    std::snprintf(defaultText, sizeof defaultText, "%d", defaultValue);
    char text[31];
    getString(key, defaultText, text, sizeof text);
    return decimalValue(text);
}

void ProfileFile::writeInt(const char* key, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    writeString(key, text);
}
