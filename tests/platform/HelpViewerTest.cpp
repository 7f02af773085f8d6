/*
 * Drives the help viewer without a window: a help file is written to a temporary folder, and the
 * viewer shows a topic from it, wrapped by a measuring function that the test supplies. Keys and
 * chosen links then move the first visible line or change the topic, with the topics left behind
 * kept for the way back. The layout has to be set before a topic is shown, as the lines are made
 * from it. A topic or file that cannot be found still gives a topic to show, with a title that
 * says so.
 */
#include "platform/HelpViewer.h"

#include "platform/Message.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using platform::HelpViewer;

namespace {

class HelpViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("yarlo-viewer-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        path = (folder / "poker.hlp").string();
        platform::HelpFile help;
        help.add({platform::HELP_TOPIC_CONTENTS, "Contents", "Choose:\n> 78 Texas Hold'em\n> 999 Nowhere"});
        std::string text;
        // Two of these words with a space take at least 11 characters, one more than a line holds,
        // so each word gets a line of its own and the topic is far longer than a page.
        for (int i = 0; i < 40; ++i)
            text += "word" + std::to_string(i) + " ";
        help.add({78, "Texas Hold'em",
                  text + "\n\n- a list item that is long enough to wrap\n> contents Back to contents"});
        std::string error;
        ASSERT_TRUE(help.save(path, error)) << error;
        // Ten pixels a character, 100 pixels a line, five lines a page.
        viewer.setLayout(100, 5, [](const std::string& s) { return int(s.size()) * 10; });
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    std::string path;
    HelpViewer viewer;
};

TEST_F(HelpViewerTest, WrapsTheTopicToTheWindowAndScrollsWithinIt) {
    viewer.show(path, 78);
    ASSERT_TRUE(viewer.isOpen());
    EXPECT_EQ(viewer.topic().title, "Texas Hold'em");
    const auto& lines = viewer.lines();
    // More than two pages, so that the steps below do not meet the end too early.
    ASSERT_GT(lines.size(), 10u);
    EXPECT_TRUE(lines[0].title);
    for (const platform::HelpLine& line : lines)
        EXPECT_LE(int(line.text.size()) * 10, 100 - line.indent + 40) << line.text; // the bullet's bytes
    EXPECT_TRUE(lines[1].title); // "Texas" / "Hold'em": titles wrap too
    EXPECT_EQ(lines[3].text, "word0");
    // The last link is too long for one line, so this is its wrapped remainder: it still carries
    // the target and the indent.
    EXPECT_EQ(lines.back().link, platform::HELP_TOPIC_CONTENTS);
    EXPECT_EQ(lines.back().indent, HelpViewer::LIST_INDENT);

    EXPECT_EQ(viewer.firstLine(), 0);
    viewer.handleKey(platform::KEY_DOWN);
    EXPECT_EQ(viewer.firstLine(), 1);
    // A page is five lines, so this goes from 1 to 6. The End key stops where the last five lines
    // fill the page, and a further page down stays there.
    viewer.handleKey(platform::KEY_PAGE_DOWN);
    EXPECT_EQ(viewer.firstLine(), 6);
    viewer.handleKey(platform::KEY_END);
    EXPECT_EQ(viewer.firstLine(), int(lines.size()) - 5);
    viewer.handleKey(platform::KEY_PAGE_DOWN);
    EXPECT_EQ(viewer.firstLine(), int(lines.size()) - 5);
    viewer.handleKey(platform::KEY_HOME);
    viewer.handleKey(platform::KEY_UP);
    EXPECT_EQ(viewer.firstLine(), 0);
    // A key the viewer has no use for is reported as not handled; 27 is Esc, which closes it.
    EXPECT_FALSE(viewer.handleKey('x'));
    viewer.handleKey(27);
    EXPECT_FALSE(viewer.isOpen());
}

TEST_F(HelpViewerTest, LinksOpenTopicsAndBackReturns) {
    viewer.show(path, platform::HELP_TOPIC_CONTENTS);
    // Links are found by their target, as their line numbers depend on the wrapping. Where a link
    // takes several lines the last one is kept, so choosing also has to work there.
    int link = -1, nowhere = -1;
    for (size_t i = 0; i < viewer.lines().size(); ++i) {
        if (viewer.lines()[i].link == 78)
            link = int(i);
        if (viewer.lines()[i].link == 999)
            nowhere = int(i);
    }
    ASSERT_GE(link, 0);
    EXPECT_FALSE(viewer.choose(0));
    ASSERT_TRUE(viewer.choose(link));
    EXPECT_EQ(viewer.topic().context, 78);
    EXPECT_TRUE(viewer.back());
    EXPECT_EQ(viewer.topic().context, platform::HELP_TOPIC_CONTENTS);
    // The first topic shown has nothing before it, so there is no way further back.
    EXPECT_FALSE(viewer.back());
    // A link to a topic the file lacks opens a topic that says so.
    ASSERT_TRUE(viewer.choose(nowhere));
    EXPECT_EQ(viewer.topic().title, "Topic not found");
    // 8 is Backspace, which goes back just as back() does.
    viewer.handleKey(8);
    EXPECT_EQ(viewer.topic().context, platform::HELP_TOPIC_CONTENTS);
}

TEST_F(HelpViewerTest, AMissingFileStillOpensAWindowThatSaysWhy) {
    viewer.show((folder / "gone.hlp").string(), 78);
    ASSERT_TRUE(viewer.isOpen());
    EXPECT_EQ(viewer.topic().title, "Help is not available");
    // The text names the file that was asked for, so the reader of the window can tell which one
    // is missing.
    EXPECT_NE(viewer.topic().text.find("gone.hlp"), std::string::npos);
    // A word wider than the window is cut rather than left sticking out.
    for (const platform::HelpLine& line : viewer.lines())
        EXPECT_LE(int(line.text.size()) * 10, 100) << line.text;
}

TEST_F(HelpViewerTest, AVeryLongWordIsCutIntoPiecesThatEachFillALine) {
    // Ten pixels a character, counted in characters rather than bytes: "\xC3\xA9" is one.
    const auto characters = [](const std::string& s) {
        int count = 0;
        // In UTF-8 the bytes after the first of a character have 10 as their top bits. C3 is
        // counted and A9 is not, so the pair counts once.
        for (unsigned char c : s)
            count += (c & 0xC0) != 0x80;
        return count;
    };
    // The function refers to the local one above, so this layout is for use within this test only.
    viewer.setLayout(100, 5, [&](const std::string& s) { return characters(s) * 10; });
    std::string word;
    // Two characters but three bytes a turn: the first ten bytes hold only seven characters, so a
    // cut by bytes would leave the lines short.
    for (int i = 0; i < 65536; ++i)
        word += "x\xC3\xA9";
    platform::HelpFile help;
    help.add({78, "T", "start " + word + " end"});
    std::string error;
    ASSERT_TRUE(help.save(path, error)) << error;

    viewer.show(path, 78);
    const auto& lines = viewer.lines();
    // Skips the title and what follows it, so the count below does not depend on how the title is
    // laid out.
    size_t first = 0;
    while (first < lines.size() && lines[first].text != "start")
        ++first;
    ASSERT_LT(first, lines.size());
    // 131072 characters: 13107 lines of ten, then the last two with the word after them.
    ASSERT_EQ(lines.size(), first + 1 + 13107 + 1);
    std::string joined;
    // Leaves out the last line, which holds the two characters over, as 131072 = 13107 * 10 + 2.
    for (size_t i = first + 1; i + 1 < lines.size(); ++i) {
        ASSERT_EQ(characters(lines[i].text), 10) << i;
        joined += lines[i].text;
    }
    EXPECT_EQ(lines.back().text, "x\xC3\xA9 end");
    // Put together again the pieces must give the word exactly, with no character lost, doubled or
    // split between lines.
    EXPECT_EQ(joined + "x\xC3\xA9", word);
}

} // namespace
