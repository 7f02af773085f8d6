// Files that are not regular files under the names the game reads: each is refused at once.

#include "support/HeadlessTest.h"

#include "platform/HelpFile.h"
#include "platform/Paths.h"
#include "platform/Profile.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

class RegularFilesTest : public HeadlessTest {
protected:
    void SetUp() override {
        // The base set-up runs before the alarm is set and its tear-down after the alarm is
        // cancelled, so the 60 seconds cover little more than the test body.
        HeadlessTest::SetUp();
        // A read that waits on a FIFO never ends by itself: the test ends instead of hanging.
        alarm(60);
    }
    void TearDown() override {
        // An alarm left pending would raise SIGALRM later and end the whole process during some
        // other test.
        alarm(0);
        HeadlessTest::TearDown();
    }

    // ASSERT_EQ returns from this helper only: if mkfifo fails, the test is marked failed but its
    // body goes on.
    void makeFifo(const std::string& name) const { ASSERT_EQ(mkfifo(path(name).c_str(), 0644), 0); }
};

TEST_F(RegularFilesTest, OnlyRegularFilesOpen) {
    makeFifo("pipe");
    std::filesystem::create_directory(path("folder"));
    writeFile("plain", "x");
    std::filesystem::create_symlink(path("plain"), path("link"));
    struct Case {
        std::string path;
        int error; // 0: it opens
    };
    // "PLAIN" opens the file written as "plain", so the lookup ignores case, and a link counts as
    // what it points to.
    for (const Case& c : {Case{"pipe", EINVAL}, Case{"folder", EISDIR}, Case{"/dev/zero", EINVAL},
                          Case{"missing", ENOENT}, Case{"PLAIN", 0}, Case{"link", 0}}) {
        SCOPED_TRACE(c.path);
        // Cleared so that an error left by the previous case cannot pass for this one's.
        errno = 0;
        std::FILE* file = platform::openFile(c.path, "rb");
        if (c.error == 0) {
            ASSERT_NE(file, nullptr);
            EXPECT_EQ(std::fgetc(file), 'x');
            std::fclose(file);
        } else {
            EXPECT_EQ(file, nullptr);
            EXPECT_EQ(errno, c.error);
            if (file)
                std::fclose(file);
        }
    }
}

TEST_F(RegularFilesTest, SettingsAndHelpNamedByAFifoAreNotWaitedOn) {
    makeFifo("POKER.INI");
    // The FIFO has no writer, so the answer is the default given as the last argument.
    EXPECT_EQ(platform::readProfileString(path("poker.ini"), "Settings", "Room", "9002"), "9002");
    EXPECT_FALSE(platform::writeProfileString(path("POKER.INI"), "Settings", "Room", "9008"));
    // A refused write must not have replaced the FIFO with a regular file either.
    struct stat info;
    ASSERT_EQ(stat(path("POKER.INI").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "left as it was";

    makeFifo("poker.hlp");
    platform::HelpFile help;
    std::string error;
    EXPECT_FALSE(help.load(path("poker.hlp"), error));
    EXPECT_NE(error.find("poker.hlp"), std::string::npos) << error;
}

} // namespace
