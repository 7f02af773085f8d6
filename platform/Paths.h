#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace platform {

// The game writes paths with "\" and in any case: "\" becomes "/", and each existing component is
// found whatever the case of its name. Components that do not exist are kept as written.
std::string resolvePath(const std::string& gamePath);
// Every file the game reads is opened here: only a regular file opens, so that a FIFO, a device or
// a folder under a file's name is refused at once (errno EINVAL, or EISDIR for a folder) instead of
// waiting for a writer or reading endlessly. openRegularFile takes a path as resolvePath gives it.
std::FILE* openFile(const std::string& gamePath, const char* mode);
std::FILE* openRegularFile(const std::string& path, const char* mode);
bool fileExists(const std::string& gamePath);
// Writes the bytes to a temporary name of its own beside the file (a path as resolvePath gives it)
// and renames that into place, keeping the old file's permissions, so that a crash, or another copy
// of the game writing at the same time, leaves one whole file: the old one or a new one, the last
// writer's. A symbolic link is written through to the file it names; a read-only file is not
// rewritten. Temporaries of the file that a crash left behind are removed. False, with errno set,
// when the file cannot be written.
bool replaceFile(const std::string& path, const std::string& data);

// Names of the files in a folder that match a wildcard ("*" and "?", any case), sorted, so that the
// order is the same on every machine: "resource\*.prf" gives the archives in "resource".
std::vector<std::string> findFiles(const std::string& gamePattern);
bool wildcardMatch(const char* pattern, const char* name);

// The folder of the program's own files (settings, players, records), ending in "/".
const std::string& programFolder();
void setProgramFolder(const std::string& folder);

// Running from the build, the program folder is the data folder next to the executable; installed,
// the user's data folder. When the working folder holds no archives, the data folder becomes it,
// so that nobody has to change folder first.
void locateFolders();

} // namespace platform
