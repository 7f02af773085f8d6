/*
 * Turns help text into a list of topics and back. load() reads the whole file and hands it to
 * parse(), which keeps no topic until the last line has passed its checks; save() writes what
 * serialize() builds. Topics are found by a linear search for their context, which is unique among
 * the topics that parse() and add() put in.
 */
#include "platform/HelpFile.h"

#include "platform/Paths.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace platform {

namespace {

constexpr const char* TOPIC_MARK = "@topic ";

struct NamedTopic {
    int context;
    const char* name;
};

// The topics that links may name instead of giving a context number.
constexpr NamedTopic namedTopics[] = {
    {HELP_TOPIC_CONTENTS, "contents"},
    {HELP_TOPIC_INDEX, "index"},
    {HELP_TOPIC_HELP_ON_HELP, "help-on-help"},
};

// Lets files with CRLF line ends parse like those with LF, since getline() strips just the LF.
std::string withoutCarriageReturn(std::string line) {
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// Also takes off the blank line that serialize() puts after each topic, so that the text does not
// grow each time it is saved and loaded.
std::string trimmedEnd(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

} // namespace

std::string helpContextName(int context) {
    for (const NamedTopic& named : namedTopics)
        if (named.context == context)
            return named.name;
    return std::to_string(context);
}

int helpContextOf(const std::string& name) {
    for (const NamedTopic& named : namedTopics)
        if (name == named.name)
            return named.context;
    // Nine digits at most, so the largest number, 999999999, still fits a 32-bit int. A minus sign
    // is refused too: the negative contexts are reached by name, not as "-1".
    if (name.empty() || name.size() > 9 || name.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::atoi(name.c_str());
}

// The pointer goes into topics, so it holds only until the list is next changed or loaded.
const HelpTopic* HelpFile::topic(int context) const {
    for (const HelpTopic& t : topics)
        if (t.context == context)
            return &t;
    return nullptr;
}

void HelpFile::add(HelpTopic topic) {
    for (HelpTopic& t : topics)
        if (t.context == topic.context) {
            // Replaced where it stands, which keeps the order that serialize() writes.
            t = std::move(topic);
            return;
        }
    topics.push_back(std::move(topic));
}

bool HelpFile::parse(const std::string& content, std::string& error) {
    topics.clear();
    std::istringstream in(content);
    std::string line;
    int number = 1;
    if (!std::getline(in, line) || withoutCarriageReturn(line) != HEADER) {
        error = "not a help file of this program";
        return false;
    }
    // Collected apart from topics, so that an error halfway leaves the list empty rather than half
    // filled.
    std::vector<HelpTopic> read;
    while (std::getline(in, line)) {
        ++number;
        line = withoutCarriageReturn(line);
        if (line.rfind(TOPIC_MARK, 0) == 0) {
            const std::string rest = line.substr(std::strlen(TOPIC_MARK));
            const size_t space = rest.find(' ');
            HelpTopic topic;
            // Without a space, substr() takes the whole rest as the context and the title stays
            // empty, which the check below refuses.
            topic.context = helpContextOf(rest.substr(0, space));
            topic.title = space == std::string::npos ? std::string() : rest.substr(space + 1);
            bool duplicate = false;
            for (const HelpTopic& t : read)
                duplicate = duplicate || t.context == topic.context;
            if (topic.context == 0 || topic.title.empty() || topic.title.size() > MAX_TITLE_BYTES ||
                duplicate) {
                error = "line " + std::to_string(number) + ": " +
                        (duplicate ? "a second topic of that number"
                                   : "a topic line without a valid number and title");
                return false;
            }
            read.push_back(std::move(topic));
            continue;
        }
        if (read.empty()) {
            if (!line.empty()) {
                error = "line " + std::to_string(number) + ": text before the first topic";
                return false;
            }
            continue;
        }
        // Undoes the doubling done by serialize(): "@@topic 5" becomes the text "@topic 5". The
        // file's line was not taken for a topic line above, because its second character is "@"
        // and not "t".
        if (line.rfind("@@", 0) == 0)
            line.erase(0, 1);
        read.back().text += line;
        read.back().text += '\n';
    }
    for (HelpTopic& topic : read)
        topic.text = trimmedEnd(topic.text);
    topics = std::move(read);
    return true;
}

std::string HelpFile::serialize() const {
    std::string out = std::string(HEADER) + "\n";
    for (const HelpTopic& topic : topics) {
        out += TOPIC_MARK + helpContextName(topic.context) + " " + topic.title + "\n";
        std::istringstream in(topic.text);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line[0] == '@')
                out += '@';
            out += line + "\n";
        }
        out += "\n";
    }
    return out;
}

bool HelpFile::load(const std::string& path, std::string& error) {
    topics.clear();
    std::FILE* file = openFile(path, "rb");
    if (!file) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    std::string content;
    char buffer[8192];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        content.append(buffer, got);
        // Checked after each block, so no more than one buffer beyond the limit is ever held.
        if (content.size() > MAX_FILE_BYTES) {
            std::fclose(file);
            error = path + " is too large to be a help file";
            return false;
        }
    }
    // fread() returns 0 at the end of the file and on an error alike; ferror() tells them apart
    // and has to be asked before the file is closed.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        error = "cannot read " + path;
        return false;
    }
    if (!parse(content, error)) {
        error = path + ", " + error;
        return false;
    }
    return true;
}

bool HelpFile::save(const std::string& path, std::string& error) const {
    const std::string target = resolvePath(path);
    if (!replaceFile(target, serialize())) {
        error = "cannot write " + target + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace platform
