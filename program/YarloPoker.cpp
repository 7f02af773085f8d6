// The game's executable: the game on the back end the program is linked with.

#include "casino/PokerGame.h"
#include "engine/Startup.h"
#include "tableroom/MenuCommands.h"
#include "tableroom/TableMenus.h"

#include "platform/Menu.h"
#include "platform/MessageBox.h"
#include "platform/MessageQueue.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
#include "platform/ProgramBackend.h"
#include "platform/Window.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace {

void inject(platform::RawEventKind kind, int code) {
    platform::RawEvent event;
    event.kind = kind;
    event.code = code;
    platform::injectInput(event);
}

// YARLO_AUTOQUIT=1: a scripted run for the smoke test. The program closes its window at once,
// answers Yes to the quit question and cuts the closing screen short with Esc.
// YARLO_AUTOQUIT=menu: the same through the menu, as a player at the keyboard: Alt+G, "x" for
// "E&xit", Enter for OK in the drawn box, then Esc.
void scriptAutoQuit() {
    const char* value = std::getenv("YARLO_AUTOQUIT");
    if (!value || !*value || *value == '0')
        return;
    if (std::string(value) == "menu") {
        inject(platform::RawEventKind::SystemKey, 'G');
        inject(platform::RawEventKind::Character, 'x');
        inject(platform::RawEventKind::Character, 13);
    } else {
        platform::scriptMessageBoxAnswer(platform::MessageBoxAnswer::Yes);
        inject(platform::RawEventKind::CloseRequested, 0);
    }
    inject(platform::RawEventKind::Character, 27);
}

} // namespace

int main(int argc, char** argv) {
    const std::unique_ptr<platform::Backend> backend = platform::createProgramBackend();
    if (!backend)
        return 1;
    platform::start(*backend);
    platform::locateFolders();
    // The main window comes with the table's menu bar, and its commands go to the game's dispatcher.
    registerTableMenus();
    platform::setClassMenu(MENU_TABLE);
    platform::setCommandHandler(handleMenuCommand);
    scriptAutoQuit();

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
