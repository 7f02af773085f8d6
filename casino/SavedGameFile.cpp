/*
 * Turns a saved table record into the bytes of a saved game file and back, and derives that file's
 * name. encode and decode must agree on the layout: tag first, record straight after.
 */
#include "casino/SavedGameFile.h"

#include "casino/RecordBuffer.h"
#include "engine/Trace.h"

#include <cstring>

std::string SavedGameFile::nameFor(const char* playerFileName) {
    const std::string name = playerFileName ? playerFileName : "";
    if (name.size() < 5)
        return std::string();
    return name.substr(0, name.size() - 3) + "QVS";
}

std::string SavedGameFile::encode(const SavedTableRecord& record) {
    RecordBuffer buffer;
    buffer.writeBytes(TAG, TAG_BYTES);
    record.write(buffer);
    return buffer.bytes();
}

SavedTableRecord* SavedGameFile::decode(const uint8_t* bytes, size_t size) {
    // The length is tested first, so memcmp never reads past a short buffer.
    if (size < TAG_BYTES || std::memcmp(bytes, TAG, TAG_BYTES) != 0) {
        trace("Saved game: no \"QVKS\" tag; not used.\n");
        return nullptr;
    }
    if (size != FILE_BYTES) {
        trace("Saved game: %zu bytes, %d expected; not used.\n", size, FILE_BYTES);
        return nullptr;
    }
    auto* record = new SavedTableRecord;
    if (!record)
        return nullptr;
    RecordBuffer buffer(bytes + TAG_BYTES, size - TAG_BYTES);
    // A record that fails halfway is released here, so the caller gets a full record or null.
    if (!record->read(buffer)) {
        releaseSavedTable(record);
        return nullptr;
    }
    return record;
}
