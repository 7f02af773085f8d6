/*
 * Drives chains of scripts linked through subScript. Both update() and stepNow() walk to the
 * innermost script and run its state_ + 1, so states follow in order unless a handler picks
 * another. update() acts only once wakeTick is reached, and a wakeTick of 0 means asleep.
 */
#include "engine/Script.h"

#include "engine/Game.h"

namespace {

int frameNow() {
    return theGame ? theGame->frameTime() : 0;
}

bool quitting() {
    return theGame && theGame->isQuitting();
}

} // namespace

Script::Script(Script* notify) : notifyOnEnd(notify) {
    if (notify)
        notify->notifiedBy = this;
}

Script::~Script() {
    // The sub-script goes first, while this script's links are intact, because its own destructor
    // may write to them.
    delete subScript;
    subScript = nullptr;
    if (notifyOnEnd) {
        notifyOnEnd->wakeTick = frameNow();
        notifyOnEnd->notifiedBy = nullptr;
    }
    if (notifiedBy)
        notifiedBy->notifyOnEnd = nullptr;
    notifyOnEnd = nullptr;
    notifiedBy = nullptr;
}

void Script::run(int newState) {
    state_ = newState;
}

void Script::attach(void* newClient) {
    client = newClient;
    wakeTick = frameNow();
}

Script* Script::innermost() {
    Script* script = this;
    while (script->subScript)
        script = script->subScript;
    return script;
}

void Script::update() {
    Script* script = innermost();
    if (script->wakeTick == 0)
        return;
    if (frameNow() < script->wakeTick)
        return;
    // Cleared before the state runs, so a state that sets no new wait leaves the script asleep
    // until something else wakes it.
    script->wakeTick = 0;
    if (quitting())
        return;
    // The state handler may delete the script (a sub-script ending itself): nothing follows it.
    Script* runner = innermost();
    runner->run(runner->state_ + 1);
}

void Script::stepNow() {
    if (quitting())
        return;
    Script* runner = innermost();
    runner->run(runner->state_ + 1);
}

void Script::setSubScript(Script* script) {
    delete subScript;
    subScript = script;
    if (script) {
        script->client = this;
        script->wakeTick = frameNow();
    }
}

void Script::waitSeconds(int seconds) {
    wakeTick = frameNow() + seconds * TICKS_PER_SECOND;
}

void Script::waitTicks(int ticks) {
    wakeTick = frameNow() + ticks;
}
