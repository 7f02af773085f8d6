/*
 * Runs the program's checks at start on a simulated machine and compares their answer, the message
 * boxes and the settings they leave behind. A test sets the facts of the machine and puts files in
 * its own folder first, then calls checkEnvironment(), which gives 1 to go on and 0 to stop. The
 * results are globals that a further call works out afresh, so a test can change one fact and call
 * again. Boxes need their answer scripted before the call that shows them. Later tests go through
 * WinMain with a game factory that returns null, which ends the program right after its start.
 */
#include "support/EngineTest.h"

#include "engine/IniFile.h"
#include "engine/RandomPool.h"
#include "engine/ResourceFile.h"

#include "platform/Profile.h"

#include <cstring>
#include <functional>
#include <sys/stat.h>

namespace {

using platform::MessageBoxAnswer;
using platform::MessageBoxButtons;
using platform::MessageBoxIcon;
using platform::SystemFacts;

class StartupChecksTest : public EngineTest {};

// Appended to the message of a serious failure. The two leading spaces are part of the text, which
// is compared exactly.
const char* const SERIOUS_TAIL =
    "  Serious errors prevent certain aspects of Yarlo Poker from working.  Do you wish to continue?";
const char* const SYNC_ONLY = "The currently installed sound driver doesn't allow for asynchronous playback.";
const char* const SMALL_SCREEN = "Yarlo Poker requires a screen resolution of 640x480 or larger.";
const char* const SIXTEEN_COLOURS =
    "Yarlo Poker runs best when run in the video driver is set to 256 color mode.";
const char* const NO_CD =
    "Cannot locate the Yarlo Poker CD. Insert the CD into the CD-Rom drive.  Fatal errors "
    "prevent Yarlo Poker from running at all.";

TEST_F(StartupChecksTest, TheLastFailingCheckAloneIsReportedWithItsSeverity) {
    struct Case {
        const char* name;
        // Changes the facts of an otherwise sound machine before the check runs.
        std::function<void(SystemFacts&)> change;
        bool archive;
        const char* caption; // null: no box
        std::string text;
        MessageBoxButtons buttons;
        MessageBoxIcon icon;
        MessageBoxAnswer answer;
        int result;
    };
    const auto syncOnly = [](SystemFacts& f) { f.waveSynchronousOnly = true; };
    const Case cases[] = {
        {"all well", [](SystemFacts&) {}, true, nullptr, "", MessageBoxButtons::Ok, MessageBoxIcon::None,
         MessageBoxAnswer::Ok, 1},
        {"sync-only sound, go on", syncOnly, true, "Yarlo Poker - SERIOUS ERROR",
         std::string(SYNC_ONLY) + SERIOUS_TAIL, MessageBoxButtons::YesNo, MessageBoxIcon::Question,
         MessageBoxAnswer::Yes, 1},
        {"sync-only sound, stop", syncOnly, true, "Yarlo Poker - SERIOUS ERROR",
         std::string(SYNC_ONLY) + SERIOUS_TAIL, MessageBoxButtons::YesNo, MessageBoxIcon::Question,
         MessageBoxAnswer::No, 0},
        {"sync-only flag without a device",
         [](SystemFacts& f) {
             f.waveSynchronousOnly = true;
             // With no wave device the driver's flag says nothing, so no box may come up.
             f.waveDeviceCount = 0;
         },
         true, nullptr, "", MessageBoxButtons::Ok, MessageBoxIcon::None, MessageBoxAnswer::Ok, 1},
        {"low screen", [](SystemFacts& f) { f.screenHeight = 479; }, true, "Yarlo Poker - SERIOUS ERROR",
         std::string(SMALL_SCREEN) + SERIOUS_TAIL, MessageBoxButtons::YesNo, MessageBoxIcon::Question,
         MessageBoxAnswer::Yes, 1},
        {"16 colours after sync-only sound",
         [](SystemFacts& f) {
             f.waveSynchronousOnly = true;
             // Two checks fail here, and the later one wins though it is milder: the player sees a
             // warning with an Ok button, not the question about a serious error.
             f.displayPaletteEntries = 16;
         },
         true, "Yarlo Poker - WARNING", SIXTEEN_COLOURS, MessageBoxButtons::Ok, MessageBoxIcon::Information,
         MessageBoxAnswer::Ok, 1},
        {"256-colour palette display", [](SystemFacts& f) { f.displayPaletteEntries = 256; }, true, nullptr,
         "", MessageBoxButtons::Ok, MessageBoxIcon::None, MessageBoxAnswer::Ok, 1},
        {"no archive and no CD after a 16-colour display",
         [](SystemFacts& f) { f.displayPaletteEntries = 16; }, false, "Yarlo Poker - FATAL ERROR", NO_CD,
         MessageBoxButtons::Ok, MessageBoxIcon::Error, MessageBoxAnswer::Ok, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs fresh facts and an empty list of boxes; otherwise the faults of one case
        // would carry over into the next.
        restartPlatform();
        c.change(backend().facts);
        std::error_code error;
        std::filesystem::remove(path("poker.prf"), error);
        if (c.archive)
            provideArchive();
        // An answer is scripted only where a box is expected.
        if (c.caption)
            platform::scriptMessageBoxAnswer(c.answer);

        EXPECT_EQ(checkEnvironment(), c.result);

        const auto& boxes = platform::shownMessageBoxes();
        if (!c.caption) {
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, c.caption);
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(boxes[0].buttons, c.buttons);
        EXPECT_EQ(boxes[0].icon, c.icon);
    }
}

TEST_F(StartupChecksTest, BudgetAndLowMemoryFollowThePhysicalMemory) {
    const int64_t MIB = 1024 * 1024;
    struct Case {
        uint64_t memory;
        int32_t limit;
        int low;
    };
    // In these rows the limit is four fifths of the memory, 10 giving 8 and 20 giving 16, but not
    // below 8 MiB: 9 would give 7.2. The machines that fall under that floor are also the ones
    // marked as low. The largest 64-bit value checks that the arithmetic does not overflow before
    // the cap of 1 GiB applies.
    for (const Case& c : {Case{10 * MIB, 8 * MIB, 0}, Case{9 * MIB, 8 * MIB, 1}, Case{20 * MIB, 16 * MIB, 0},
                          Case{0, 8 * MIB, 1},
                          // Any modern machine: the budget is capped where the 32-bit counters stay safe.
                          Case{uint64_t{16} << 30, 1 << 30, 0}, Case{~uint64_t{0}, 1 << 30, 0}}) {
        backend().facts.physicalMemory = c.memory;
        // Without an archive the check would end in a fatal error and not return 1.
        provideArchive();
        EXPECT_EQ(checkEnvironment(), 1);
        EXPECT_EQ(cachePurgeLimit, c.limit) << c.memory;
        EXPECT_EQ(lowMemory, c.low) << c.memory;
    }
}

TEST_F(StartupChecksTest, HelpFileAndSampleWidth) {
    provideArchive();
    EXPECT_EQ(checkEnvironment(), 1);
    // With no help file in the program's folder the path points one folder up, and the flag
    // records this.
    EXPECT_STREQ(helpFilePath, "..\\poker.hlp");
    EXPECT_EQ(noLocalHelpFile, 1);
    EXPECT_EQ(waveOutputBits, 16);

    // The name differs in case from the one looked for and must still be found. An empty file is
    // enough, as only its presence counts.
    writeFile("POKER.HLP", "");
    // The output falls back from 16 bits to 8 while the device offers that, and to 0 when it
    // offers neither.
    backend().facts.wave16Bit = false;
    EXPECT_EQ(checkEnvironment(), 1);
    EXPECT_STREQ(helpFilePath, "poker.hlp");
    EXPECT_EQ(noLocalHelpFile, 0);
    EXPECT_EQ(waveOutputBits, 8);

    backend().facts.wave8Bit = false;
    EXPECT_EQ(checkEnvironment(), 1);
    EXPECT_EQ(waveOutputBits, 0);
}

TEST_F(StartupChecksTest, TheArchiveOnADriveIsFoundStoredLetterFirstAndRemembered) {
    platform::SystemFacts& facts = backend().facts;
    for (char letter : {'d', 'e', 'f'}) {
        // The extra file creates the folder, so drive d exists but holds no archive and has to be
        // passed over.
        writeFile(std::string("drive-") + letter + "/x", "");
        facts.cdDrives.push_back({letter, path(std::string("drive-") + letter + "/")});
    }
    // Drives e and f both hold an archive under names of different case, so the answer depends on
    // the search order and not on the spelling.
    writeFile("drive-e/POKER.PRF", emptyArchive());
    writeFile("drive-f/poker.prf", emptyArchive());

    // No stored letter: the first drive from c on that holds it.
    EXPECT_EQ(checkEnvironment(), 1);
    EXPECT_EQ(cdDriveLetter, 'e');
    // An application is built and deleted for its effect on the settings: afterwards the letter
    // found is stored as its character code, 101 for 'e'.
    theApp = new PokerApp(nullptr);
    PokerApp* app = theApp;
    theApp = nullptr;
    delete app;
    EXPECT_EQ(platform::readProfileString(path("POKER.INI"), "Settings", "CD Drive", ""), "101");

    // A stored letter that holds it wins over the search.
    IniFile settings(path("POKER.INI").c_str(), "Settings");
    // Stored as a capital while the drive is listed in lower case. It still matches, and the
    // letter is kept as stored.
    settings.writeInt("CD Drive", 'F');
    EXPECT_EQ(checkEnvironment(), 1);
    EXPECT_EQ(cdDriveLetter, 'F');

    // A stored letter that does not is passed over.
    settings.writeInt("CD Drive", 'd');
    EXPECT_EQ(checkEnvironment(), 1);
    // Drive d has no archive, so the search starts over and meets e before f.
    EXPECT_EQ(cdDriveLetter, 'e');
}

TEST_F(StartupChecksTest, WithTheArchiveHereNoDriveIsSearchedAndNothingWritten) {
    provideArchive();
    // This drive points at the same folder and would be a match, so a letter of 0 shows that it
    // was not looked at.
    backend().facts.cdDrives.push_back({'d', path("")});
    EXPECT_EQ(checkEnvironment(), 1);
    EXPECT_EQ(cdDriveLetter, 0);
    theApp = new PokerApp(nullptr);
    PokerApp* app = theApp;
    theApp = nullptr;
    delete app;
    EXPECT_FALSE(std::filesystem::exists(path("POKER.INI")));
}

// A factory without a game: WinMain goes through its start and returns without running any room.
Game* noGame() {
    return nullptr;
}

TEST_F(StartupChecksTest, TheCommandLineSwitchAndAFatalStopBeforeAnyWindow) {
    struct Case {
        const char* line;
        int launch;
    };
    provideArchive();
    // The switch is matched without regard to case but against the whole line, so a word after it
    // makes it count as absent.
    for (const Case& c :
         {Case{"-STARTNETPOKER", 1}, Case{"-startNetPoker", 1}, Case{"-startNetPoker x", 0}, Case{"", 0}}) {
        WinMain(c.line, noGame);
        EXPECT_EQ(netPokerLaunch, c.launch) << c.line;
    }

    std::filesystem::remove(path("poker.prf"));
    restartPlatform();
    // Marked as closed beforehand, so that the check after WinMain shows whether a window was
    // opened.
    backend().screenOpen = false;
    platform::scriptMessageBoxAnswer(MessageBoxAnswer::Ok);
    EXPECT_EQ(WinMain("", noGame), EXIT_START_FAILED);
    EXPECT_FALSE(backend().screenOpen);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{NO_CD});

    // A player who chose not to go on did not see the program fail.
    provideArchive();
    restartPlatform();
    // 320 is below the required width of 640, a serious error that asks whether to go on.
    // Answering No gives exit code 0, while the fatal error above gives the failure code.
    backend().facts.screenWidth = 320;
    platform::scriptMessageBoxAnswer(MessageBoxAnswer::No);
    EXPECT_EQ(WinMain("", noGame), 0);
}

TEST_F(StartupChecksTest, AnArchiveTheGameCannotUseIsReportedAsAMissingOne) {
    // An archive that lists its directory first, then one resource of 100 bytes.
    std::string directoryFirst(24 + 20 + 100, 'r');
    const uint8_t head[] = {1, 0, 0, 0, 0, 0, 0,   0,   0,   0,   0, 0, 0, 0, 0,  0, 20, 0, 0,   0, 24, 0,
                            0, 0, 1, 0, 0, 0, 'P', 'A', 'L', ' ', 1, 0, 0, 0, 44, 0, 0,  0, 100, 0, 0,  0};
    // Replaces the first 44 bytes with as many others, so the length stays at 24 + 20 + 100 = 144.
    // The case that cuts it to 100 bytes keeps the directory whole but only 56 of the resource's
    // 100 bytes, so the resource's extent must be checked as well.
    directoryFirst.replace(0, sizeof head, reinterpret_cast<const char*>(head), sizeof head);
    std::string random(4096, '\0');
    // A fixed formula and not a real draw, so the bytes are the same in each run.
    for (size_t i = 0; i < random.size(); ++i)
        random[i] = static_cast<char>((i * 2654435761u) >> 13);
    std::ifstream generated(YARLO_POKER_ARCHIVE, std::ios::binary);
    const std::string real((std::istreambuf_iterator<char>(generated)), std::istreambuf_iterator<char>());
    // A file that cannot be opened reads as an empty string. Stopping here keeps that from looking
    // like a fault in the check of archives.
    ASSERT_GT(real.size(), 100000u);
    struct Case {
        const char* what;
        std::string bytes;
        bool usable;
    };
    const Case cases[] = {
        {"the generated archive", real, true},
        {"the generated archive cut short", real.substr(0, real.size() / 2), false},
        {"random bytes", random, false},
        {"an empty file", "", false},
        {"the directory first, whole", directoryFirst, true},
        {"the directory first, cut short", directoryFirst.substr(0, 100), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartPlatform();
        writeFile("poker.prf", c.bytes);
        if (!c.usable)
            platform::scriptMessageBoxAnswer(MessageBoxAnswer::Ok);
        // Taken after the restart, so that a rise in the count means this run of WinMain presented
        // a window.
        const int framesBefore = backend().presentedFrames;
        EXPECT_EQ(WinMain("", noGame), c.usable ? 0 : EXIT_START_FAILED);
        EXPECT_EQ(boxTexts(), c.usable ? std::vector<std::string>{} : std::vector<std::string>{NO_CD});
        EXPECT_EQ(backend().presentedFrames > framesBefore, c.usable)
            << "no window opens for a program that cannot start";
    }

    // A damaged copy on a drive is passed over for a whole one.
    std::filesystem::remove(path("poker.prf"));
    restartPlatform();
    for (char letter : {'d', 'e'})
        backend().facts.cdDrives.push_back({letter, path(std::string("drive-") + letter + "/")});
    // Drive d comes first and has a file of the right name, so the search must look into the file
    // to go on to e.
    writeFile("drive-d/poker.prf", random);
    writeFile("drive-e/poker.prf", emptyArchive());
    EXPECT_EQ(checkEnvironment(), 1);
    EXPECT_EQ(cdDriveLetter, 'e');
}

TEST_F(StartupChecksTest, FifosUnderTheNamesOfItsFilesAreNotWaitedOn) {
    // A start that waits on a FIFO never ends by itself: the test ends instead of hanging.
    alarm(60);
    // Opening a FIFO for reading normally blocks until somebody writes to it, and nobody does
    // here.
    for (const char* name : {"poker.hlp", "POKER.INI", "poker.prf"})
        ASSERT_EQ(mkfifo(path(name).c_str(), 0644), 0) << name;
    platform::scriptMessageBoxAnswer(MessageBoxAnswer::Ok);
    EXPECT_EQ(checkEnvironment(), 0);
    EXPECT_STREQ(helpFilePath, "..\\poker.hlp");
    // The FIFO does not count as an archive, so the start fails as it does with none at all.
    EXPECT_EQ(boxTexts(), std::vector<std::string>{NO_CD});
    ResourceFile archive;
    // Opening the archive directly has to give up as well, not just the check before it.
    archive.open("poker.prf", "rb");
    EXPECT_FALSE(archive.isOpen());
    // Cancels the alarm, which would otherwise end the whole test process during a later test.
    alarm(0);
}

TEST_F(StartupChecksTest, TheApplicationReadsThePatchVersionAndOwnsTheRandomPool) {
    writeFile("VELMOR.INF", "[Ident]\nPatchVersion=1.0.3.7\n");
    // Set before the application is built, since its constructor seeds the pool.
    backend().seed = 4242;
    theApp = new PokerApp(nullptr);
    EXPECT_STREQ(patchVersion, "1.0.3.7");
    EXPECT_EQ(&applicationRandomPool(), theApp->randomPool);
    // Seeded with the platform's seed (the calendar time on the real machine, fixed headless), so
    // a headless run draws the same numbers every time.
    RandomPool expected;
    expected.reseed(4242);
    // Compares the whole pool and not a few draws, so a difference anywhere in its state shows.
    EXPECT_EQ(std::memcmp(theApp->randomPool->pool, expected.pool, sizeof expected.pool), 0);
    PokerApp* app = theApp;
    theApp = nullptr;
    delete app;
    EXPECT_NE(&applicationRandomPool(), nullptr);
}

} // namespace
