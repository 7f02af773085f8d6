/*
 * Maps game paths onto a file system that may tell upper from lower case, and lists files by
 * wildcard. A path is cut into parts, and each part is looked up in the folder resolved so far, so
 * the parts have to be handled from left to right. Opening and listing both go through that
 * resolution first. Nothing is cached: the folders are read again on every call.
 */
#include "engine/ArchiveSearch.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Two separators in a row, or one at either end, give an empty part: "\a\b" becomes "", "a", "b".
// The callers rely on the leading one to recognise a path from the root.
std::vector<std::string> splitParts(const std::string& gamePath) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : gamePath) {
        if (c == '\\' || c == '/') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

// The entry of folder whose name equals part ignoring case; the exact name wins.
std::string findPart(const fs::path& folder, const std::string& part) {
    // Errors go into this code instead of being thrown. A folder that can't be read simply yields
    // no matches, so the part comes back as written.
    std::error_code error;
    if (fs::exists(folder / part, error))
        return part;
    std::vector<std::string> matches;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (sameIgnoringCase(name, part))
            matches.push_back(name);
    }
    if (matches.empty())
        return part;
    // Directory order differs between systems; sorting makes the choice among names that differ
    // only in case repeatable.
    std::sort(matches.begin(), matches.end());
    return matches.front();
}

} // namespace

bool archiveNameMatches(const char* pattern, const char* name) {
    if (*pattern == 0)
        return *name == 0;
    if (*pattern == '*') {
        // The star tries every tail of the name, the empty one included. For "*.prf" and "A.PRF",
        // the tail "A.PRF" fails and ".PRF" then matches.
        for (const char* rest = name;; ++rest) {
            if (archiveNameMatches(pattern + 1, rest))
                return true;
            if (*rest == 0)
                return false;
        }
    }
    if (*name == 0)
        return false;
    if (*pattern != '?' &&
        std::tolower(static_cast<unsigned char>(*pattern)) != std::tolower(static_cast<unsigned char>(*name)))
        return false;
    return archiveNameMatches(pattern + 1, name + 1);
}

std::string resolveArchivePath(const std::string& gamePath) {
    const std::vector<std::string> parts = splitParts(gamePath);
    fs::path path;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        // An empty first part means the path began with a separator, so the search starts at the
        // root.
        if (i == 0 && part.empty()) {
            path = "/";
            continue;
        }
        if (part.empty() || part == "." || part == "..") {
            path /= part;
            continue;
        }
        path /= findPart(path, part);
    }
    return path.string();
}

std::FILE* openArchiveFile(const std::string& gamePath, const char* mode) {
    return std::fopen(resolveArchivePath(gamePath).c_str(), mode);
}

std::vector<std::string> findArchiveFiles(const std::string& gamePattern) {
    std::vector<std::string> names;
    // "resource\*.prf" is cut at index 8 into the folder "resource" and the pattern "*.prf";
    // without a separator the current folder is searched.
    const size_t cut = gamePattern.find_last_of("\\/");
    const std::string folder = cut == std::string::npos ? "." : gamePattern.substr(0, cut);
    const std::string pattern = cut == std::string::npos ? gamePattern : gamePattern.substr(cut + 1);
    std::error_code error;
    for (fs::directory_iterator it(resolveArchivePath(folder), error), end; !error && it != end;
         it.increment(error)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError))
            continue;
        const std::string name = it->path().filename().string();
        if (archiveNameMatches(pattern.c_str(), name.c_str()))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}
