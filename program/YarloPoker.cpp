// The game's executable: the game on the back end the program is linked with.

#include "FirstTableFrame.h"

#include "casino/PokerGame.h"
#include "engine/Globals.h"
#include "engine/Startup.h"
#include "net/NetPlay.h"
#include "tableroom/MenuCommands.h"
#include "tableroom/TableMenus.h"

#include "platform/Menu.h"
#include "platform/MessageBox.h"
#include "platform/MessageQueue.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
#include "platform/ProgramBackend.h"
#include "platform/Window.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

void inject(platform::RawEventKind kind, int code) {
    platform::RawEvent event;
    event.kind = kind;
    event.code = code;
    platform::injectInput(event);
}

// A scripted run answers every box itself and names it on stderr, so that a box nobody expected
// (an error) cannot hold the run for ever, and the smoke test can tell which box it was.
std::optional<platform::MessageBoxAnswer> answerEveryBox(const platform::MessageBoxRequest& box) {
    std::fprintf(stderr, "YARLO_AUTOQUIT answered \"%s\": %s\n", box.caption.c_str(), box.text.c_str());
    return box.buttons == platform::MessageBoxButtons::YesNo ? platform::MessageBoxAnswer::Yes
                                                             : platform::MessageBoxAnswer::Ok;
}

// Through the menu the player's Enter answers the Exit question in the drawn box.
std::optional<platform::MessageBoxAnswer> answerAllButExit(const platform::MessageBoxRequest& box) {
    if (box.caption == "Exit")
        return std::nullopt;
    return answerEveryBox(box);
}

// YARLO_AUTOQUIT=1: a scripted run for the smoke test. The program closes its window at once,
// answers Yes to the quit question and cuts the closing screen short with Esc.
// YARLO_AUTOQUIT=menu: the same through the menu, as a player at the keyboard: Alt+G, "x" for
// "E&xit", Enter for OK in the drawn box, then Esc.
void scriptAutoQuit(const char* value) {
    if (!value || !*value || *value == '0')
        return;
    if (std::string(value) == "menu") {
        platform::setMessageBoxAutoAnswer(answerAllButExit);
        inject(platform::RawEventKind::SystemKey, 'G');
        inject(platform::RawEventKind::Character, 'x');
        inject(platform::RawEventKind::Character, 13);
    } else {
        platform::setMessageBoxAutoAnswer(answerEveryBox);
        inject(platform::RawEventKind::CloseRequested, 0);
    }
    inject(platform::RawEventKind::Character, 27);
}

} // namespace

int main(int argc, char** argv) {
    std::unique_ptr<platform::Backend> backend = platform::createProgramBackend();
    if (!backend)
        return 1;
    // YARLO_STARTUP=1: the start-up benchmark's run. The first frame of the table is announced,
    // then the program quits as YARLO_AUTOQUIT=1 does.
    const char* startup = std::getenv("YARLO_STARTUP");
    const bool timed = startup && *startup && *startup != '0';
    if (timed)
        backend = std::make_unique<FirstTableFrame>(std::move(backend), [] { scriptAutoQuit("1"); });
    platform::start(*backend);
    resetGlobals();
    platform::locateFolders();
    // The main window comes with the table's menu bar, and its commands go to the game's dispatcher.
    registerTableMenus();
    platform::setClassMenu(MENU_TABLE);
    platform::setCommandHandler(handleMenuCommand);
    installNetworkPlay();
    if (!timed)
        scriptAutoQuit(std::getenv("YARLO_AUTOQUIT"));

    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            commandLine += ' ';
        commandLine += argv[i];
    }
    const int exitCode = WinMain(commandLine.c_str(), PokerGame::create);
    platform::stop();
    return exitCode;
}
