// The settings file is replaced whole, whoever else writes it at the same time, and only where it
// may be replaced.

#include "support/HeadlessTest.h"

#include "platform/Paths.h"
#include "platform/Profile.h"

#include <chrono>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;
using platform::readProfileString;
using platform::writeProfileString;

// Two hundred lines come to 6380 bytes behind the line that changes, so that a file caught half
// written has much to be missing.
constexpr int OTHER_KEYS = 200;

class FileReplacementTest : public HeadlessTest {
protected:
    std::string file() const { return path("POKER.INI"); }

    // The mask keeps the permission bits with the set-id and sticky bits and drops the file type,
    // so the result compares directly with what chmod was given. stat follows links, so for a link
    // these are the bits of its target.
    mode_t modeOf(const std::string& name) const {
        struct stat info {};
        stat(path(name).c_str(), &info);
        return info.st_mode & 07777;
    }
};

// The file as every writer leaves it: one writer's line, then the keys nobody changes.
std::string otherKeys() {
    std::string text;
    for (int i = 0; i < OTHER_KEYS; ++i)
        text += "Key" + std::to_string(i) + "=value " + std::to_string(i) + " of the settings\n";
    return text;
}

// Holds when the text is the head, one value that is not empty, a line end and all the other keys,
// with nothing before, between or after.
bool isWhole(const std::string& text) {
    static const std::string head = "[Settings]\nWriter=";
    static const std::string tail = otherKeys();
    // The 2 stands for the shortest value, one character and its line end. The size is tested
    // first: on a shorter text the subtraction below would wrap round, and head and tail could
    // overlap.
    if (text.size() < head.size() + tail.size() + 2 || text.compare(0, head.size(), head) != 0 ||
        text.compare(text.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    const std::string value = text.substr(head.size(), text.size() - head.size() - tail.size());
    // The first line end must also be the last character, as in "0\n". A second one would mean
    // that pieces of two files were mixed.
    return value.back() == '\n' && value.find('\n') == value.size() - 1;
}

TEST_F(FileReplacementTest, TwoCopiesWritingAtOnceAlwaysLeaveAWholeFile) {
    writeFile("POKER.INI", "[Settings]\nWriter=0\n" + otherKeys());

    // Each copy writes its own key many times and reads the file back after each write.
    constexpr int WRITES = 300;
    pid_t copies[2];
    for (int copy = 0; copy < 2; ++copy) {
        copies[copy] = fork();
        ASSERT_GE(copies[copy], 0);
        // The parent goes round again to start the second copy, and the child falls through to the
        // writing.
        if (copies[copy] != 0)
            continue;
        int status = 0;
        // Stops at the first trouble, so that the status tells which kind it was. At n = 36 the
        // value of copy 1 has 40 characters, at n = 37 only the 4 of "1-37": the file shrinks as
        // well as grows.
        for (int n = 0; n < WRITES && status == 0; ++n) {
            // Values of changing length, so that a torn file cannot pass for a whole one.
            const std::string value =
                std::to_string(copy + 1) + "-" + std::to_string(n) + std::string(n % 37, 'x');
            if (!writeProfileString(file(), "Settings", "Writer", value.c_str()))
                status = 1;
            else if (std::ifstream in(file(), std::ios::binary);
                     !isWhole(std::string(std::istreambuf_iterator<char>(in), {})))
                status = 2;
        }
        // Ends the child here without destructors or exit handlers. If it returned, it would go on
        // as a second test runner over the same folder.
        std::_Exit(status);
    }
    // Both copies must have ended before the file and the folder are looked at below. The exit
    // status means something only after a normal exit, so WIFEXITED is asserted first.
    for (pid_t copy : copies) {
        int status = -1;
        ASSERT_EQ(waitpid(copy, &status, 0), copy);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a write failed; 2: the file read back was torn";
    }
    EXPECT_TRUE(isWhole(readFile("POKER.INI")));
    EXPECT_EQ(platform::findFiles(folder + "/*"), std::vector<std::string>{"POKER.INI"})
        << "no temporary is left behind";
}

TEST_F(FileReplacementTest, TemporariesThatACrashLeftAreRemovedOthersKept) {
    writeFile("POKER.INI", "[Settings]\n");
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
    // The first two names are temporaries of POKER.INI and are to go. The third only begins like
    // one, and the fourth belongs to another file.
    for (const char* name :
         {"POKER.INI.new", "POKER.INI.new-4211-3", "POKER.INI.newer", "OTHER.INI.new-1-1"}) {
        writeFile(name, "left");
        fs::last_write_time(path(name), old);
    }
    // Named like a temporary too, but just written: its age is what saves it.
    writeFile("POKER.INI.new-77-1", "another copy is writing this one now");

    EXPECT_TRUE(writeProfileString(file(), "Settings", "Room", "9008"));
    EXPECT_EQ(platform::findFiles(folder + "/*"),
              (std::vector<std::string>{"OTHER.INI.new-1-1", "POKER.INI", "POKER.INI.new-77-1",
                                        "POKER.INI.newer"}));
}

TEST_F(FileReplacementTest, AReadOnlyFileIsNotRewrittenAndTheBitsOfAnotherAreKept) {
    writeFile("POKER.INI", "[Settings]\nRoom=9002\n");
    ASSERT_EQ(chmod(file().c_str(), 0444), 0);
    // Cleared so that EACCES below can only come from this call.
    errno = 0;
    EXPECT_FALSE(writeProfileString(file(), "Settings", "Room", "9008"));
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(readFile("POKER.INI"), "[Settings]\nRoom=9002\n");
    EXPECT_EQ(modeOf("POKER.INI"), 0444u);
    // The refusal leaves no temporary beside the file either.
    EXPECT_EQ(platform::findFiles(folder + "/*").size(), 1u);

    // Bits that the umask would not have given a new file.
    ASSERT_EQ(chmod(file().c_str(), 0666), 0);
    EXPECT_TRUE(writeProfileString(file(), "Settings", "Room", "9008"));
    EXPECT_EQ(modeOf("POKER.INI"), 0666u);
    // Now narrower than before: a replacement with the bits of a new file could open the settings
    // to other users.
    ASSERT_EQ(chmod(file().c_str(), 0640), 0);
    EXPECT_TRUE(writeProfileString(file(), "Settings", "Room", "9022"));
    EXPECT_EQ(modeOf("POKER.INI"), 0640u);
    EXPECT_EQ(readFile("POKER.INI"), "[Settings]\nRoom=9022\n");
}

TEST_F(FileReplacementTest, ASymbolicLinkIsWrittenThroughToItsFile) {
    writeFile("kept/settings.ini", "[Settings]\nRoom=9002\n");
    // The target is relative to the folder of the link, not to the working directory. The chain is
    // again.ini to POKER.INI to kept/settings.ini, so the writer has to follow two links.
    fs::create_symlink("kept/settings.ini", path("POKER.INI"));
    fs::create_symlink("POKER.INI", path("again.ini"));
    EXPECT_TRUE(writeProfileString(path("again.ini"), "Settings", "Room", "9008"));
    // Replacing the name that was passed in would have left a plain file where the link was, and
    // the old value in the kept file.
    EXPECT_TRUE(fs::is_symlink(path("POKER.INI")));
    EXPECT_TRUE(fs::is_symlink(path("again.ini")));
    EXPECT_EQ(readFile("kept/settings.ini"), "[Settings]\nRoom=9008\n");

    // A link to a file not there yet makes it; links round in a circle are refused.
    fs::create_symlink("kept/new.ini", path("fresh.ini"));
    EXPECT_TRUE(writeProfileString(path("fresh.ini"), "Settings", "Sex", "1"));
    EXPECT_EQ(readFile("kept/new.ini"), "[Settings]\nSex=1\n");
    fs::create_symlink("loop-b.ini", path("loop-a.ini"));
    fs::create_symlink("loop-a.ini", path("loop-b.ini"));
    EXPECT_FALSE(writeProfileString(path("loop-a.ini"), "Settings", "Sex", "1"));
    // is_symlink looks at the link itself without following it, so it can answer for a circle too.
    EXPECT_TRUE(fs::is_symlink(path("loop-a.ini")));
}

} // namespace
