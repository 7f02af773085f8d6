// A settings file from the fuzzer's bytes, read whole through the lookups the game uses: every section
// and key the file seems to name, in other cases too, as text and as numbers. Reading never changes
// the file.
#include "FuzzSupport.h"

#include "engine/IniFile.h"
#include "platform/Profile.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <unistd.h>

namespace {

using fuzz::require;

// No value holds a line feed.
constexpr const char* MISSING = "\n";
constexpr int INT_DEFAULT = -77;

const std::string& filePath() {
    static const std::string path = "/dev/shm/yarlo-fuzz-profile-" + std::to_string(::getpid()) + ".ini";
    return path;
}

std::string trimmed(const std::string& text) {
    const size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

// Names to look up: what stands between brackets and before an equals sign on any line, and the keys
// of the game's own settings.
void namesIn(const std::string& content, std::set<std::string>& sections, std::set<std::string>& keys) {
    sections = {"Settings", ""};
    keys = {"Room", "PokerHighName_1_2_3", ""};
    size_t at = 0;
    while (at <= content.size() && (sections.size() < 6 || keys.size() < 8)) {
        size_t end = content.find('\n', at);
        if (end == std::string::npos)
            end = content.size();
        const std::string line = content.substr(at, end - at);
        const size_t open = line.find('['), close = line.find(']');
        if (open != std::string::npos && sections.size() < 6)
            sections.insert(
                trimmed(line.substr(open + 1, close == std::string::npos ? close : close - open - 1)));
        const size_t equals = line.find('=');
        if (equals != std::string::npos && keys.size() < 8)
            keys.insert(trimmed(line.substr(0, equals)));
        at = end + 1;
    }
}

std::string inOtherCase(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

// The standard library's reading of a decimal number, held within an int.
int standardNumber(const std::string& text) {
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : int(value);
}

std::string fileContent() {
    std::ifstream in(filePath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    std::ofstream(filePath(), std::ios::binary | std::ios::trunc) << content;
    std::set<std::string> sections, keys;
    namesIn(content, sections, keys);

    // Each look-up reads the whole file again, as the game's does: an input asks eight of the pairs of
    // its sections and keys, from one chosen by its bytes, so that the inputs between them ask every
    // pair and each one runs many times faster than asking all of them.
    const size_t pairs = sections.size() * keys.size();
    size_t first = 0;
    for (const char c : content)
        first = first * 131 + uint8_t(c);
    first %= pairs;
    size_t pair = 0;
    for (const std::string& section : sections) {
        IniFile settings(filePath().c_str(), section.c_str());
        for (const std::string& key : keys) {
            if ((pair++ + pairs - first) % pairs >= 8)
                continue;
            const std::string value =
                platform::readProfileString(filePath(), section.c_str(), key.c_str(), MISSING);
            require(value == platform::readProfileString(filePath(), inOtherCase(section).c_str(),
                                                         inOtherCase(key).c_str(), MISSING),
                    "sections and keys are found whatever their case");
            if (value != MISSING) {
                require(value.find('\n') == std::string::npos && value == trimmed(value),
                        "a value is one line without blanks around it");
                require(content.find(value) != std::string::npos, "a value is text of the file");
            }

            char text[31];
            settings.getString(key.c_str(), MISSING, text, sizeof text);
            // A section name too long for the settings object leaves it unusable: every setting is
            // then its default, whatever the file holds.
            if (!settings.isUsable()) {
                require(std::strcmp(text, MISSING) == 0 &&
                            settings.getInt(key.c_str(), INT_DEFAULT) == INT_DEFAULT,
                        "an unusable settings object answers the defaults");
                continue;
            }
            require(std::memcmp(text, value.data(), std::min<size_t>(value.size(), 30)) == 0 &&
                        text[std::min<size_t>(value.size(), 30)] == 0,
                    "a setting's text is its value, cut to the buffer");
            const int number = settings.getInt(key.c_str(), INT_DEFAULT);
            if (value == MISSING)
                require(number == INT_DEFAULT, "a missing number is its default");
            else
                require(number == standardNumber(value.substr(0, 30)),
                        "a number reads as the standard library reads its first thirty characters");
        }
    }
    require(fileContent() == content, "reading leaves the file as it was");
    // Each run writes it afresh, and libFuzzer ends without running exit handlers.
    std::remove(filePath().c_str());
    return 0;
}
