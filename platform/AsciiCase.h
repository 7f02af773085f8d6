#pragma once

#include <string>

namespace platform {

// Names in the game's files and menus are matched ignoring case, ASCII only, whatever the locale.
inline char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    return true;
}

// Orders two texts as the player lists do: ignoring case, ASCII only, byte by byte; negative, 0 or
// positive.
inline int compareIgnoringCase(const char* a, const char* b) {
    for (;; ++a, ++b) {
        const auto ca = static_cast<unsigned char>(lowerAscii(*a));
        const auto cb = static_cast<unsigned char>(lowerAscii(*b));
        if (ca != cb || ca == 0)
            return ca < cb ? -1 : ca > cb ? 1 : 0;
    }
}

} // namespace platform
