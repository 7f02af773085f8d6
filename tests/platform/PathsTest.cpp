/*
 * These tests check how paths written with backslashes and in any case are matched to real files,
 * and how wildcard searches pick names. Most write files into the test's own folder first and then
 * look them up under a different spelling.
 */
#include "support/HeadlessTest.h"

#include "platform/Paths.h"

namespace {

class PathsTest : public HeadlessTest {};

TEST_F(PathsTest, BackslashesBecomeSlashesAndExistingNamesAreFoundWhateverTheirCase) {
    writeFile("Resource/Chars/PokrChar.prf", "x");
    EXPECT_EQ(platform::resolvePath("resource\\chars\\POKRCHAR.PRF"), "Resource/Chars/PokrChar.prf");
    EXPECT_EQ(platform::resolvePath(folder + "\\RESOURCE\\chars"), folder + "/Resource/Chars");
    // A missing component and what follows it stay as written.
    EXPECT_EQ(platform::resolvePath("..\\Missing\\poker.prf"), "../Missing/poker.prf");
    EXPECT_TRUE(platform::fileExists("RESOURCE\\CHARS\\pokrchar.prf"));
    // The folder exists, but a folder does not count as a file.
    EXPECT_FALSE(platform::fileExists("resource\\chars"));
    std::FILE* file = platform::openFile("resource\\chars\\pokrchar.PRF", "rb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
}

TEST_F(PathsTest, DirectorySearchMatchesTheWildcardIgnoringCaseAndSortsTheNames) {
    for (const char* name : {"b.prf", "A.PRF", "c.prf.bak", "poker.prf", "notes.txt", "sub/d.prf"})
        writeFile(name, "x");
    writeFile("folder.prf/inside", "x");
    // The pattern must cover the whole name, so c.prf.bak is out. The folder folder.prf is left
    // out too, and sub is not searched.
    EXPECT_EQ(platform::findFiles("*.prf"), (std::vector<std::string>{"A.PRF", "b.prf", "poker.prf"}));
    // Results are bare names without the folder part of the pattern.
    EXPECT_EQ(platform::findFiles("SUB\\*.PRF"), (std::vector<std::string>{"d.prf"}));
    EXPECT_EQ(platform::findFiles("?.prf"), (std::vector<std::string>{"A.PRF", "b.prf"}));
    EXPECT_TRUE(platform::findFiles("missing\\*.prf").empty());
}

TEST(WildcardTest, StarsAndQuestionMarks) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    // In aXbYbZc the second star has to swallow "YbZ", including a further b, to reach the final
    // c.
    for (const Case& c : {Case{"*", "", true}, Case{"*.*", "a.b", true}, Case{"*.prf", "a.prf.bak", false},
                          Case{"a*b*c", "aXbYbZc", true}, Case{"a*b*c", "aXbYbZ", false},
                          Case{"??", "a", false}, Case{"POKER.prf", "poker.PRF", true}, Case{"", "a", false}})
        EXPECT_EQ(platform::wildcardMatch(c.pattern, c.name), c.match) << c.pattern << " / " << c.name;
}

} // namespace
