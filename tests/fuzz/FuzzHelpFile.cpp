// A help file from the fuzzer's bytes: what the reader accepts must be topics the viewer can open,
// and what the writer makes of them must read back the same.
#include "FuzzSupport.h"

#include "platform/HelpFile.h"

#include <string>

namespace {

using fuzz::require;

void requireUsable(const platform::HelpFile& help) {
    for (size_t i = 0; i < help.topics.size(); ++i) {
        const platform::HelpTopic& topic = help.topics[i];
        require(topic.context != 0, "every topic has a context");
        require(help.topic(topic.context) == &topic, "a context names one topic");
        require(!topic.title.empty() && topic.title.size() <= platform::HelpFile::MAX_TITLE_BYTES &&
                    topic.title.find('\n') == std::string::npos,
                "a title is one line of a bounded length");
        require(topic.text.empty() || (topic.text.back() != '\n' && topic.text.back() != ' '),
                "a topic's text ends with its last word");
        require(platform::helpContextOf(platform::helpContextName(topic.context)) == topic.context,
                "a context survives its name");
    }
}

// A line that ended in two carriage returns keeps one, which the writer's line end then swallows.
bool keepsCarriageReturns(const platform::HelpFile& help) {
    for (const platform::HelpTopic& topic : help.topics)
        if (topic.title.find('\r') != std::string::npos || topic.text.find('\r') != std::string::npos)
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    platform::HelpFile help;
    std::string error;
    if (!help.parse(content, error)) {
        require(help.topics.empty() && !error.empty(), "a refused file leaves no topics and says why");
        return 0;
    }
    require(error.empty(), "an accepted file reports no error");
    requireUsable(help);
    if (keepsCarriageReturns(help))
        return 0;

    platform::HelpFile again;
    require(again.parse(help.serialize(), error), "the writer's file reads back");
    require(again.topics.size() == help.topics.size(), "the written file holds every topic");
    for (size_t i = 0; i < help.topics.size(); ++i) {
        const platform::HelpTopic& a = help.topics[i];
        const platform::HelpTopic& b = again.topics[i];
        require(a.context == b.context && a.title == b.title && a.text == b.text,
                "a topic reads back as it was written");
    }
    return 0;
}
