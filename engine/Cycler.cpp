/*
 * Steps a view's cel by the game's frame time; attach must come first, since update does nothing
 * without a client.
 */
#include "engine/Cycler.h"

#include "engine/Game.h"
#include "engine/Script.h"
#include "engine/View.h"

#include <cstdlib>

namespace {

int frameNow() {
    return theGame ? theGame->frameTime() : 0;
}

} // namespace

Cycler::Cycler(Script* cue) : scriptToCue(cue), lastTick(frameNow()) {}

void Cycler::attach(View* view) {
    client = view;
    // update compares with this copy, so a later change of the view's last cel needs a new attach.
    lastCel = view ? view->lastCel() : 0;
    active = 1;
}

void Cycler::end() {
    // The cue goes first because setCycler deletes this object.
    if (scriptToCue)
        scriptToCue->waitTicks(0);
    active = 0;
    if (client)
        client->setCycler(nullptr);
}

LoopCycler::LoopCycler(Script* cue) : Cycler(cue) {
    step = 1;
}

void LoopCycler::end() {
    if (client)
        client->setCel(0);
}

void LoopCycler::update() {
    if (!active || !client)
        return;
    int wanted = client->cel();
    // With lastTick 100 and speed 6 the cel steps at 106; the absolute value also lets it step
    // after the clock has jumped back.
    if (std::abs(frameNow() - lastTick) >= client->speed) {
        lastTick = frameNow();
        wanted = client->cel() + step;
    }
    if (wanted == client->cel())
        return;
    if (wanted > lastCel)
        end();
    else
        client->setCel(wanted);
}
