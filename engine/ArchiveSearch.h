#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The archive search's view of the file system. Paths are written as the game writes them: "\"
// between folders, in any case; each existing part is found whatever the case of its name.

// The file system path of a game path; parts that do not exist are kept as written.
std::string resolveArchivePath(const std::string& gamePath);
// Opens a game path.
std::FILE* openArchiveFile(const std::string& gamePath, const char* mode);
// Names (not paths) of the regular files in a folder matching a wildcard ("*" and "?", any case),
// such as "resource\*.prf"; sorted, so that archives take the same precedence on every machine.
std::vector<std::string> findArchiveFiles(const std::string& gamePattern);
// Wildcard match ignoring ASCII case.
bool archiveNameMatches(const char* pattern, const char* name);
