#pragma once

#include "engine/CountedObject.h"
#include "engine/ObjectList.h"
#include "engine/ResourceHooks.h"
#include "engine/Startup.h"

#include <cstdint>

class IniFile;
class MainWindow;
class Palette;
class RandomPool;
class ResourceLibrary;
class TickTimer;
class WaveSound;

// The program's frame: builds the engine's fixed parts around the main loop and tears them down.
class Application : public CountedObject {
public:
    // makeGame builds the game object that run() drives (the program supplies it).
    explicit Application(GameFactory makeGame);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application() override;

    virtual int run();
    // One idle step, once per frame.
    virtual void idle();
    virtual void setQuitting() { quitting = 1; }

    // Frees unreferenced cached resources until memoryInUse is at most limit (-1: cachePurgeLimit).
    void purgeCache(int32_t limit);

    // The one sound player, owned; null outside run().
    WaveSound* soundPlayer = nullptr;
    TickTimer* tickTimer = nullptr;
    MainWindow* mainWindow = nullptr;
    // Set while a quit request from the window system is being answered.
    int quitting = 0;
    // The current screen palette: a cached resource, not owned.
    Palette* palette = nullptr;
    IniFile* settings = nullptr;
    // The default library over every archive found, owned; and every live library, which the
    // cache purge walks (each takes itself out when deleted; one still in it goes with the
    // application).
    ResourceLibrary* resourceLibrary = nullptr;
    ObjectList libraries;
    RandomPool* randomPool = nullptr;
    int exitCode = 0;
    GameFactory makeGame;

private:
    // The hooks as they were before run() installed the application's own.
    ResourceHooks hooksBefore;
};

// Tests stand in for the resource caches: while a hook is set, every purge that finds memory
// over the limit calls it.
using CachePurgeHook = void (*)(int32_t limit, void* context);
void setCachePurgeHook(CachePurgeHook hook, void* context);
