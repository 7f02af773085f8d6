/*
 * Reads and writes profile entries through the platform while usable is set; otherwise reads give
 * the default and writes do nothing.
 */
#include "engine/IniFile.h"

#include "platform/Profile.h"

#include <algorithm>
#include <cstring>
#include <string>

void IniFile::getString(const char* key, const char* defaultValue, char* buffer, int bufferSize) {
    if (!buffer || bufferSize <= 0)
        return;
    const std::string value = usable ? platform::readProfileString(fileName, section, key, defaultValue)
                                     : std::string(defaultValue ? defaultValue : "");
    // A longer value is cut: a buffer of 5 holds 4 characters and the closing zero.
    const size_t length = std::min(value.size(), static_cast<size_t>(bufferSize - 1));
    std::memcpy(buffer, value.data(), length);
    buffer[length] = 0;
}

void IniFile::writeString(const char* key, const char* value) {
    if (usable)
        platform::writeProfileString(fileName, section, key, value);
}
