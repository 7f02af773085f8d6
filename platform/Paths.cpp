/*
 * Maps the game's paths, with backslashes and any letter case, onto a file system that tells case
 * apart, and opens, tests and lists files through that mapping. resolvePath does the mapping for
 * openFile, fileExists and findFiles, while openRegularFile and replaceFile take real paths as
 * they are. locateFolders picks the program folder and may change the working folder, on which
 * every relative path depends, so it belongs before the first file access. replaceFile writes a
 * temporary beside the target and renames it into place.
 */
#include "platform/Paths.h"

#include "platform/AsciiCase.h"
#include "platform/PlatformState.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

// An empty folder yields the bare name, so a relative path doesn't turn into one from the root.
std::string join(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

bool exists(const std::string& path) {
    std::error_code error;
    return fs::exists(fs::path(path), error);
}

// The entry of a folder whose name matches ignoring case; the first in sorted order when several do.
bool findIgnoringCase(const std::string& folder, const std::string& name, std::string& found) {
    std::error_code error;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), error);
    if (error)
        return false;
    std::vector<std::string> matches;
    for (const fs::directory_entry& entry : it) {
        std::string candidate = entry.path().filename().string();
        if (equalsIgnoringCase(candidate, name))
            matches.push_back(candidate);
    }
    if (matches.empty())
        return false;
    std::sort(matches.begin(), matches.end());
    // Directory order isn't fixed, so sorting makes the choice repeatable: of "Data" and "data"
    // the capital wins, as it sorts first by byte value.
    found = matches.front();
    return true;
}

// Temporaries are named after their file: "<name>.new-<process>-<count>". A program that stopped
// while writing left its temporary behind; one this old is no other writer's work in progress.
constexpr const char* TEMPORARY_MARK = ".new";
constexpr auto STALE_TEMPORARY_AGE = std::chrono::minutes(1);
constexpr int MOST_LINKS_FOLLOWED = 40;

// The file a path names once symbolic links are followed, so that a link is written through and
// stays a link. False (errno ELOOP) for links that never end.
bool finalTarget(const std::string& path, std::string& target) {
    fs::path current(path);
    // The limit is inclusive: a chain of exactly 40 links still gets its final check, and a 41st
    // link ends in ELOOP.
    for (int followed = 0; followed <= MOST_LINKS_FOLLOWED; ++followed) {
        std::error_code error;
        // A path that doesn't exist is no link either, so it is its own target and a new file can
        // be made there.
        if (!fs::is_symlink(fs::symlink_status(current, error))) {
            target = current.string();
            return true;
        }
        const fs::path next = fs::read_symlink(current, error);
        if (error) {
            errno = error.value();
            return false;
        }
        // A relative link counts from the folder that holds it, not from the working folder:
        // "saves/a" pointing to "b" leads to "saves/b".
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    errno = ELOOP;
    return false;
}

// For "a.ini", the name "a.ini.new-812-3" is a temporary and "a.ini.newer" is not, because only
// digits and dashes may follow the mark.
bool isTemporaryOf(const std::string& name, const std::string& file) {
    const std::string mark = file + TEMPORARY_MARK;
    if (name.compare(0, mark.size(), mark) != 0)
        return false;
    // The bare mark is the fixed name that earlier builds used.
    const std::string rest = name.substr(mark.size());
    return rest.empty() || (rest.size() > 1 && rest[0] == '-' &&
                            rest.find_first_not_of("0123456789-", 1) == std::string::npos);
}

// Housekeeping only: errors are swallowed, and an entry whose type or time can't be read is left
// alone.
void removeStaleTemporaries(const std::string& target) {
    const fs::path file(target);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string name = file.filename().string();
    std::error_code error;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::directory_entry& entry = *it;
        std::error_code entryError;
        if (!entry.is_regular_file(entryError) || !isTemporaryOf(entry.path().filename().string(), name))
            continue;
        const auto written = entry.last_write_time(entryError);
        if (!entryError && now - written > STALE_TEMPORARY_AGE)
            fs::remove(entry.path(), entryError);
    }
}

