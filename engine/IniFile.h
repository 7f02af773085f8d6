#pragma once

#include "engine/ProfileFile.h"

// A profile file read and written through the platform's private-profile functions;
// every call goes to the file.
class IniFile : public ProfileFile {
public:
    IniFile(const char* fileName, const char* section) : ProfileFile(fileName, section) {}
    ~IniFile() override = default;

    void getString(const char* key, const char* defaultValue, char* buffer, int bufferSize) override;
    // Creates the file or the section when needed; a file that cannot be written is left as it was.
    void writeString(const char* key, const char* value) override;
};
