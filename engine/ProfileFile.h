#pragma once

#include "engine/CountedObject.h"

// A profile file (a file name and a section) with integer settings over two text operations.
class ProfileFile : public CountedObject {
public:
    // Folders on this system can be deeper than the old 254 characters; a name that does not fit
    // even so makes an object that reads only defaults and writes nothing, never a shortened path.
    static constexpr int FILE_NAME_SIZE = 1024;
    static constexpr int SECTION_SIZE = 255;

    ProfileFile(const char* fileName, const char* section);
    ~ProfileFile() override = default;

    // The key's text, at most bufferSize - 1 characters and a terminator, or the default.
    virtual void getString(const char* key, const char* defaultValue, char* buffer, int bufferSize) = 0;
    virtual void writeString(const char* key, const char* value) = 0;

    // Decimal text read like atoi: blanks, a sign, digits up to the first other character; 0 if none.
    int getInt(const char* key, int defaultValue);
    void writeInt(const char* key, int value);

    bool isUsable() const { return usable; }

    char fileName[FILE_NAME_SIZE];
    char section[SECTION_SIZE];

protected:
    bool usable = true;
};