// A new file beside the target under a name no other writer uses, or -1 with errno set.
int createTemporary(const std::string& target, mode_t mode, std::string& temporary) {
    // The process number keeps running programs apart and the counter keeps calls within one
    // program apart. O_EXCL makes the open fail if the name is taken all the same.
    static unsigned count = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary =
            target + TEMPORARY_MARK + "-" + std::to_string(::getpid()) + "-" + std::to_string(++count);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        // Only a taken name is worth another try; any other error would just repeat.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

// Walks the path one component at a time, looking in the folder resolved so far. "DATA\Cards.bmp"
// becomes "data/cards.bmp" if the disk has it so. Parts that aren't found keep the caller's
// spelling, so the result also serves for creating a file.
std::string resolvePath(const std::string& gamePath) {
    std::string path = gamePath;
    std::replace(path.begin(), path.end(), '\\', '/');
    std::string result;
    size_t pos = 0;
    if (!path.empty() && path[0] == '/') {
        result.push_back('/');
        pos = 1;
    }
    bool resolving = true;
    while (pos < path.size()) {
        size_t end = path.find('/', pos);
        if (end == std::string::npos)
            end = path.size();
        const std::string component = path.substr(pos, end - pos);
        pos = end + 1;
        if (component.empty())
            continue;
        std::string candidate = join(result, component);
        // An exact name wins, and the folder is searched only when there is none. The dot
        // components are passed through unchanged.
        if (resolving && component != "." && component != ".." && !exists(candidate)) {
            std::string found;
            if (findIgnoringCase(result, component, found))
                candidate = join(result, found);
            else
                resolving = false; // nothing below a missing folder can exist
        }
        result = candidate;
    }
    // Splitting loses a trailing slash, so it is put back; the root already ends in one and gets
    // no second.
    if (!path.empty() && path.back() == '/' && !result.empty() && result.back() != '/')
        result += '/';
    return result;
}

std::FILE* openFile(const std::string& gamePath, const char* mode) {
    return openRegularFile(resolvePath(gamePath), mode);
}

// Works like fopen but accepts regular files only; on failure it returns null with the reason in
// errno. The caller closes the stream.
std::FILE* openRegularFile(const std::string& path, const char* mode) {
    if (!mode || !*mode) {
        errno = EINVAL;
        return nullptr;
    }
    // The plus may stand anywhere after the first letter, so "r+b" and "rb+" mean the same.
    const bool update = std::strchr(mode, '+') != nullptr;
    int flags = update ? O_RDWR : O_WRONLY;
    if (mode[0] == 'r')
        flags = update ? O_RDWR : O_RDONLY;
    else if (mode[0] == 'w')
        flags |= O_CREAT | O_TRUNC;
    else if (mode[0] == 'a')
        flags |= O_CREAT | O_APPEND;
    else {
        errno = EINVAL;
        return nullptr;
    }
    // Non-blocking only while it is looked at: opening a FIFO would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return nullptr;
    struct stat info;
    int failure = 0;
    if (::fstat(fd, &info) != 0)
        failure = errno;
    else if (!S_ISREG(info.st_mode))
        failure = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        failure = errno;
    // Once fdopen succeeds the stream owns the descriptor; until then every failure has to close
    // it here.
    std::FILE* file = failure ? nullptr : ::fdopen(fd, mode);
    if (!file) {
        if (!failure)
            failure = errno;
        ::close(fd);
        // Set again after close(), which may have changed errno.
        errno = failure;
    }
    return file;
}

// A folder of that name answers false.
bool fileExists(const std::string& gamePath) {
    std::error_code error;
    return fs::is_regular_file(fs::path(resolvePath(gamePath)), error);
}

bool wildcardMatch(const char* pattern, const char* name) {
    // Iterative match with backtracking to the last star.
    const char* star = nullptr;
    const char* afterStar = nullptr;
    while (*name) {
        if (*pattern == '*') {
            star = pattern++;
            afterStar = name;
        } else if (*pattern == '?' || (*pattern && lowerAscii(*pattern) == lowerAscii(*name))) {
            ++pattern;
            ++name;
        } else if (star) {
            // On a mismatch the last star swallows one more character and matching starts again
            // behind it. "*.prf" against "a.b.prf" fails at "b" and then succeeds from the second
            // dot.
            pattern = star + 1;
            name = ++afterStar;
        } else {
            return false;
        }
    }
    // Stars left over match nothing at all, so "a*" accepts "a".
    while (*pattern == '*')
        ++pattern;
    return *pattern == 0;
}

// Returns bare sorted names without their folder; a folder that can't be opened gives an empty
// list.
std::vector<std::string> findFiles(const std::string& gamePattern) {
    std::string pattern = gamePattern;
    std::replace(pattern.begin(), pattern.end(), '\\', '/');
    const size_t slash = pattern.rfind('/');
    // The slash stays with the folder, so that a pattern in the root gives "/" rather than an
    // empty folder, which would mean the working one.
    std::string folder = slash == std::string::npos ? std::string() : pattern.substr(0, slash + 1);
    const std::string wildcard = slash == std::string::npos ? pattern : pattern.substr(slash + 1);
    folder = folder.empty() ? std::string(".") : resolvePath(folder);

    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator it(fs::path(folder), error);
    if (error)
        return names;
    for (const fs::directory_entry& entry : it) {
        std::error_code typeError;
        if (!entry.is_regular_file(typeError))
            continue;
        const std::string name = entry.path().filename().string();
        if (wildcardMatch(wildcard.c_str(), name.c_str()))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

const std::string& programFolder() {
    return state().programFolder;
}

// The stored folder ends in a slash, so a file name can be appended directly. An empty one stays
// empty and means the working folder.
void setProgramFolder(const std::string& folder) {
    std::string f = folder;
    if (!f.empty() && f.back() != '/')
        f += '/';
    state().programFolder = f;
}

void locateFolders() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return; // the program folder stays empty: the working folder serves
    const fs::path executableFolder = executable.parent_path();
    fs::path dataFolder;
    // A data folder beside the executable serves for both reading and writing. Otherwise the
    // shared data is only read from, and the program folder becomes one of the user's own.
    const fs::path buildData = executableFolder / "data";
    if (fs::is_directory(buildData, error)) {
        dataFolder = buildData;
        setProgramFolder(buildData.string());
    } else {
        const fs::path installed = executableFolder.parent_path() / "share" / "yarlo-poker";
        if (fs::is_directory(installed, error))
            dataFolder = installed;
        fs::path user;
        // A relative XDG_DATA_HOME is passed over in favour of HOME, since it would depend on
        // where the program was started.
        if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
            user = fs::path(xdg) / "yarlo-poker";
        else if (const char* home = std::getenv("HOME"); home && *home)
            user = fs::path(home) / ".local" / "share" / "yarlo-poker";
        if (!user.empty()) {
            fs::create_directories(user, error);
            setProgramFolder(user.string());
        }
    }
    // A working folder that already holds .prf files is kept, so a start from such a folder uses
    // the files there.
    if (!dataFolder.empty() && findFiles("*.prf").empty())
        fs::current_path(dataFolder, error);
}

// The new content is written in full beside the target and then renamed over it, so a reader finds
// either the old file or the new one. The temporary has to be in the same folder because rename
// can't cross file systems. On failure the temporary is removed.
bool replaceFile(const std::string& path, const std::string& data) {
    std::string target;
    if (!finalTarget(path, target))
        return false;
    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        errno = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    // A read-only file stays as it is, though the folder would let a new one take its place
    // (the bits are looked at too: for the superuser every file passes the access check).
    if (exists && ((old.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)) {
        errno = EACCES;
        return false;
    }
    removeStaleTemporaries(target);

    std::string temporary;
    // A replaced file passes on its permission bits; a new one gets 0644 less the umask.
    const int fd = createTemporary(target, exists ? (old.st_mode & 0777) : 0644, temporary);
    if (fd < 0)
        return false;
    bool ok = true;
    // The file keeps its own bits, whatever the umask would have made of them.
    if (exists && ::fchmod(fd, old.st_mode & 0777) != 0)
        ok = false;
    size_t done = 0;
    while (ok && done < data.size()) {
        // A write may take fewer bytes than offered: if 4096 of 10000 go out, the next round
        // offers the remaining 5904. An interrupted call is simply repeated.
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename, or a power loss could leave the new name on
    // an incomplete file.
    if (ok && ::fsync(fd) != 0)
        ok = false;
    // Closing happens even after a failure so the descriptor isn't leaked, and its own error
    // counts too, as it can report a late write failure.
    if (::close(fd) != 0)
        ok = false;
    if (ok && std::rename(temporary.c_str(), target.c_str()) != 0)
        ok = false;
    if (!ok) {
        // Saved because unlink may overwrite the errno the caller is to see.
        const int failure = errno;
        ::unlink(temporary.c_str());
        errno = failure;
    }
    return ok;
}

} // namespace platform
