#pragma once

// The player database over a scratch program folder, with files laid out by the test and a disk that
// can be made full.

#include "casino/PlayerDatabase.h"
#include "casino/PlayerFile.h"
#include "support/HeadlessTest.h"

#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <vector>

// While it lives, no file can grow beyond the given size, as on a disk that is nearly full.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit old{};
    void (*previousHandler)(int) = nullptr;
};

class PlayerFilesTest : public HeadlessTest {
protected:
    bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }
    void clearFolder() const {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            std::filesystem::remove_all(entry.path());
    }

    // A file of the kind holding a player of that name and cash.
    static std::string playerBytes(const char* name, int32_t cash = 100000, int16_t kind = FILE_PLAYER,
                                   int32_t stamp = 0) {
        PlayerFile file;
        std::strncpy(file.name, name, PlayerFile::NAME_FIELD);
        file.cash = cash;
        file.bank = 900000;
        file.dateStamp = stamp;
        return file.encode(kind);
    }

    // The cash stored in a player file on disk.
    int32_t cashInFile(const std::string& name) const {
        const std::string bytes = readFile(name);
        PlayerFile file;
        if (!file.decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), FILE_PLAYER))
            return -1;
        return file.cash;
    }

    // The names a database holds, in slot order.
    static std::vector<std::string> namesIn(const PlayerDatabase& db) {
        char names[PlayerDatabase::PLAYER_SLOTS + 1][PlayerDatabase::NAME_SIZE];
        db.listNames(&names[0][0]);
        std::vector<std::string> list;
        for (int i = 0; names[i][0]; ++i)
            list.push_back(names[i]);
        return list;
    }

    std::string lastBoxText() const {
        const auto& boxes = platform::shownMessageBoxes();
        return boxes.empty() ? std::string() : boxes.back().text;
    }
};
