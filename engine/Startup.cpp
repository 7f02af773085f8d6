#include "engine/Startup.h"

#include "engine/IniFile.h"
#include "engine/Memory.h"
#include "engine/PokerApp.h"
#include "engine/ResourceFile.h"

#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Platform.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

const char* const productName = "Yarlo Poker";
const char* const productTitle = "Yarlo\xC2\xAE Poker";

namespace {

constexpr int64_t MIB = 1024 * 1024;

std::string withProduct(const char* format) {
    char text[256];
    std::snprintf(text, sizeof text, format, productName);
    return text;
}

// The main archive counts as there only when the game can use it: a damaged one (cut short, or
// not an archive at all) is reported as a missing one is, rather than starting a game with
// nothing to show.
bool usableArchive(const std::string& path) {
    ResourceFile archive;
    archive.open(path.c_str(), "rb");
    return archive.isWhole();
}

bool cdHoldsArchive(const platform::SystemFacts& facts, char letter) {
    const char wanted = static_cast<char>(letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter);
    for (const platform::CdDrive& drive : facts.cdDrives)
        if (drive.letter == wanted && usableArchive(drive.root + "poker.prf"))
            return true;
    return false;
}

} // namespace

int32_t purgeLimitForMemory(uint64_t physicalMemory) {
    // Worked out in 64 bits: a 32-bit difference would turn any modern machine's memory into a
    // negative number and the budget into the 8 MiB floor. The ceiling keeps the 32-bit counters
    // far from overflowing while the caches fill up to the budget.
    constexpr int64_t ceiling = int64_t{1} << 30;
    const int64_t memory =
        physicalMemory > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(physicalMemory);
    int64_t limit = memory - 4 * MIB;
    if (limit < 8 * MIB)
        limit = 8 * MIB;
    if (limit > ceiling)
        limit = ceiling;
    return static_cast<int32_t>(limit);
}

namespace {

// The checks, and whether they stopped on a fatal error.
int runChecks(bool& fatal) {
    std::string message;
    int severity = 0;
    fatal = false;

    std::strcpy(helpFilePath, "poker.hlp");
    if (std::FILE* help = platform::openFile("poker.hlp", "rb")) {
        std::fclose(help);
        noLocalHelpFile = 0;
    } else {
        std::strcpy(helpFilePath, "..\\poker.hlp");
    }

    const platform::SystemFacts facts = platform::systemFacts();
    isWin32s = facts.win32s ? 1 : 0;
    waveOutputBits = 0;
    if (facts.waveDeviceCount > 0)
        waveOutputBits = facts.wave16Bit ? 16 : facts.wave8Bit ? 8 : 0;

    if (facts.waveDeviceCount > 0 && facts.waveSynchronousOnly) {
        message = "The currently installed sound driver doesn't allow for asynchronous playback.";
        severity = 2;
    }
    if (facts.screenWidth < 640 || facts.screenHeight < 480) {
        message = withProduct("%s requires a screen resolution of 640x480 or larger.");
        severity = 2;
    }
    if (facts.displayPaletteEntries == 16) {
        message = withProduct("%s runs best when run in the video driver is set to 256 color mode.");
        severity = 1;
    }

    cachePurgeLimit = purgeLimitForMemory(facts.physicalMemory);
    lowMemory = facts.physicalMemory < static_cast<uint64_t>(10 * MIB) ? 1 : 0;

    if (!usableArchive("poker.prf")) {
        IniFile settings((platform::programFolder() + "POKER.INI").c_str(), "Settings");
        cdDriveLetter = static_cast<char>(settings.getInt("CD Drive", 0) & 0xFF);
        bool found = cdDriveLetter != 0 && cdHoldsArchive(facts, cdDriveLetter);
        for (char letter = 'c'; !found && letter <= 'z'; ++letter) {
            if (cdHoldsArchive(facts, letter)) {
                cdDriveLetter = letter;
                found = true;
            }
        }
        if (!found) {
            message = withProduct("Cannot locate the %s CD. Insert the CD into the CD-Rom drive.");
            severity = 3;
        }
    }

    char caption[128];
    switch (severity) {
    case 1:
        std::snprintf(caption, sizeof caption, "%s - WARNING", productName);
        platform::messageBox(message.c_str(), caption, platform::MessageBoxButtons::Ok,
                             platform::MessageBoxIcon::Information);
        return 1;
    case 2: {
        std::snprintf(caption, sizeof caption, "%s - %s ERROR", productName, "SERIOUS");
        message += std::string("  Serious errors prevent certain aspects of ") + productName +
                   " from working.  Do you wish to continue?";
        const platform::MessageBoxAnswer answer = platform::messageBox(
            message.c_str(), caption, platform::MessageBoxButtons::YesNo, platform::MessageBoxIcon::Question);
        return answer == platform::MessageBoxAnswer::Yes ? 1 : 0;
    }
    case 3:
        std::snprintf(caption, sizeof caption, "%s - %s ERROR", productName, "FATAL");
        message += std::string("  Fatal errors prevent ") + productName + " from running at all.";
        platform::messageBox(message.c_str(), caption, platform::MessageBoxButtons::Ok,
                             platform::MessageBoxIcon::Error);
        fatal = true;
        return 0;
    default:
        return 1;
    }
}

} // namespace

int checkEnvironment() {
    bool fatal = false;
    return runChecks(fatal);
}

int WinMain(const char* commandLine, GameFactory makeGame) {
    // Our window system hands a program no previous instance, so "already running" never applies.
    netPokerLaunch = (commandLine && strcasecmp(commandLine, "-startNetPoker") == 0) ? 1 : 0;
    // A program that could not start says so in its exit status too; a player who chose not to go
    // on after a warning did not fail.
    bool fatal = false;
    if (!runChecks(fatal))
        return fatal ? EXIT_START_FAILED : 0;
    theApp = new PokerApp(makeGame);
    if (!theApp)
        return EXIT_START_FAILED;
    const int exitCode = theApp->run();
    PokerApp* app = theApp;
    theApp = nullptr;
    delete app;
    return exitCode;
}
