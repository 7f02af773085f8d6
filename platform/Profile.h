#pragma once

#include <string>

namespace platform {

// Private-profile settings files: "[section]" lines and "key=value" lines, sections and keys
// matched ignoring case, values trimmed. Every call reads or writes the file; nothing is cached.

// The key's value, or the default when the file, the section or the key is missing.
std::string readProfileString(const std::string& file, const char* section, const char* key,
                              const char* defaultValue);

// Replaces the key in place or appends it (and the section); the file is written to a temporary
// name and renamed into place, so a crash leaves the old file or the new one, never a torn one.
// False when the file cannot be written.
bool writeProfileString(const std::string& file, const char* section, const char* key, const char* value);

} // namespace platform
