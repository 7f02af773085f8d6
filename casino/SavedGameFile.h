#pragma once

#include "table/SavedTableRecord.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The saved game beside a player file: the tag "QVKS", then the saved table record, 30210 bytes.
class SavedGameFile {
public:
    static constexpr char TAG[] = "QVKS";
    static constexpr int TAG_BYTES = 4;
    static constexpr int FILE_BYTES = TAG_BYTES + SavedTableRecord::RECORD_BYTES;

    // The player file's name with its last three characters made "QVS" (NAME7.QVK has NAME7.QVS);
    // empty for a name of fewer than five characters, which has no saved game.
    static std::string nameFor(const char* playerFileName);
    // The whole file.
    static std::string encode(const SavedTableRecord& record);
    // A new record from a file's bytes, owned by the caller; null when the bytes are refused: another
    // size, or a tag that is not exactly "QVKS" (letter case included).
    static SavedTableRecord* decode(const uint8_t* bytes, size_t size);
};
