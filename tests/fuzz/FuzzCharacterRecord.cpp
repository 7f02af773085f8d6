// A "POPL" character record from the fuzzer's bytes: the fixed fields are read as they lie, the name
// never runs past the bytes nor past its own length byte, and bytes too few leave the record untouched.
#include "FuzzSupport.h"

#include "engine/LittleEndian.h"
#include "tableroom/CharacterRecord.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using fuzz::require;
    const int bytes = size > 4096 ? 4096 : int(size);
    CharacterRecord record;
    record.basePicture = 0x5A5A;
    record.name[0] = 'x';
    if (!record.read(data, bytes)) {
        require(bytes < CharacterRecord::FIXED_SIZE, "a record of the fixed size is read");
        require(record.basePicture == 0x5A5A && record.name[0] == 'x', "a short record changes nothing");
        return 0;
    }
    require(bytes >= CharacterRecord::FIXED_SIZE, "a short record is refused");
    require(record.basePicture == readLittle16(data) && record.idlePoseCount == readLittle16(data + 18) &&
                record.idleClip == readLittle16(data + 24),
            "the fields are read where they lie");
    const size_t told = data[26];
    const size_t there = size_t(bytes - CharacterRecord::FIXED_SIZE);
    const size_t length = told < there ? told : there;
    require(std::strlen(record.name) <= length, "the name ends within its length byte and the record");
    require(std::memcmp(record.name, data + CharacterRecord::FIXED_SIZE, std::strlen(record.name)) == 0,
            "the name is the record's bytes");
    return 0;
}
