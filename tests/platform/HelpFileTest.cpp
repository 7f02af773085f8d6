/*
 * Builds help topics in memory, turns them into the text of a help file and parses that text back,
 * directly or through a file on disk. The parser is also given damaged text, where it has to name
 * what is wrong and leave no topics behind. Topics are looked up by their context number, which is
 * unique within a file: adding a number again replaces the topic, while reading it twice is an
 * error.
 */
#include "platform/HelpFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using platform::HelpFile;
using platform::HelpTopic;

namespace {

TEST(HelpFileTest, WritesAndReadsBackEveryTopic) {
    HelpFile help;
    help.add({platform::HELP_TOPIC_CONTENTS, "Contents", "> 78 Texas Hold'em\n> index Index"});
    help.add(
        {78, "Texas Hold'em", "Two cards each.\n\nFive on the board.\n@topic 5 not a topic\n@@ two marks"});
    help.add({platform::HELP_TOPIC_INDEX, "Index", "- one\n- two"});
    help.add({platform::HELP_TOPIC_HELP_ON_HELP, "Using Help", "Scroll."});
    // Takes the place of the topic 78 added above, so five calls leave four topics. Its second
    // line looks like the start of a topic and must come back as text, which is why topic 5 is
    // looked for below.
    help.add({78, "Texas Hold'em", "Replaced.\n@topic 5 not a topic"});

    HelpFile read;
    std::string error;
    ASSERT_TRUE(read.parse(help.serialize(), error)) << error;
    ASSERT_EQ(read.topics.size(), 4u);
    for (const HelpTopic& topic : help.topics) {
        SCOPED_TRACE(topic.title);
        const HelpTopic* back = read.topic(topic.context);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->title, topic.title);
        EXPECT_EQ(back->text, topic.text);
    }
    EXPECT_EQ(read.topic(5), nullptr);
    EXPECT_EQ(read.topic(78)->text, "Replaced.\n@topic 5 not a topic");
}

TEST(HelpFileTest, DamagedFilesAreRefusedWithAReason) {
    const struct {
        const char* what;
        const char* content;
        const char* reason;
    } cases[] = {
        {"no header", "@topic 1 One\ntext\n", "not a help file"},
        {"text before a topic", "Yarlo Poker help 1\nstray\n@topic 1 One\n", "line 2"},
        {"no title", "Yarlo Poker help 1\n@topic 7\n", "line 2"},
        {"bad number", "Yarlo Poker help 1\n@topic 7x Seven\n", "line 2"},
        {"negative number", "Yarlo Poker help 1\n@topic -4 Four\n", "line 2"},
        {"twice the same", "Yarlo Poker help 1\n@topic 7 Seven\na\n@topic 7 Again\n", "a second topic"},
        {"empty", "", "not a help file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HelpFile help;
        std::string error;
        EXPECT_FALSE(help.parse(c.content, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // In the case of the repeated number one good topic was read before the error, and it must
        // not stay.
        EXPECT_TRUE(help.topics.empty());
    }
    // Line ends of two bytes are accepted in the header, the topic line and the text, and the last
    // line end is not part of the text.
    HelpFile crlf;
    std::string error;
    ASSERT_TRUE(crlf.parse("Yarlo Poker help 1\r\n@topic 9 Nine\r\nline\r\n", error)) << error;
    EXPECT_EQ(crlf.topic(9)->text, "line");
}

TEST(HelpFileTest, SavesInPlaceAndLoadsFromAGamePath) {
    // The process number in the name keeps test runs at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("yarlo-help-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "poker.hlp").string();
    HelpFile help;
    help.add({1, "Poker", "Play."});
    std::string error;
    ASSERT_TRUE(help.save(path, error)) << error;
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    HelpFile read;
    ASSERT_TRUE(read.load(path, error)) << error;
    EXPECT_EQ(read.topic(1)->title, "Poker");
    EXPECT_FALSE(read.load((folder / "missing.hlp").string(), error));
    EXPECT_NE(error.find("missing.hlp"), std::string::npos);

    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before it is loaded.
    std::ofstream(path, std::ios::binary) << "garbage";
    EXPECT_FALSE(read.load(path, error));
    EXPECT_TRUE(read.topics.empty());
    std::filesystem::remove_all(folder);
}

} // namespace
