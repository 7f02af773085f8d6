// An archive from the fuzzer's bytes: its header, directory and (for the other byte order) its
// symbol table, then every resource it lists.
#include "engine/Memory.h"
#include "engine/ResourceFile.h"

#include <cstdio>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    std::vector<uint8_t> copy(data, data + size);
    std::FILE* stream = fmemopen(copy.data(), copy.size(), "rb");
    if (!stream)
        return 0;
    auto* archive = new ResourceFile;
    archive->attach(stream);
    for (int i = 0; archive->isOpen() && i < archive->entryCount() && i < 64; ++i) {
        const ArchiveEntry entry = archive->entry(i);
        if (entry.size > (1u << 24))
            continue; // the reader would allocate it: not what is being tested
        char tag[5] = {entry.tag[0], entry.tag[1], entry.tag[2], entry.tag[3], 0};
        uint8_t* bytes = nullptr;
        int length = 0;
        if (archive->readResource(tag, entry.id, &bytes, &length))
            memFree(bytes);
    }
    delete archive;
    return 0;
}
