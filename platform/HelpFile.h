#pragma once

#include <string>
#include <vector>

namespace platform {

// The topics the help menus open by name rather than by number.
constexpr int HELP_TOPIC_CONTENTS = -1;
constexpr int HELP_TOPIC_INDEX = -2;
constexpr int HELP_TOPIC_HELP_ON_HELP = -3;

struct HelpTopic {
    int context = 0;
    std::string title;
    // Paragraphs separated by blank lines. A line that starts with "- " is a list item; a line
    // "> CONTEXT Words" is a link: it shows the words and opens that topic.
    std::string text;
};

// Our help file: plain UTF-8 text, a topic per context number.
//
//   Yarlo Poker help 1
//   @topic 78 Texas Hold'em
//   text of the topic ...
//   @topic contents Contents
//   ...
//
// A topic line gives the context (a number above 0, or "contents", "index", "help-on-help") and
// the title. Text lines belong to the topic above them; a text line that itself starts with "@" is
// written with a second "@" in front.
class HelpFile {
public:
    // Reads and checks a file; false with the reason in error (the topics are then empty).
    bool load(const std::string& path, std::string& error);
    bool parse(const std::string& content, std::string& error);
    std::string serialize() const;
    // Writes to a temporary name and renames it into place.
    bool save(const std::string& path, std::string& error) const;

    const HelpTopic* topic(int context) const;
    // Adds a topic, replacing one of the same context.
    void add(HelpTopic topic);

    std::vector<HelpTopic> topics;

    static constexpr const char* HEADER = "Yarlo Poker help 1";
    // Far beyond any help we write: a larger file is not ours.
    static constexpr size_t MAX_FILE_BYTES = 4 * 1024 * 1024;
    static constexpr size_t MAX_TITLE_BYTES = 200;
};

// "contents", "index", "help-on-help" or the number as text.
std::string helpContextName(int context);
// The context named so; 0 when the name is none of them.
int helpContextOf(const std::string& name);

} // namespace platform
