#include "engine/Application.h"

#include "engine/Game.h"
#include "engine/IniFile.h"
#include "engine/MainWindow.h"
#include "engine/Memory.h"
#include "engine/Palette.h"
#include "engine/PokerApp.h"
#include "engine/RandomPool.h"
#include "engine/ResourceHooks.h"
#include "engine/ResourceLibrary.h"
#include "engine/TickTimer.h"
#include "engine/WaveSound.h"

#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Screen.h"

#include <cstdio>
#include <string>

namespace {

CachePurgeHook purgeHook = nullptr;
void* purgeHookContext = nullptr;

// What the resource and picture code needs of the application.
void installResourceHooks() {
    resourceHooks.defaultLibrary = []() -> ResourceLibrary* {
        return theApp ? theApp->resourceLibrary : nullptr;
    };
    resourceHooks.currentPalette = []() -> Palette* { return theApp ? theApp->palette : nullptr; };
    resourceHooks.setCurrentPalette = [](Palette* palette) {
        if (theApp)
            theApp->palette = palette;
    };
    resourceHooks.libraryCreated = [](ResourceLibrary* library) {
        if (theApp)
            theApp->libraries.addTail(library);
    };
    resourceHooks.libraryDeleted = [](ResourceLibrary* library) {
        if (theApp)
            theApp->libraries.remove(library);
    };
    resourceHooks.cdDriveLetter = [] { return cdDriveLetter; };
    resourceHooks.showError = [](const char* text, const char* caption) {
        platform::messageBox(text, caption, platform::MessageBoxButtons::Ok, platform::MessageBoxIcon::Error);
    };
    resourceHooks.realizePalette = [](Palette* palette) {
        platform::Color colours[256];
        const platform::Color* shown = platform::palette();
        int changed = 0;
        for (int i = 0; i < 256; ++i) {
            colours[i] = {palette->entries[i][2], palette->entries[i][1], palette->entries[i][0]};
            if (!shown || shown[i].red != colours[i].red || shown[i].green != colours[i].green ||
                shown[i].blue != colours[i].blue)
                ++changed;
        }
        platform::setPalette(colours, 0, 256);
        return changed;
    };
}

} // namespace

void setCachePurgeHook(CachePurgeHook hook, void* context) {
    purgeHook = hook;
    purgeHookContext = context;
}

Application::Application(GameFactory makeGame) : makeGame(makeGame) {
    exitCode = 0;
    randomPool = new RandomPool;
    if (randomPool) {
        randomPool->reseed(platform::randomSeed());
        setApplicationRandomPool(randomPool);
    }
    quitting = 0;
    theGame = nullptr;

    const std::string folder = platform::programFolder();
    settings = new IniFile((folder + "POKER.INI").c_str(), "Settings");
    if (settings && cdDriveLetter != 0)
        settings->writeInt("CD Drive", static_cast<unsigned char>(cdDriveLetter));

    if (auto* installation = new IniFile((folder + "velmor.inf").c_str(), "Ident")) {
        installation->getString("PatchVersion", "0.0.0.0", patchVersion, sizeof patchVersion);
        delete installation;
    }
}

Application::~Application() {
    delete settings;
    settings = nullptr;
    setApplicationRandomPool(nullptr);
    delete randomPool;
    randomPool = nullptr;
    // A library that its owner never deleted would otherwise outlive the program's frame.
    while (libraries.count() > 0) {
        auto* library = libraries.at<ResourceLibrary>(0);
        libraries.remove(library);
        delete library;
    }
}

int Application::run() {
    hooksBefore = resourceHooks;
    tickTimer = new TickTimer;
    // The screen's gamma, read as the main window is made: unusable values fall back to 1.0.
    char gamma[5] = "1.1";
    if (settings)
        settings->getString("Gamma", "1.1", gamma, sizeof gamma);
    gammaValue = gammaFromSetting(gamma);
    mainWindow = new MainWindow;
    if (mainWindow)
        mainWindow->create();
    if (!platform::isScreenOpen()) {
        // Without a window there is nothing to play on; the loop would run unseen.
        char text[128];
        std::snprintf(text, sizeof text, "%s cannot open its window.", productName);
        platform::messageBox(text, productName, platform::MessageBoxButtons::Ok,
                             platform::MessageBoxIcon::Error);
        exitCode = EXIT_START_FAILED;
    } else {
        // The default resource library over every archive found, then the sound player, are built
        // here, before the game object.
        installResourceHooks();
        resourceLibrary = new ResourceLibrary(nullptr);
        soundPlayer = new WaveSound;
        theGame = makeGame ? makeGame() : nullptr;
        if (theGame)
            theGame->run();
    }

    // The sound player goes first, before the game object; the resource library after it.
    delete soundPlayer;
    soundPlayer = nullptr;
    delete theGame;
    theGame = nullptr;
    delete resourceLibrary;
    resourceLibrary = nullptr;
    // The screen palette was a cached resource of that library.
    palette = nullptr;
    delete mainWindow;
    mainWindow = nullptr;
    delete tickTimer;
    tickTimer = nullptr;
    // Nothing of this run answers through the hooks any more; a later library must not join the
    // list of an application that has ended.
    resourceHooks = hooksBefore;
    return exitCode;
}

void Application::idle() {
    // Closes the wave device once the current sound has ended; harmless when nothing plays.
    if (soundPlayer && !soundPlayer->isPlaying())
        soundPlayer->stop();
}

void Application::purgeCache(int32_t limit) {
    if (limit == -1)
        limit = cachePurgeLimit;
    if (memoryInUse <= limit)
        return;
    // Each resource library, from the first, purges its unreferenced resources while memory is
    // still over the limit.
    for (int i = 0; i < libraries.count() && memoryInUse > limit; ++i)
        libraries.at<ResourceLibrary>(i)->purge(limit);
    if (purgeHook && memoryInUse > limit)
        purgeHook(limit, purgeHookContext);
}
