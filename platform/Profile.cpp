#include "platform/Profile.h"

#include "platform/AsciiCase.h"
#include "platform/Paths.h"

#include <cerrno>
#include <cstdio>
#include <vector>

namespace platform {

namespace {

// A settings file larger than this is not a settings file: it is left alone.
constexpr long MAX_FILE_SIZE = 16 * 1024 * 1024;

std::string trim(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t'))
        ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    return text.substr(begin, end - begin);
}

struct Line {
    enum Kind { Other, Section, Key } kind = Other;
    std::string text; // the line as it stands, without its line ending
    std::string name; // section name or key
    std::string value;
    bool carriageReturn = false; // the line ended in "\r\n"
};

struct Contents {
    std::vector<Line> lines;
    bool crlf = false;
};

Line parseLine(const std::string& text) {
    Line line;
    line.text = text;
    const std::string trimmed = trim(text);
    if (!trimmed.empty() && trimmed[0] == '[') {
        const size_t close = trimmed.find(']');
        line.kind = Line::Section;
        line.name = trim(trimmed.substr(1, close == std::string::npos ? std::string::npos : close - 1));
        return line;
    }
    const size_t equals = text.find('=');
    if (equals == std::string::npos)
        return line; // a line without "=" holds nothing
    line.kind = Line::Key;
    line.name = trim(text.substr(0, equals));
    line.value = trim(text.substr(equals + 1));
    return line;
}

enum class ReadResult { Read, Missing, Failed };

ReadResult readContents(const std::string& path, Contents& contents) {
    std::FILE* file = openRegularFile(path, "rb");
    if (!file)
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    std::string data;
    char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        data.append(chunk, got);
        if (static_cast<long>(data.size()) > MAX_FILE_SIZE) {
            std::fclose(file);
            return ReadResult::Failed;
        }
    }
    const bool failed = std::ferror(file);
    std::fclose(file);
    if (failed)
        return ReadResult::Failed;
    size_t pos = 0;
    while (pos < data.size()) {
        size_t end = data.find('\n', pos);
        if (end == std::string::npos)
            end = data.size();
        std::string text = data.substr(pos, end - pos);
        const bool carriageReturn = !text.empty() && text.back() == '\r';
        if (carriageReturn) {
            text.pop_back();
            contents.crlf = true;
        }
        contents.lines.push_back(parseLine(text));
        contents.lines.back().carriageReturn = carriageReturn;
        pos = end + 1;
    }
    return ReadResult::Read;
}

// The key line of the first matching section that holds the key, or -1; also where the first
// matching section's last entry is (for appending), -1 when there is no such section.
void findKey(const Contents& contents, const char* section, const char* key, int& keyLine, int& sectionEnd) {
    keyLine = -1;
    sectionEnd = -1;
    bool inSection = false;
    bool inFirst = false;
    for (int i = 0; i < static_cast<int>(contents.lines.size()); ++i) {
        const Line& line = contents.lines[i];
        if (line.kind == Line::Section) {
            inSection = equalsIgnoringCase(line.name, section);
            inFirst = inSection && sectionEnd < 0;
            if (inFirst)
                sectionEnd = i;
            continue;
        }
        if (!inSection)
            continue;
        if (line.kind == Line::Key && equalsIgnoringCase(line.name, key)) {
            keyLine = i;
            return;
        }
        if (inFirst && !trim(line.text).empty())
            sectionEnd = i;
    }
}

// A line break inside a name or value would make a line of its own: only the first line is kept.
std::string firstLine(const char* text) {
    std::string s = text ? text : "";
    const size_t cut = s.find_first_of("\r\n");
    return cut == std::string::npos ? s : s.substr(0, cut);
}

// Section and key names as both the read and the write take them: the first line, trimmed. False
// for names that no line of the file could hold.
bool namesOf(const char* section, const char* key, std::string& sectionName, std::string& keyName) {
    if (!section || !key)
        return false;
    sectionName = trim(firstLine(section));
    keyName = trim(firstLine(key));
    return !sectionName.empty() && !keyName.empty() && sectionName.find(']') == std::string::npos &&
           keyName.find('=') == std::string::npos && keyName[0] != '[';
}

} // namespace

std::string readProfileString(const std::string& file, const char* section, const char* key,
                              const char* defaultValue) {
    const std::string fallback = defaultValue ? defaultValue : "";
    std::string sectionName, keyName;
    Contents contents;
    if (!namesOf(section, key, sectionName, keyName) ||
        readContents(resolvePath(file), contents) != ReadResult::Read)
        return fallback;
    int keyLine, sectionEnd;
    findKey(contents, sectionName.c_str(), keyName.c_str(), keyLine, sectionEnd);
    return keyLine < 0 ? fallback : contents.lines[keyLine].value;
}

bool writeProfileString(const std::string& file, const char* section, const char* key, const char* value) {
    std::string sectionName, keyName;
    if (!namesOf(section, key, sectionName, keyName))
        return false;
    const std::string path = resolvePath(file);
    Contents contents;
    if (readContents(path, contents) == ReadResult::Failed)
        return false;
    const std::string entry = keyName + "=" + trim(firstLine(value));

    int keyLine, sectionEnd;
    findKey(contents, sectionName.c_str(), keyName.c_str(), keyLine, sectionEnd);
    // New lines end like the file's own.
    Line line = parseLine(entry);
    line.carriageReturn = contents.crlf;
    if (keyLine >= 0) {
        line.carriageReturn = contents.lines[keyLine].carriageReturn;
        contents.lines[keyLine] = line;
    } else if (sectionEnd >= 0) {
        contents.lines.insert(contents.lines.begin() + sectionEnd + 1, line);
    } else {
        while (!contents.lines.empty() && trim(contents.lines.back().text).empty())
            contents.lines.pop_back();
        Line header = parseLine("[" + sectionName + "]");
        header.carriageReturn = contents.crlf;
        contents.lines.push_back(header);
        contents.lines.push_back(line);
    }
    std::string data;
    for (const Line& l : contents.lines)
        data += l.text + (l.carriageReturn ? "\r\n" : "\n");
    return replaceFile(path, data);
}

} // namespace platform
